// The end of a flight: the landing evaluation once the aircraft has slowed after touchdown, the
// steering and the taxiing call after landing, the flight end by the "End flight when:" option,
// the touch-and-go and the switch from Landing to Taxiing.
#include <cstdlib>

#include "core/headings.h"
#include "core/display_messages.h"
#include "flight/flight_record.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// A Boeing 737 needs both fuel valves closed. Any other aircraft only needs mixture 1 at 0.
bool EnginesOff(const PollContext& p) {
  if (p.aircraft.boeing737) return p.now.FuelValve1State == 0 && p.now.FuelValve2State == 0;
  return p.now.Mixture1 == 0;
}

// Ground speed must be exactly 0, and only after a touchdown; standing still before touchdown
// never counts.
bool Stopped(const PollContext& p) { return p.now.GroundSpeed == 0 && IsTrue(p.flight.touchdown.TouchedDown); }

void EndTheFlight(PollContext& p) { p.evaluation.EndFlight(p); }

// The values are listed in the order of LandingInputs' members, so they must follow that order.
LandingInputs ApproachFlown(const FlightState& f) {
  const auto& ils = f.sampling.ILS;
  const auto& visual = f.sampling.Visual;
  return {ils.GlideslopeDeviationSum,    ils.LocalizerDeviationSum,      visual.GlideslopeDeviationSum,
          visual.LocalizerDeviationSum,  ils.GlideslopeSamples,          ils.LocalizerSamples,
          visual.GlideslopeSamples,      visual.LocalizerSamples,        f.touchdown.GlideslopeHeldToFlare,
          f.touchdown.VisualGlideslopeHeldToFlare};
}

// The sums back to "no data", the counts and averages to 0, for the next approach.
void ResetApproachSampling(FlightState& f) {
  f.sampling.ILS = flight::DeviationSampler{};
  f.sampling.Visual = flight::DeviationSampler{};
}

}  // namespace

// This runs once per flight record: the evaluation-stage flag blocks every later call. It waits
// for a touchdown and a ground speed of 20 or less.
void StartLandingEvaluation(PollContext& p) {
  if (IsTrue(p.Record().LandingHasReachedEvaluationStage) || !IsTrue(p.flight.touchdown.TouchedDown) ||
      p.now.GroundSpeed > 20)
    return;
  p.Record().LandingHasReachedEvaluationStage = True;
  if (!IsTrue(p.Mode().Landing)) {
    p.sound.DisplayFSMessage("Landing...", 2);
    p.flight.mode.FlightModeStartTime = CCur(p.FlightTime());
  }
  SetPhase(p.Mode(), Phase::Landing);
  p.Record().FlightDuration = p.FlightTime();
  // Flights shorter than 31 are not scored, but their approach sampling is still reset.
  if (p.Record().FlightDuration >= 31) p.evaluation.LandingComputeAndSpeak(p, ApproachFlown(p.flight));
  ResetApproachSampling(p.flight);
}

void SteeringAfterLanding(PollContext& p) {
  if (!IsTrue(p.flight.touchdown.TouchedDown) || IsTrue(p.Mode().Taxiing)) return;
  // The absolute value catches a heading off the NAV1 course by 5 degrees or more on either side.
  if (std::abs(RelativeBearing(p.now.Nav1Obs, p.now.MagneticHeading)) >= 5) flight::Raise(p.Record().PoorSteeringAfterLanding);
}

void TaxiingAnnouncement(PollContext& p) {
  if (SwitchedOnThisPoll(p, &FlightMode::Taxiing)) p.sound.PlayPerhaps("Taxiing.wav", 6, 30, 4);
}

// Option 2 needs the engines off, the brake set and a stop. Option 1 needs the brake and a stop.
// Any other value ends on a stop alone, or on a switch to Taxiing in this poll after touchdown.
void EndFlightByOption(PollContext& p) {
  const bool brakeSet = IsTrue(p.now.ParkingBrake);
  bool ends = false;
  switch (p.options.endFlightWhen) {
    case 2:
      ends = EnginesOff(p) && brakeSet && Stopped(p);
      break;
    case 1:
      ends = brakeSet && Stopped(p);
      break;
    default:
      ends = Stopped(p) ||
             (SwitchedOnThisPoll(p, &FlightMode::Taxiing) && IsTrue(p.flight.touchdown.TouchedDown));
      break;
  }
  if (ends) EndTheFlight(p);
}

void LandingToTaxiing(PollContext& p) {
  // Heavy aircraft leave Landing below 25, and others below 15.
  const Long taxiSpeed = p.Heavy() ? 25 : 15;
  if (p.now.GroundSpeed < taxiSpeed && IsTrue(p.Mode().Landing) && p.OnGround()) SetPhase(p.Mode(), Phase::Taxiing);
}

void TouchAndGo(PollContext& p) {
  if (p.now.EngineFailMask != 0 || p.Heavy()) return;
  auto& t = p.flight.touchdown;
  // Speeding means a gain of more than 0.25 in ground speed since the previous poll.
  const bool speeding = p.now.GroundSpeed > p.prev.GroundSpeed + 0.25;
  const bool takeOffPower = p.now.Throttle1 > 12000 && p.now.Throttle1 < 17000;
  // The TouchAndGo flag makes the flight end once per go.
  if (!IsTrue(t.TouchAndGo) && IsTrue(p.Mode().Landing) && speeding && takeOffPower && p.now.GroundSpeed > 40 &&
      IsTrue(t.TouchedDown)) {
    t.TouchAndGo = True;
    EndTheFlight(p);
  }
  // The flag is re-armed only when throttle 1 drops below 6000. For example, a throttle held at
  // 14000 never ends a second flight.
  if (p.now.Throttle1 < 6000) t.TouchAndGo = False;
}

}  // namespace vantorra
