#include "evaluation/evaluation_service.h"

#include "approach/flight_plan.h"
#include "core/random.h"
#include "evaluation/failure_summary.h"
#include "evaluation/flight_end.h"
#include "evaluation/landing_evaluation.h"
#include "evaluation/landing_airport.h"
#include "evaluation/plan_view.h"
#include "evaluation/user_key.h"
#include "evaluation/seam_outside.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "monitor/poll_run.h"
#include "platform/local_clock.h"
#include "simlink/fs_connect.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_decode.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

// The poll being handled, and the one before it while this run has had one.
const SimSnapshot& Now() { return CurrentSnapshot(); }
const SimSnapshot& Prior() { return PreviousOfThisRun(CurrentSnapshot(), PreviousSnapshot()); }

PlanView CurrentPlan() { return PlanViewOf(approach::FlightPlan(), flight::Flight().monitor.LandingRunwayCourse); }

// Runs `body` on a flight's-end context built from the program's state as it is now.
template <typename Body>
auto WithContext(Body body) {
  SeamOutside outside;
  FlightEndContext c{flight::Flight(),
                     Now(),
                     Prior(),
                     CurrentPlan(),
                     CurrentAircraftFigures.IASStallLanding,
                     CurrentAircraftFigures.MaxGearExtension,
                     IsTrue(HeavyAircraftFor(Now().ZeroFuelWeightHigh)),
                     SimulatorName(LinkState().SimulatorVersion),
                     UserKey(),
                     outside,
                     CurrentRandom(),
                     platform::CurrentLocalClock(),
                     CurrentAircraftFigures.MaxTouchdownSpeed};
  return body(c);
}

}  // namespace

void EvaluationService::CountFailureDurations() {
  vantorra::CountFailureDurations(CurrentRecord(flight::Flight()), Now());
}

void EvaluationService::LandingComputeAndSpeak(const LandingInputs& approach) {
  WithContext([&](FlightEndContext& c) { vantorra::LandingComputeAndSpeak(c, approach); });
}

Long EvaluationService::FlightPPScore() { return vantorra::FlightPPScore(CurrentRecord(flight::Flight())); }

void EvaluationService::EndFlight(Integer&) {
  WithContext([](FlightEndContext& c) { vantorra::EndFlight(c); });
}

std::string EvaluationService::GenerateCrashReport() {
  return WithContext([](FlightEndContext& c) { return vantorra::GenerateCrashReport(c); });
}

Currency EvaluationService::DistanceAirportWithoutILSCheck(double latitude, double longitude) {
  return vantorra::DistanceAirportWithoutILSCheck(CurrentPlan().landingRunway, latitude, longitude);
}

Currency EvaluationService::BearingAirportWithoutILSCheck(double latitude, double longitude) {
  return vantorra::BearingAirportWithoutILSCheck(CurrentPlan().landingRunway, latitude, longitude,
                                                 Now().MagneticVariation);
}

Long EvaluationService::LandAirportWithoutILSCheck(double latitude, double longitude) {
  SeamOutside outside;
  const PlanView plan = CurrentPlan();
  vantorra::LandAirportWithoutILSCheck(CurrentRecord(flight::Flight()), plan.landingRunway, latitude, longitude,
                                       plan.destinationIdent, outside);
  return 0;
}

EvaluationService& ProgramEvaluation() {
  static EvaluationService service;
  return service;
}

}  // namespace vantorra
