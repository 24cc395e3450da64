/*
 * Runs the program's start and end. WireMainWindow connects every handler and installs the service
 * implementations, with the Load handler connected last. Main then starts the link and touches
 * frmMain(), whose first use loads the window and runs FormLoad. FormLoad sets start values, reads
 * settings.ini and prepares the instructor; after it reaches its end, the next tick of sound timer
 * 0 runs FinishStartup once. File-level flags carry this state: loadFinished and firstTickDone
 * order the deferred start, and settingsRead decides whether the end saves settings.ini.
 */
#include "app/startup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "aircraft/aircraft_data.h"
#include "aircraft/aircraft_options.h"
#include "aircraft/instructor_settings.h"
#include "approach/landing_runway_calls.h"
#include "approach/plan_frame.h"
#include "approach/runway_generator.h"
#include "approach/set_initial_position.h"
#include "evaluation/evaluation_service.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "core/request_log.h"
#include "instructor/aircraft_identification.h"
#include "monitor/fs_polling.h"
#include "monitor/seams.h"
#include "instructor/instructor.h"
#include "instructor/sound_channels.h"
#include "instructor/sound_requests.h"
#include "instructor/voice_commands.h"
#include "form/main_globals.h"
#include "form/sim_folders.h"
#include "app/instance_guard.h"
#include "app/load_captions.h"
#include "app/main_handlers.h"
#include "app/neighbour_services.h"
#include "app/program_folder.h"
#include "app/session_control.h"
#include "app/settings_file.h"
#include "app/tab_bar.h"
#include "app/tips_page.h"
#include "core/random.h"
#include "core/web_address.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/program_end.h"
#include "core/text.h"
#include "core/numbers.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "platform/link_leftovers.h"
#include "scenario/scenario_frame.h"
#include "simlink/fs_connect.h"
#include "simlink/sim_link.h"

