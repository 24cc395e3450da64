/*
 * Starts and ends a monitored session from the Connect button, and runs the poll timer that drives
 * it. Connect clears the flight records and touchdown copies, checks the simulator folders, then
 * locks the pilot, aircraft, folder and log-book controls. It also saves each data-source option's
 * enabled state in its tag. Disconnect restores those options from the tags, unlocks the rest and
 * steps the worsening weather. Because the caption of cmdConnect is the session state, each path
 * sets the caption alongside its locking. ConnectSessionHandlers also registers ConnectToFS and
 * DisconnectFromFS as form operations, so code that holds only the form can start or end a session
 * the same way the button does.
 */
#include "app/session_control.h"

#include <array>

#include "form/main_form.h"
#include "form/main_globals.h"
#include "form/pilot_options.h"
#include "aircraft/instructor_settings.h"
#include "app/locked_controls.h"
#include "app/neighbour_services.h"
#include "core/files.h"
#include "flight/flight_state.h"
#include "monitor/seams.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "simlink/placement_service.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_state.h"

namespace vantorra::app {

const char* const kVoiceCommandVocabulary =
    "executing go around|birds ahead of us|last check list|let me fly by myself|i want your help|"
    "prepare for landing|we are cruising|taxi ing in|taxi ing out|destination airport data|ground speed|"
    "can you hear me|next flight mode|sky condition|gear extension speed|nav one information|next flap speed|"
    "flight time remaining|runway heading|flight plan remaining|ready for take off|airmanship test|i l s|"
    "sir kit mode|display data|make runway file|which check list|next check list|previous flight mode|"
    "above ground level|visibility and wind|next way point|destination runway|be quiet please|traffic";

namespace {

using form::frmMain;
using form::OptionButton;

const char* const kCrLf = "\r\n";

// The data-source options whose enabled state a session saves in their tags.
std::array<OptionButton*, 3> DataSourceOptions() {
  // Connect writes each option's tag and Disconnect reads it back through this same list, so the
  // two stay paired.
  auto& f = frmMain();
  return {&f.optFSData, &f.optAviandraData, &f.optUserData};
}

// The first simulator folder given that does not exist, as its message; "" when both are fine.
std::string FolderProblem() {
  const std::string fs2004 = frmMain().txtFS2004Folder.Text();
  const std::string fsx = frmMain().txtFSXFolder.Text();
  // FS2004 is checked before FSX, so when both are wrong only the FS2004 message shows. An empty
  // box is never checked.
  if (!fs2004.empty() && !FolderExists(fs2004)) return "The specified FS2004 folder does not exist!";
  if (!fsx.empty() && !FolderExists(fsx)) return "The specified FSX folder does not exist!";
  return "";
}

void IncreaseWind() {
  auto& list = frmMain().SurfaceWindSpeed(0);
  const std::string speed = list.Text();
  // Steps only from below 50 and never from "RND". If the step lands on an entry whose value is 0,
  // it moves once more; Val gives 0 for "RND", so an "RND" entry is skipped.
  if (!(Int(Val(speed)) < 50) || speed == "RND") return;
  if (list.ListIndex() + 1 < list.ListCount()) list.SetListIndex(list.ListIndex() + 1);
  if (Int(Val(list.Text())) == 0 && list.ListIndex() + 1 < list.ListCount()) list.SetListIndex(list.ListIndex() + 1);
}

void DecreaseVisibility() {
  auto& list = frmMain().SurfaceWindSpeed(2);
  const std::string visibility = list.Text();
  const double miles = Val(visibility);
  if (visibility == "RND") return;
  // Steps one entry down above 0.06. A value of 0 (which includes text Val cannot read) jumps to
  // entry 14. Values above 0 up to 0.06 stay where they are.
  if (miles > 0.06) {
    if (list.ListIndex() > 0) list.SetListIndex(list.ListIndex() - 1);
  } else if (miles == 0) {
    list.SetListIndex(14);
  }
}

}  // namespace

void ResetFlightState() {
  CurrentSlot = 0;
  PreviousSlot = 1;
  flight::ResetAtStart(flight::Flight());
  At(Snapshots, 0).AircraftTitle.clear();
  At(Snapshots, 0).AirTraffic.NearestDistance = Currency::FromDouble(999);

  // Each byte's listed offset is passed to FailThis relative to kFsuipcBlockOffset.
  for (const TrafficControlByte& control : kTrafficControlBytes)
    Instructor().FailThis(control.offset - kFsuipcBlockOffset, control.value);

  // Polling starts here and runs whether or not a session is connected; each poll reads the
  // caption to learn the state.
  frmMain().FSPoll.SetInterval(500);
  frmMain().FSPoll.SetEnabled(true);
}

bool ConnectToFS() {
  return Trap("ConnectToFS", [] {
    auto& f = frmMain();
    Pages().SetupAircraftValues();

    // The state is cleared before the folder check, so even a refused connect leaves records and
    // touchdown copies empty.
    Evaluation().ClearFlightRecords();
    flight::ResetAtConnect(flight::Flight());
    Monitor().ClearTouchdownSnapshots();

    const std::string problem = FolderProblem();
    if (!problem.empty()) {
      platform::CurrentDialogs().MessageBox(problem + kCrLf + "Please correct the folder at the " + ProductTitle +
                                                " Settings Screen or clear its text entry.",
                                            platform::MsgButtons::Ok, platform::MsgIcon::None, "");
      // Returns before the caption changes, so the button still reads "Connect" and nothing is
      // locked.
      return false;
    }

    f.cmdConnect.SetCaption("Disconnect");
    f.txtLogBook.SetText("No flights completed since last connection was made.");
    for (auto* option : DataSourceOptions()) {
      // Each option's enabled state is saved before it is disabled, so an option that was already
      // disabled stays disabled after Disconnect.
      option->SetTag(option->Enabled() ? "True" : "False");
      option->SetEnabled(false);
    }
    EnableAircraftDataControls(false);
    EnablePilotControls(false);
    Approach().EnableFSFolderControls(false);
    EnableLogBookViewers(false);

    CurrentSoundRequests().PlayAlways("AviandraInitialization.wav");
    if (form::WantSpokenTips()) CurrentSoundRequests().PlayAlwaysSoundRoot("TeachAVDRConnecting.wav");
    Instructor().FailThis(0x3366 - 0x20, 0);

    // A disabled box is ignored even when it is checked.
    if (f.chkStartingPosition.Enabled() && f.chkStartingPosition.Checked()) {
      flight::Flight().session.WeatherApplied = False;
      CurrentPlacementService().SetInitialPosition(0);
    }
    return true;
  });
}

bool DisconnectFromFS() {
  auto& f = frmMain();
  // Whoever ends the session (the user, a crash, a restart), voice commands stop and the
  // recorded route can be viewed.
  f.lstVoiceCommand.SetEnabled(true);
  // Stops only what cmdConnect_Click started; both test for an index above 0.
  if (f.lstVoiceCommand.ListIndex() > 0) f.EasyListen.VoiceCmdStop();
  // The route needs more than five points; cmdConnect_Click hid this button and emptied the track.
  if (Monitor().TrackPointCount() > 5) f.cmdViewFlightRoute(0).SetVisible(true);

  f.cmdClearFlightPlan.Click();
  flight::Flight().session.MonitoringStarted = False;
  f.cmdConnect.SetCaption("Connect");
  CurrentSoundRequests().PlayAndPurge("AVDRDisconnect.wav", 0, 0);

  for (auto* option : DataSourceOptions()) option->SetEnabled(option->Tag() == "True");
  // The aircraft data controls come back only when user data is the chosen source.
  if (f.optUserData.Value()) EnableAircraftDataControls(true);
  EnablePilotControls(true);
  Approach().EnableFSFolderControls(true);

  // Both weather steps are applied at every disconnect, so the next session starts in the worsened
  // conditions.
  if (f.WorseningWeather(0).Checked()) IncreaseWind();
  if (f.WorseningWeather(1).Checked()) DecreaseVisibility();

  EnableLogBookViewers(true);
  for (int i = 0; i <= 2; ++i) {
    f.ScoreLabel(i).SetVisible(false);
    f.ScoreLabel(i).SetTag("");
  }
  const std::string source = UCase(Trim(f.lblCurrentFSAircraft.Caption()));
  // Case and outer spaces are ignored, so a caption of " aircraft.cfg " gets the note about
  // estimated data.
  if (source.size() >= 3 && source.compare(source.size() - 3, 3, "CFG") == 0) {
    f.txtLogBook.SetText(f.txtLogBook.Text() + kCrLf + kCrLf + "Last aircraft was flown using data estimated by Aviandra." +
                         kCrLf + "If you wish to make changes to these values, go to the" + kCrLf +
                         "Aircraft Page and click User Specified Data. Make your changes and then" + kCrLf +
                         "click the Save User Data button.");
  }
  return true;
}

void cmdConnect_Click() {
  auto& f = frmMain();
  // Any caption other than "Connect" counts as connected.
  if (f.cmdConnect.Caption() != "Connect") {
    DisconnectFromFS();
    return;
  }
  // Reset even when ConnectToFS then refuses.
  ConnectPollCount = 0;
  if (!ConnectToFS()) return;
  // An empty runway index opens the loader, and only after a connect that succeeded.
  if (Approach().RunwayCount() == 0) Approach().ShowRunwayLoader();
  if (f.chkCaptions.Checked() && f.chkDisableSound.Checked()) {
    aircraft::CurrentInstructorSettings().SetInstructorVolume(-999);
  } else {
    aircraft::CurrentInstructorSettings().SetInstructorVolume(static_cast<Integer>(f.InstructorVolume.ListIndex()));
  }
  flight::Flight().throttle.CaptionText.clear();
  f.lstVoiceCommand.SetEnabled(false);
  if (f.lstVoiceCommand.ListIndex() > 0) {
    f.EasyListen.SetVoiceCmdList(kVoiceCommandVocabulary);
    f.EasyListen.VoiceCmdStart();
  }
  f.cmdViewFlightRoute(0).SetVisible(false);
  Monitor().ClearTrack();
}

void FSPoll_Timer() { Monitor().FSPolling(); }

void ConnectSessionHandlers() {
  auto& f = frmMain();
  f.cmdConnect.OnClick.Connect(cmdConnect_Click);
  f.FSPoll.OnTimer.Connect(FSPoll_Timer);
  f.ConnectToFS.Set(ConnectToFS);
  f.DisconnectFromFS.Set(DisconnectFromFS);
}

}  // namespace vantorra::app
