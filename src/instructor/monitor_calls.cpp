/*
 * Gives InstructorForMonitor its behaviour by forwarding each method to the same-named function of
 * namespace instructor. Each forwarder passes its arguments in their own order and returns what
 * the callee returns. Some take no arguments, some take the poll's PollContext, and a few take
 * coordinates, a runway name or a notch. These definitions read and keep no state, so any order
 * between calls is the callee's concern.
 */
#include "instructor/monitor_calls.h"

#include "instructor/aircraft_identification.h"
#include "instructor/boeing737_systems.h"
#include "instructor/call_outs.h"
#include "instructor/cessna_advice.h"
#include "instructor/engine_run_up.h"
#include "instructor/failures.h"
#include "instructor/fuel_engine_flap_monitors.h"
#include "instructor/location_sounds.h"
#include "instructor/spoken_information.h"
#include "instructor/spoken_numbers.h"
#include "instructor/voice_hotkey_action.h"
#include "instructor/traffic_monitor.h"
#include "instructor/waypoint_call_outs.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
// The qualified name reaches the namespace's function; an unqualified call here would find this
// member and call itself.
void InstructorForMonitor::SetCrashGraph() { instructor::SetCrashGraph(); }
void InstructorForMonitor::AnnounceIFInstructorNoticesFailures() { instructor::AnnounceIFInstructorNoticesFailures(); }
void InstructorForMonitor::BuildFailureEventList() { instructor::BuildFailureEventList(); }
void InstructorForMonitor::Set737Options() { instructor::Set737Options(); }
void InstructorForMonitor::SetC172Options() { instructor::SetC172Options(); }
void InstructorForMonitor::SetC152Options() { instructor::SetC152Options(); }
void InstructorForMonitor::WeAreLandingAtRunway() { instructor::WeAreLandingAtRunway(); }
void InstructorForMonitor::Nav1IsTunedTo() { instructor::Nav1IsTunedTo(); }
void InstructorForMonitor::ShowTransponderCode() { instructor::ShowTransponderCode(); }
void InstructorForMonitor::AnnounceMarkers() { instructor::AnnounceMarkers(); }
void InstructorForMonitor::RandomInstructorRemark() { instructor::RandomInstructorRemark(); }
void InstructorForMonitor::SpeakRunwayAndATIS() { instructor::SpeakRunwayAndATIS(); }
void InstructorForMonitor::AltitudeCallOuts() { instructor::AltitudeCallOuts(); }
void InstructorForMonitor::CallOffLast50() { instructor::CallOffLast50(); }
// All five values go through unchanged, course last, and the distance comes back as returned.
double InstructorForMonitor::CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) {
  return instructor::CrossTrackDistance(lat1, lon1, lat2, lon2, course);
}
void InstructorForMonitor::SayRunwayNameAlways(const std::string& name) { instructor::SayRunwayNameAlways(name); }
void InstructorForMonitor::SayVisibility() { instructor::SayVisibility(); }
// The bool answers of RunningFSX, TaxiingInMode and ShutDownMode are passed back unchanged.
bool InstructorForMonitor::RunningFSX() { return instructor::RunningFSX(); }
bool InstructorForMonitor::TaxiingInMode() { return instructor::TaxiingInMode(); }
bool InstructorForMonitor::ShutDownMode() { return instructor::ShutDownMode(); }

void InstructorForMonitor::VSpeeds() { instructor::VSpeeds(); }
void InstructorForMonitor::VoiceHotKeyAction() { instructor::VoiceHotKeyAction(); }
void InstructorForMonitor::AnnounceProcessFlightPlan() { instructor::AnnounceProcessFlightPlan(); }
void InstructorForMonitor::ProcessTCASGround() { instructor::ProcessTCASGround(); }
void InstructorForMonitor::ProcessTCASAir() { instructor::ProcessTCASAir(); }
// Longitude comes before latitude here, the reverse of WayPointCheck below. A swap at either call
// site would still compile.
Long InstructorForMonitor::CheckLocation(double longitude, double latitude, bool landed) {
  return instructor::CheckLocation(longitude, latitude, landed);
}
void InstructorForMonitor::WayPointCheck(double latitude, double longitude) { instructor::WayPointCheck(latitude, longitude); }
void InstructorForMonitor::NextWayPointCheck() { instructor::NextWayPointCheck(); }
Boolean InstructorForMonitor::SuggestNavAid() { return instructor::SuggestNavAid(); }
// The poll's context goes by reference from here on, so whatever the callee changes in it is seen
// by the caller.
void InstructorForMonitor::EnginegeneratorSwitches(PollContext& poll) { instructor::EnginegeneratorSwitches(poll); }
void InstructorForMonitor::CheckPumpsAndCrossfeed(PollContext& poll) { instructor::CheckPumpsAndCrossfeed(poll); }
void InstructorForMonitor::CheckAutoBrakes(PollContext& poll) { instructor::CheckAutoBrakes(poll); }
void InstructorForMonitor::CheckAntiIce(PollContext& poll) { instructor::CheckAntiIce(poll); }
void InstructorForMonitor::CheckIfRunUpComplete(PollContext& poll) { instructor::CheckIfRunUpComplete(poll); }
void InstructorForMonitor::AdviseStartUpCessna(PollContext& poll) { instructor::AdviseStartUpCessna(poll); }
void InstructorForMonitor::CheckEngineAndFuelCessna(PollContext& poll) { instructor::CheckEngineAndFuelCessna(poll); }
void InstructorForMonitor::AdviseFlightCessna(PollContext& poll) { instructor::AdviseFlightCessna(poll); }
void InstructorForMonitor::TeachingTips(PollContext& poll) { instructor::TeachingTips(poll); }
void InstructorForMonitor::AnnounceFuel737(PollContext& poll) { instructor::AnnounceFuel737(poll); }
void InstructorForMonitor::CheckMixtureForStart(PollContext& poll) { instructor::CheckMixtureForStart(poll); }
void InstructorForMonitor::CheckEngineBalance(PollContext& poll) { instructor::CheckEngineBalance(poll); }
void InstructorForMonitor::AnnounceEngineLossAirborne(PollContext& poll) { instructor::AnnounceEngineLossAirborne(poll); }
// The notch passes through unchanged, and its range is left to the callee.
void InstructorForMonitor::AdviseFlapSpeed(PollContext& poll, size_t notch) {
  instructor::AdviseFlapSpeed(poll, notch);
}

}  // namespace vantorra::instructor
