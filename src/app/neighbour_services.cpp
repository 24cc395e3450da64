/*
 * Default services that pass each call on to the subsystem that does the work: the runway index
 * and loader, the instructor's sounds and offset writes, the monitor's poll and track, the flight
 * records and the window's pages. Each interface has one platform::Installed holder. The Install
 * functions set what that holder gives out, and Approach(), Instructor() and the others return
 * that object. Session control asks these accessors at each use, so an Install made later applies
 * to its next call.
 */
#include "app/neighbour_services.h"

#include "aircraft/aircraft_values.h"
#include "app/tab_bar.h"
#include "app/tips_page.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "form/main_form.h"
#include "core/checked.h"
#include "core/trap.h"
#include "flight/flight_state.h"
#include "instructor/location_sounds.h"
#include "instructor/sound_channels.h"
#include "instructor/voice_commands.h"
#include "monitor/fs_polling.h"
#include "platform/installed.h"
#include "scenario/scenario_loader.h"
#include "simlink/aircraft_state.h"
#include "simlink/sim_link.h"

namespace vantorra::app {
namespace {

// The holders sit in an unnamed namespace, so only the Install and accessor functions below reach
// them.
platform::Installed<ApproachServices> approach;
platform::Installed<InstructorServices> instructor;
platform::Installed<MonitorServices> monitor;
platform::Installed<EvaluationServices> evaluation;
platform::Installed<PageServices> pages;

}  // namespace

void ApproachServices::CreateRunwayIndex() { approach::CreateRunwayIndex(); }
Long ApproachServices::RunwayCount() { return approach::Runways().Index->RunwayTotal(); }
void ApproachServices::ShowRunwayLoader() { approach::ShowRunwayLoader(); }

void ApproachServices::EnableFSFolderControls(bool enabled) {
  auto& f = form::frmMain();
  // ConnectToFS disables these seven controls together and DisconnectFromFS enables them again, so
  // the simulator folders cannot be edited while a session runs.
  form::Control* const controls[] = {&f.lblFS2002Folder, &f.txtFS2002Folder, &f.lblFS2004Folder, &f.txtFS2004Folder,
                                     &f.lblFSXFolder,    &f.txtFSXFolder,    &f.cmdRegistryInfo};
  for (auto* control : controls) control->SetEnabled(enabled);
}

void MonitorServices::ClearTouchdownSnapshots() { flight::Flight().touchdown.TouchdownSnapshots = {}; }

void InstructorServices::InitSound() { vantorra::instructor::InitSound(); }
void InstructorServices::InitHotkeysQWE() { vantorra::instructor::InitHotkeysQWE(); }
void InstructorServices::SetupLocations() { vantorra::instructor::SetupLocations(); }
// Ticks sound channel 0, the first of the two channels that InitSound prepares.
void InstructorServices::SoundTimerTick() { vantorra::instructor::SoundChannelTick(0); }

void MonitorServices::FSPolling() { vantorra::FSPolling(); }
Long MonitorServices::TrackPointCount() { return flight::Flight().track.Count; }
// Only the count is set to zero. TrackPointCount then reports 0, so the route button stays hidden
// at the next disconnect, which needs more than 5 points.
void MonitorServices::ClearTrack() { flight::Flight().track.Count = 0; }

// Index and value are passed on unchanged. ConnectToFS passes 0x3366 - 0x20, so once the header's
// + 0x20 is added, the byte goes to offset 0x3366.
void InstructorServices::FailThis(Long index, Byte value) { vantorra::FailThis(index, value); }

void PageServices::SetupAircraftValues() { aircraft::SetupAircraftValues(); }
void EvaluationServices::ClearFlightRecords() { flight::Flight().records.Clear(); }

void PageServices::LoadScenarioData(const std::string& path) { scenario::LoadScenarioData(path); }
void PageServices::SetupButtonBar() { app::SetupButtonBar(); }
bool PageServices::GetShowTipsAtStartup() { return app::GetShowTipsAtStartup(); }
void PageServices::ShowTipOfTheDay() { Help().ShowTipOfTheDay(); }
void PageServices::ShowSimHelp() { Help().ShowSimHelp(); }

void InstallApproachServices(ApproachServices* services) { approach.Install(services); }
void InstallInstructorServices(InstructorServices* services) { instructor.Install(services); }
void InstallMonitorServices(MonitorServices* services) { monitor.Install(services); }
void InstallEvaluationServices(EvaluationServices* services) { evaluation.Install(services); }
void InstallPageServices(PageServices* services) { pages.Install(services); }
// Each accessor returns whatever its holder gives out at the moment of the call.
ApproachServices& Approach() { return approach.Current(); }
InstructorServices& Instructor() { return instructor.Current(); }
MonitorServices& Monitor() { return monitor.Current(); }
EvaluationServices& Evaluation() { return evaluation.Current(); }
PageServices& Pages() { return pages.Current(); }

}  // namespace vantorra::app
