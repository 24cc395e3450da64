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
#include "monitor/poll_run.h"
#include "simlink/snapshot_state.h"

namespace vantorra::instructor {
namespace {

// A procedure over the poll's context, built from the two slots as the poll built its own.
void InPoll(void (*procedure)(PollContext&)) {
  PollRun run(CurrentSnapshot(), PreviousSnapshot());
  procedure(run.Context());
}

}  // namespace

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
double InstructorForMonitor::CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) {
  return instructor::CrossTrackDistance(lat1, lon1, lat2, lon2, course);
}
void InstructorForMonitor::SayRunwayNameAlways(const std::string& name) { instructor::SayRunwayNameAlways(name); }
void InstructorForMonitor::SayVisibility() { instructor::SayVisibility(); }
bool InstructorForMonitor::RunningFSX() { return instructor::RunningFSX(); }
bool InstructorForMonitor::TaxiingInMode() { return instructor::TaxiingInMode(); }
bool InstructorForMonitor::ShutDownMode() { return instructor::ShutDownMode(); }

void InstructorForMonitor::VSpeeds() { instructor::VSpeeds(); }
void InstructorForMonitor::VoiceHotKeyAction() { instructor::VoiceHotKeyAction(); }
void InstructorForMonitor::AnnounceProcessFlightPlan() { instructor::AnnounceProcessFlightPlan(); }
void InstructorForMonitor::ProcessTCASGround() { instructor::ProcessTCASGround(); }
void InstructorForMonitor::ProcessTCASAir() { instructor::ProcessTCASAir(); }
Long InstructorForMonitor::CheckLocation(double longitude, double latitude, bool landed) {
  return instructor::CheckLocation(longitude, latitude, landed);
}
void InstructorForMonitor::WayPointCheck(double latitude, double longitude) { instructor::WayPointCheck(latitude, longitude); }
void InstructorForMonitor::NextWayPointCheck() { instructor::NextWayPointCheck(); }
Boolean InstructorForMonitor::SuggestNavAid() { return instructor::SuggestNavAid(); }
void InstructorForMonitor::EnginegeneratorSwitches() { InPoll(instructor::EnginegeneratorSwitches); }
void InstructorForMonitor::CheckPumpsAndCrossfeed() { InPoll(instructor::CheckPumpsAndCrossfeed); }
void InstructorForMonitor::CheckAutoBrakes() { InPoll(instructor::CheckAutoBrakes); }
void InstructorForMonitor::CheckAntiIce() { InPoll(instructor::CheckAntiIce); }
void InstructorForMonitor::CheckIfRunUpComplete() { InPoll(instructor::CheckIfRunUpComplete); }
void InstructorForMonitor::AdviseStartUpCessna() { InPoll(instructor::AdviseStartUpCessna); }
void InstructorForMonitor::CheckEngineAndFuelCessna() { InPoll(instructor::CheckEngineAndFuelCessna); }
void InstructorForMonitor::AdviseFlightCessna() { InPoll(instructor::AdviseFlightCessna); }
void InstructorForMonitor::TeachingTips() { InPoll(instructor::TeachingTips); }
void InstructorForMonitor::AnnounceFuel737() { InPoll(instructor::AnnounceFuel737); }
void InstructorForMonitor::CheckMixtureForStart() { InPoll(instructor::CheckMixtureForStart); }
void InstructorForMonitor::CheckEngineBalance() { InPoll(instructor::CheckEngineBalance); }
void InstructorForMonitor::AnnounceEngineLossAirborne() { InPoll(instructor::AnnounceEngineLossAirborne); }
void InstructorForMonitor::CheckFlapSpeeds() { InPoll(instructor::CheckFlapSpeeds); }

}  // namespace vantorra::instructor
