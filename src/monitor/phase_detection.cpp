// Automatic cruise and landing detection, the traffic monitors, the praise of a flight without
// problems at 2000 ft, and the simulation rate.
#include <cstdlib>

#include "flight/flight_record.h"
#include "core/display_messages.h"
#include "monitor/check_rows.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Long kNormalRate = 256;

void SwitchToCruise(PollContext& p) {
  SetPhase(p.Mode(), Phase::Cruise);
  p.sound.DisplayFSMessage("Cruise...", 7);
  p.sound.PlayPerhaps("Cruise.wav", 6, 30, 4);
  if (p.evaluation.FlightPPScore() == 0) p.sound.PlayPerhaps("FlightGoodSoFar.wav", 97, 30, 12);
  if (p.aircraft.cessna172) {
    p.sound.PlayPerhaps("c172\\BeginCruise.wav", 63, 30, 24);
  } else if (p.aircraft.cessna152) {
    p.sound.PlayPerhaps("c152\\BeginCruise.wav", 63, 30, 24);
  }
  p.flight.sampling.StableVSPolls = Currency();
}

const CheckRow kPraiseRows[] = {
    {"climbing through 2000 ft without a problem",
     [](const PollContext& p) {
       return IsTrue(p.Mode().TakeOff) && p.now.RadioAltitude > Ft(2000) && p.prev.RadioAltitude > Ft(1900) &&
              p.prev.RadioAltitude <= Ft(2000) && p.evaluation.FlightPPScore() == 0;
     },
     Perhaps("FlightGoodSoFar2.wav", 98, 120, 4)},
    {"descending through 2000 ft without a problem",
     [](const PollContext& p) {
       return IsTrue(p.Mode().Landing) && p.now.RadioAltitude < Ft(2000) && p.prev.RadioAltitude >= Ft(2000) &&
              p.prev.RadioAltitude < Ft(2100) && p.evaluation.FlightPPScore() == 0;
     },
     Perhaps("FlightGoodSoFar3.wav", 98, 120, 4)},
};

}  // namespace

void CruiseDetection(PollContext& p) {
  if (!p.options.autoDetectCruise) return;
  auto& m = p.flight.sampling;
  const Long change = CheckedSub<Long>(p.now.VerticalSpeed, p.prev.VerticalSpeed);
  m.StableVSPolls = change > 50 || change < -50 ? Currency() : m.StableVSPolls + CCur(1);
  if (!IsTrue(p.Mode().TakeOff) || !(m.StableVSPolls > CCur(20)) || std::abs(p.now.VerticalSpeed) >= 100) return;
  const bool low = p.now.RadioAltitude <= Ft(900) || p.FlightTime() <= 60 || p.Heavy();
  const bool belowCruise = p.now.RadioAltitude <= Ft(3000) || p.FlightTime() <= 120;
  if (!(low && belowCruise)) SwitchToCruise(p);
}

void Traffic(PollContext& p) {
  if (p.OnGround()) {
    if (p.options.monitorGroundTraffic) p.instructor.ProcessTCASGround();
  } else if (p.options.monitorAirTraffic) {
    p.instructor.ProcessTCASAir();
  }
}

void FlightRemarks(PollContext& p) { RunRows(p, kPraiseRows, Run::All); }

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

void SimulationRate(PollContext& p) {
  if (p.now.SimulationRate == kNormalRate) return;
  if (p.Record().SimRateAbnormal < 20) p.sound.PlayPerhaps("SimulationRateIsWrong.wav", 82, 30, 8);
  if (p.prev.SimulationRate == kNormalRate) p.sound.DisplayFSMessage("Do you *want* an abnormal simulation rate?", 4);
  flight::Raise(p.Record().SimRateAbnormal);
  if (p.Record().SimRateAbnormal == 20)
    p.sound.DisplayFSMessage("Score will be zero due to abnormal simulation rate.", 8);
}

}  // namespace vantorra
