// The flight's phase as the flight shows it: the automatic cruise and landing detection, and
// Landing mode set when the aircraft sinks close to the ground in any other mode.
#include <cstdlib>

#include "core/display_messages.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

void SwitchToCruise(PollContext& p) {
  SetPhase(p.Mode(), Phase::Cruise);
  p.sound.DisplayFSMessage("Cruise...", 7);
  p.sound.PlayPerhaps("Cruise.wav", 6, 30, 4);
  if (p.evaluation.FlightPPScore(p) == 0) p.sound.PlayPerhaps("FlightGoodSoFar.wav", 97, 30, 12);
  if (p.aircraft.cessna172) {
    p.sound.PlayPerhaps("c172\\BeginCruise.wav", 63, 30, 24);
  } else if (p.aircraft.cessna152) {
    p.sound.PlayPerhaps("c152\\BeginCruise.wav", 63, 30, 24);
  }
  p.flight.sampling.StableVSPolls = Currency();
}

}  // namespace

void CruiseDetection(PollContext& p) {
  if (!p.options.autoDetectCruise) return;
  auto& m = p.flight.sampling;
  // Polls in a row whose vertical speed changed by at most 50 ft/min; a replay breaks the row.
  const Long change = CheckedSub<Long>(p.now.VerticalSpeed, p.prev.VerticalSpeed);
  const bool steady = p.OnePollApart() && change <= 50 && change >= -50;
  m.StableVSPolls = steady ? m.StableVSPolls + CCur(1) : Currency();
  if (!IsTrue(p.Mode().TakeOff) || !(m.StableVSPolls > CCur(20)) || std::abs(p.now.VerticalSpeed) >= 100) return;
  const bool low = p.now.RadioAltitude <= Ft(900) || p.FlightTime() <= 60 || p.Heavy();
  const bool belowCruise = p.now.RadioAltitude <= Ft(3000) || p.FlightTime() <= 120;
  if (!(low && belowCruise)) SwitchToCruise(p);
}

void LandingDetection(PollContext& p) {
  if (!p.options.autoDetectLanding) return;
  auto& m = p.flight.sampling;
  m.DescentPolls = p.now.VerticalSpeed < -100 ? m.DescentPolls + CCur(1) : Currency();
  const FlightMode& mode = p.Mode();
  if (!(IsTrue(mode.TakeOff) || IsTrue(mode.Cruise)) || !(m.DescentPolls > CCur(40))) return;
  const bool lightDescent = p.now.RadioAltitude < Ft(5000) && p.now.VerticalSpeed < -300 && !p.Heavy();
  const bool steepDescent = p.now.RadioAltitude < Ft(10000) && p.now.VerticalSpeed < -600;
  if (!(lightDescent || steepDescent)) return;
  SetPhase(p.Mode(), Phase::Landing);
  p.sound.DisplayFSMessage("Landing...", 7);
  p.flight.mode.FlightModeStartTime = CCur(p.FlightTime());
  m.DescentPolls = Currency();
}

// No message and no time stamp: the Landing checks simply apply from here on.
void LandingModeNearGround(PollContext& p) {
  if (!IsTrue(p.Mode().Landing) && p.Fell(3) && p.now.RadioAltitude < Ft(20)) SetPhase(p.Mode(), Phase::Landing);
}

}  // namespace vantorra