namespace vantorra::app {

using form::frmMain;

namespace {

const char* const kCrLf = "\r\n";

// Empty means no source was set, and FormLoad then skips filling the program folder.
std::string dataFolder;
bool loadFinished = false;
bool firstTickDone = false;
// Stays false when settings.ini could not be read or the Load stopped before reading it;
// FormUnload and StopInOrder save only when it is true.
bool settingsRead = false;

// The monitor's calls to the flight-plan frame.
class FlightPlanCallsAbove final : public FlightPlanCalls {
 public:
  void LoadFSXFlightPlan(const std::string& source) override { approach::LoadFSXFlightPlan(source); }
  void ShowLandingRunwayInfo() override { approach::ShowLandingRunwayInfo(); }
};
FlightPlanCallsAbove flightPlanCalls;

void ShowOk(const std::string& text) {
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

// One older simulator whose "modules" folder gets the link module.
struct ModuleTarget {
  form::TextBox form::MainForm::*folder;
  bool tried = false;
  bool failed = false;
};

// Lists only the targets whose copy failed, each as its trimmed folder text followed by "modules";
// skipped or copied targets appear nowhere.
std::string CopyFailureText(const ModuleTarget (&targets)[2]) {
  const std::string& t = ProductTitle;
  std::string text = t + " could not write a copy of the file FSUIPC.DLL into " + kCrLf;
  for (const auto& target : targets) {
    if (target.failed) text += Trim((frmMain().*(target.folder)).Text()) + "modules" + kCrLf;
  }
  text += std::string(kCrLf) + "This operation is necessary if you are using FS2004 or FS2002." + kCrLf + kCrLf;
  text += std::string("Perhaps the path(s) are incorrect or no longer exist?") + kCrLf + kCrLf;
  text += std::string("This is most likely caused by an installation of Flight Simulator being reinstalled at") + kCrLf +
          "a different location on your hard disk some time after" + kCrLf + "an installation of " + t + "." + kCrLf +
          kCrLf;
  text += "The paths are maintained within " + t + " at the Settings Page." + kCrLf;
  text += std::string("Please either make the folders available on your hard disk ") + kCrLf +
          "or contact the Forum for help at" + kCrLf;
  text += WebServiceUrl() + "forum.asp" + kCrLf + "quoting the exact folder name(s) shown above.";
  return text;
}

// The instructor's settings as the aircraft profiles and the volume list ask for them.
class ProgramInstructorSettings final : public aircraft::InstructorSettings {
 public:
  bool LoadCFGData() override {
    return instructor::ProgramInstructor().LoadCFGData(aircraft::AircraftDataPath(aircraft::DataSource::SimulatorCfg));
  }
  void SetInstructorVolume(Integer volumeIndex) override { instructor::SetInstructorVolume(volumeIndex); }
};
ProgramInstructorSettings instructorSettings;
instructor::InstructorSoundRequests instructorSound;

// Applies the volume whatever the title, then stores it for the aircraft shown.
void InstructorVolume_Click() {
  const auto index = static_cast<Integer>(frmMain().InstructorVolume.ListIndex());
  aircraft::CurrentInstructorSettings().SetInstructorVolume(index);
  aircraft::StoreForShownTitle(aircraft::kVolumeKeyPrefix, index);
}

void ReplaceBarsByLineBreaks(form::Label& label) { label.SetCaption(Replace(label.Caption(), "|", kCrLf)); }

// Three outcomes, by whether a simulator is running and whether runways are loaded. Running with
// no runways: the runway loader opens, then a non-blank start-up scenario loads. Not running: any
// non-empty scenario loads. Running with runways already loaded: no scenario loads.
void FinishStartup() {
  const bool linked = !form::GetRunningFS().empty();
  const std::string scenario = AutoLoadScenarioFileName;
  if (linked && Approach().RunwayCount() == 0) {
    Approach().ShowRunwayLoader();
    if (!Trim(scenario).empty()) Pages().LoadScenarioData(scenario);
  } else if (!linked && !scenario.empty()) {
    Pages().LoadScenarioData(scenario);
  }
  // StartupTipDone is reset only in FormLoad, so the tip window opens at most once per Load.
  if (!StartupTipDone) {
    StartupTipDone = True;
    if (Pages().GetShowTipsAtStartup()) Pages().ShowTipOfTheDay();
  }
}

}  // namespace

void SetDataFolder(const std::string& folder) { dataFolder = folder; }
bool LoadFinished() { return loadFinished; }

void ResetStartupState() {
  loadFinished = false;
  firstTickDone = false;
  settingsRead = false;
}

void Main() {
  Trap("Main", [] {
    ResetSimLinkState();
    platform::RemoveLeftoverLinkRegions();
    FSConnect();
    frmMain();  // the window is loaded now, whatever the link start-up touched
  });
}

void FormLoad() {
  Trap("Load", [] {
    auto& f = frmMain();
    // The Unload here runs while settingsRead is still false, so a second instance never saves
    // over the first one's settings.ini.
    if (CurrentInstanceGuard().AnotherInstanceRunning()) {
      DuplicateInstance = True;
      f.Unload();
      CurrentInstanceGuard().ActivateRunningInstance();
      EndProgram();
    }
    // The program folder is known from the start; a first start fills it from the shipped data.
    // What cannot be written there is said now, not when the settings are lost at the end.
    if (auto problem = ProgramFolderProblem(ProgramFolder)) {
      ShowOk(*problem);
    } else if (!dataFolder.empty()) {
      // Runs only when the folder has no problem and a data source was set; the files that could
      // not be copied are named together in one box.
      const std::vector<std::string> uncopied = FillProgramFolder(ProgramFolder, dataFolder);
      if (!uncopied.empty())
        platform::CurrentDialogs().MessageBox(UncopiedFilesText(uncopied), platform::MsgButtons::Ok,
                                              platform::MsgIcon::Exclamation, "");
    }

    // Enabled early, but its ticks run FinishStartup only after loadFinished is set at the end of
    // this handler.
    f.SoundTimer(0).SetEnabled(true);
    DecimalSeparator = GetDecimalSeparator();
    // The three surface wind speed lists and elevation list 2 each gain the choice "RND".
    for (auto* list : {&f.SurfaceWindSpeed(0), &f.SurfaceWindSpeed(1), &f.SurfaceWindSpeed(2), &f.Elevation(2)})
      list->AddItem("RND");
    Approach().CreateRunwayIndex();
    LoadCaptions(ProgramFolder + "text/english.txt");
    const auto sinceMidnight = std::chrono::system_clock::now().time_since_epoch() % std::chrono::hours(24);
    // The seed is the seconds into the current day of system_clock time, 0 to 86399; e.g. 13:05:09
    // gives 13*3600 + 5*60 + 9 = 47109.
    SeedRandom(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(sinceMidnight).count()));
    Pages().SetupButtonBar();
    StartupTipDone = False;
    // Labels 1, 2, 3 and 6 hold "|" where their captions need line breaks.
    for (int i : {1, 2, 3, 6}) ReplaceBarsByLineBreaks(f.Label8(i));
    // Clicking tip button 0 shows its text in the tips box and makes that button the bold one.
    f.cmdCheckLists(0).Click();

    f.InstructorVolume.SetListIndex(2);
    f.MilesOut(0).SetText("3");
    f.SurfaceWindSpeed(3).SetText("45");
    f.StartTime(0).SetText("12");
    f.StartTime(1).SetText("00");

    FillInstructorList();
    // InstructorFolder takes the list's current text right after the list is filled, before the
    // settings are read.
    InstructorFolder = f.lstInstructor.Text();
    settingsRead = LoadSettingsTab();
    // Runs after the settings load because the FS2002 and FS2004 folders it checks come from
    // settings.ini or the registry.
    InstallFSUIPCModule();
    Instructor().InitSound();
    Instructor().SetupLocations();
    f.cmdClearFlightPlan.Click();
    Instructor().InitHotkeysQWE();
    // Sound starts disabled and captions start off on every start; neither box is among the saved
    // settings.
    f.chkDisableSound.SetValue(1);
    f.chkCaptions.SetValue(0);
    ResetFlightState();
    // If any earlier step throws, this line is not reached and FinishStartup never runs.
    loadFinished = true;
  });
}

// A target is skipped when its folder is blank, when modules/fsuipc.dll is already there, or when
// it has no modules folder; with nothing tried it returns true and shows nothing. E.g. an FS2004
// folder whose modules folder lacks the file, copied without error, shows the restart message and
// returns true.
bool InstallFSUIPCModule() {
  ModuleTarget targets[2] = {{&form::MainForm::txtFS2002Folder}, {&form::MainForm::txtFS2004Folder}};
  bool tried = false;
  for (auto& target : targets) {
    const std::string folder = (frmMain().*(target.folder)).Text();
    if (Trim(folder).empty()) continue;
    if (FileExists(folder + "modules/fsuipc.dll") || !FolderExists(folder + "modules/")) continue;
    tried = target.tried = true;
    target.failed = !CopyFileIfExists(ProgramFolder + "fsuipc.dll", folder + "modules/fsuipc.dll", false);
  }
  if (!tried) return true;
  // A single failed copy shows the failure text instead, even when the other copy succeeded.
  if (!targets[0].failed && !targets[1].failed) {
    ShowOk(ProductTitle +
           " is now configured to communicate with Flight Simulator 2004. Please restart both applications!");
    return true;
  }
  ShowOk(CopyFailureText(targets));
  return false;
}

void StopInOrder(form::MainForm& form) {
  if (settingsRead) form.Unload();
  CloseSimLink();
}

void EndOnStopSignal(form::MainForm& form) {
  StopInOrder(form);
  RunEndHooks();
  // std::_Exit skips atexit handlers and does not flush C streams, so every open stream is flushed
  // here first.
  std::fflush(nullptr);
  std::_Exit(0);
}

void FormUnload() {
  // Same gate as the stop path, so a second instance or an unreadable settings.ini is never
  // written over.
  if (settingsRead) SaveSettingsTab();
  CloseSimLink();
}

void SoundTimer0_Timer() {
  instructor::TrapSoundTimer([] {
    Instructor().SoundTimerTick();
    if (loadFinished && !firstTickDone) {
      // Set before FinishStartup runs, so a FinishStartup that throws is not retried on later
      // ticks.
      firstTickDone = true;
      FinishStartup();
    }
  });
}

void WireMainWindow() {
  auto& f = form::frmMain();  // no Load handler is connected yet, so this does not load the form
  f.OnUnload.Connect(FormUnload);
  f.SoundTimer(0).OnTimer.Connect(SoundTimer0_Timer);
  f.SoundTimer(1).OnTimer.Connect([] { instructor::TrapSoundTimer([] { instructor::SoundChannelTick(1); }); });
  instructor::ConnectSoundHandlers(f);
  // Before the settings are read: a loaded voice-command mode chooses its recognizer.
  instructor::ConnectVoiceCommandHandlers(f);
  InstallSoundRequests(&instructorSound);
  InstallInstructorCalls(&instructor::ProgramInstructor());
  InstallAircraftIdentity(&instructor::Identity());
  SetRequestPollSource([] { return flight::Flight().monitor.PollCount; });
  f.InstructorVolume.OnClick.Connect(InstructorVolume_Click);
  aircraft::InstallInstructorSettings(&instructorSettings);
  InstallEvaluationCalls(&ProgramEvaluation());
  aircraft::ConnectAircraftHandlers();
  // The form's own save action runs this same function.
  f.SaveSettingsTab.Set(SaveSettingsTab);
  // Until the aircraft and runway data subsystems fill them, these two do nothing.
  if (!f.AircraftChanged.IsSet()) f.AircraftChanged.Set([] {});
  if (!f.GetFSRegistryValues.IsSet()) f.GetFSRegistryValues.Set([] {});
  ConnectMainHandlers();
  ConnectSessionHandlers();
  ConnectTabBarHandlers();
  approach::ConnectSimFolderHandlers();
  approach::ConnectApproachHandlers();
  approach::InstallLandingRunwayCalls(&instructor::ProgramInstructor());
  approach::ConnectFlightPlanFrame();
  InstallFlightPlanCalls(&flightPlanCalls);
  ConnectTipHandlers();
  scenario::ConnectScenarioFrame();
  f.OnLoad.Connect(FormLoad);  // last: from here on, the first use of the form loads it
}

}  // namespace vantorra::app
