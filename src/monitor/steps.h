#pragma once
// Where a check lives. The monitor's rows judge and count: what decides, in the poll's order,
// whether the flight is flown as it should be is a row or step here, and only these raise the
// flight record's counters. The instructor's rows advise: coaching, call-outs and information,
// asked for through InstructorCalls, and they count nothing. A family split over both says so
// in one line at each end ("Split family: ...").
//
// The steps of one poll, in the families that hold them. The spine (poll.cpp) calls them in
// the poll's order; each family's file defines its own, and a step on its own has a file named
// for it.
#include "monitor/poll_context.h"

namespace vantorra {

// ---- Before the ready gate (every_poll.cpp, crash.cpp).
void EveryPollSection(PollContext& p);
void CrashTest1(PollContext& p);
void RefreshCloseRunways(PollContext& p);      // landing_runway.cpp
void LandingRunwayChoice(PollContext& p);      // landing_runway.cpp
void TakeTheRunwayTouchedDownOn(PollContext& p);  // landing_runway.cpp
bool ReadyGate(const PollContext& p);

// ---- Ready section, in its order.
void StartMonitoring(PollContext& p);          // monitoring_start.cpp
void AnnounceFailures(PollContext& p);         // failure_announcements.cpp
bool CrashTest2(PollContext& p);               // crash.cpp: true when the poll ends here
void ReadyPollRoutine(PollContext& p);         // ready_routine.cpp
void UpdateGlidePathFactor(PollContext& p);    // landing_runway.cpp
// The pre-flight briefing (preflight_advice.cpp).
void TaxiInstrumentAdvice(PollContext& p);
void PreflightSuggestion(PollContext& p);
void PlanLengthAnnouncement(PollContext& p);
void FuelAnnouncements(PollContext& p);
// The flight-time block (16 s of flight time or more).
void DoorCheck(PollContext& p);                // door_check.cpp
void Boeing737StartChecks(PollContext& p);     // boeing737_system_checks.cpp: start, flaps, weight
void CessnaChecks(PollContext& p);             // cessna_checks.cpp
void Boeing737SystemChecks(PollContext& p);    // boeing737_system_checks.cpp
void LightsMonitor(PollContext& p);            // lights_monitor.cpp
void EngineStartUp(PollContext& p);            // engine_start_up.cpp
// The remaining families.
void FailureLoadAndHelp(PollContext& p);       // failure_load.cpp
// The summed weights of the failures set in a snapshot (0 to 1190).
Integer FailureLoad(const SimSnapshot& s);
void Restarts(PollContext& p);                 // restarts.cpp
void Com2AndMixture(PollContext& p);           // com2_and_mixture.cpp
void NoteLandingRunwayKnown(PollContext& p);   // landing_runway.cpp
void CruiseDetection(PollContext& p);          // phase_detection.cpp
void Traffic(PollContext& p);                  // traffic.cpp
void FlightRemarks(PollContext& p);            // flight_remarks.cpp
void LandingDetection(PollContext& p);         // phase_detection.cpp
void SimulationRate(PollContext& p);           // simulation_rate.cpp
void LiftOff(PollContext& p);                  // lift_off.cpp
// The on-ground section (ground polls after the touchdown handling).
void StartLandingEvaluation(PollContext& p);   // flight_end.cpp
void TakeOffAnnouncement(PollContext& p);      // takeoff_announcement.cpp
void SteeringAfterLanding(PollContext& p);     // flight_end.cpp
void TaxiingAnnouncement(PollContext& p);      // flight_end.cpp
void EndFlightByOption(PollContext& p);        // flight_end.cpp
void LandingToTaxiing(PollContext& p);         // flight_end.cpp
void GentleTurnsCallOutsReverse(PollContext& p);  // gentle_turns_call_outs_reverse.cpp
void TouchAndGo(PollContext& p);               // flight_end.cpp
void SpoilersAndTakeOffRoll(PollContext& p);   // takeoff_roll.cpp
void RunUpChecks(PollContext& p);              // run_up_checks.cpp
void TaxiChecks(PollContext& p);               // taxi_checks.cpp
// Airborne polls, and ground polls before the touchdown handling.
void InFlightServices(PollContext& p);       // in_flight_services.cpp
void Boeing737FlightAdvice(PollContext& p);   // boeing737_flight_advice.cpp
void DescentDuringTakeOff(PollContext& p);     // takeoff_descent.cpp
void LandingModeNearGround(PollContext& p);    // phase_detection.cpp
void ApproachSampling(PollContext& p);       // approach_sampling.cpp
void FlightAccounting(PollContext& p);       // flight_accounting.cpp
void AttitudeMonitors(PollContext& p);       // attitude_monitors.cpp
void LandingRunwayAnnouncement(PollContext& p);  // approach_calls.cpp
void StallWarning(PollContext& p);           // stall_speed_gear.cpp
void ApproachGuidance(PollContext& p);       // approach_guidance.cpp
void NoseAttitude(PollContext& p);           // attitude_monitors.cpp
void CrosswindAndFlaps(PollContext& p);      // approach_calls.cpp
void SpeedMonitors(PollContext& p);          // stall_speed_gear.cpp
void GlideslopeAndCourse(PollContext& p);    // approach_guidance.cpp
void GearAndSpeedLimits(PollContext& p);     // stall_speed_gear.cpp
void HeightCallOuts(PollContext& p);         // approach_calls.cpp
void TouchdownHandling(PollContext& p);        // touchdown.cpp

}  // namespace vantorra
