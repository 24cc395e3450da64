/*
 * Adapts the monitor's evaluation calls to the evaluation functions: each method takes what it
 * needs from the poll's context and forwards it. The calls that end a flight or report a crash get
 * a fresh FlightEndContext each time. That way the plan, the simulator name, the user's key and
 * the clock are read at the moment of the call.
 */
#include "evaluation/evaluation_service.h"

#include "evaluation/failure_summary.h"
#include "evaluation/flight_end.h"
#include "evaluation/landing_airport.h"
#include "evaluation/landing_evaluation.h"
#include "evaluation/plan_view.h"
#include "evaluation/user_key.h"
#include "platform/local_clock.h"
#include "simlink/fs_connect.h"
#include "simlink/sim_link.h"

namespace vantorra {
namespace {

// Rebuilt on every call from the loaded flight plan and the monitor's landing runway course;
// nothing is kept between calls.
PlanView CurrentPlan(const PollContext& p) {
  return PlanViewOf(p.flightPlan, p.flight.monitor.LandingRunwayCourse);
}

// What a flight's end works on: the poll and the plan, the simulator and the clock as they are now.
FlightEndContext EndOf(PollContext& p) {
  return {p, CurrentPlan(p), SimulatorName(LinkState().SimulatorVersion), UserKey(), platform::CurrentLocalClock()};
}

}  // namespace

void EvaluationService::CountFailureDurations(PollContext& p) { vantorra::CountFailureDurations(p.Record(), p.now); }

void EvaluationService::LandingComputeAndSpeak(PollContext& p, const LandingInputs& approach) {
  FlightEndContext c = EndOf(p);
  vantorra::LandingComputeAndSpeak(c, approach);
}

Long EvaluationService::FlightPPScore(const PollContext& p) { return vantorra::FlightPPScore(p.Record()); }

void EvaluationService::EndFlight(PollContext& p) {
  FlightEndContext c = EndOf(p);
  vantorra::EndFlight(c);
}

std::string EvaluationService::GenerateCrashReport(PollContext& p) {
  FlightEndContext c = EndOf(p);
  return vantorra::GenerateCrashReport(c);
}

Currency EvaluationService::DistanceAirportWithoutILSCheck(const PollContext& p) {
  return vantorra::DistanceAirportWithoutILSCheck(CurrentPlan(p).landingRunway, p.now.Latitude, p.now.Longitude);
}

Currency EvaluationService::BearingAirportWithoutILSCheck(const PollContext& p) {
  return vantorra::BearingAirportWithoutILSCheck(CurrentPlan(p).landingRunway, p.now.Latitude, p.now.Longitude,
                                                 p.now.MagneticVariation);
}

Long EvaluationService::LandAirportWithoutILSCheck(PollContext& p) {
  const PlanView plan = CurrentPlan(p);
  vantorra::LandAirportWithoutILSCheck(p.Record(), plan.landingRunway, p.now.Latitude, p.now.Longitude,
                                       p.now.MagneticVariation, plan.destinationIdent, p.sound);
  // The result is always 0; the work is done in the call above, which writes the record and the
  // sound requests.
  return 0;
}

EvaluationService& ProgramEvaluation() {
  // A function-local static: it is built on first use and is the same object for every caller
  // afterwards.
  static EvaluationService service;
  return service;
}

}  // namespace vantorra
