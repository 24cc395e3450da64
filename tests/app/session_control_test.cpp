/*
 * Tests session start and end through the main form's Connect button, which starts a session on
 * one click and ends it on the next, and through the poll timer. The fixture wires only the
 * handlers, without the form's Load, so each test sets just the controls and globals it needs.
 * Results are read from three places: the form's controls, the global flight state, and the
 * recording services' log of subsystem calls. Several tests build a fresh MainForm per case,
 * install it and reconnect the session handlers. They then reinstall the fixture's form at the
 * end, so the fixture works on its own form again.
 */
#include "app/session_control.h"

#include "form/main_globals.h"
#include "app_fixture.h"
#include "flight/flight_state.h"
#include "simlink/snapshot_state.h"

using namespace vantorra;
using vantorra::flight::Flight;
using vantorra::testsupport::AppTest;

namespace {

class Session : public AppTest {
 protected:
  Session() { ConnectHandlersOnly(); }  // the form without its Load: each test sets what it needs
  // Each call toggles the session; two calls with no poll between them connect and then
  // disconnect.
  void Connect() { f().cmdConnect.Click(); }
};

}  // namespace

TEST_F(Session, ResetFlightStateSetsTheFlightStateAndStartsThePollTimer) {
  CurrentSlot = 1;
  PreviousSlot = 0;
  Flight().scores.FlightNumber = 9;
  Flight().scores.LandingScore = 80;
  Flight().reminders.APUShutdownTime = Currency::FromDouble(5);
  Snapshots[0].AircraftTitle = "Old";
  Flight().monitor.PollCount = 12;
  // Before the call the slots are swapped to 1 and 0 and the fields hold non-default values, so
  // each expectation below shows a value actually set by the reset.
  app::ResetFlightState();
  EXPECT_EQ(CurrentSlot, 0);
  EXPECT_EQ(PreviousSlot, 1);
  EXPECT_EQ(Flight().scores.FlightNumber, 1);
  EXPECT_EQ(Flight().scores.LandingScore, 0);
  EXPECT_EQ(Flight().sampling.ILS.GlideslopeDeviationSum, -55555);
  EXPECT_EQ(Flight().reminders.APUShutdownTime, Currency::FromDouble(999999));
  EXPECT_EQ(Flight().reminders.LightsNavOffDue, Currency::FromDouble(999999));
  EXPECT_EQ(Snapshots[0].AircraftTitle, "");
  EXPECT_EQ(Snapshots[0].AirTraffic.NearestDistance, Currency::FromDouble(999));
  EXPECT_EQ(Flight().monitor.PollCount, 0);
  // These numbers carry the 0x20 that RecordingInstructor adds to each index.
  EXPECT_TRUE(services.InOrder({"FailThis 57450 5", "FailThis 61546 5", "FailThis 61544 8"}));
  EXPECT_TRUE(f().FSPoll.Running());
  EXPECT_EQ(f().FSPoll.Interval(), 500);
}

TEST_F(Session, ConnectStartsASessionAndLocksWhatTheSessionUses) {
  f().chkStartingPosition.SetValue(1);
  f().lstVoiceCommand.SetListIndex(0);
  f().optUserData.SetEnabled(false);
  Flight().session.WeatherApplied = True;
  Flight().throttle.LastPlayed[7] = 44;
  // Set to a non-zero value so that the expectation of 0 below proves the connect reset it.
  ConnectPollCount = 5;
  Connect();
  EXPECT_EQ(f().cmdConnect.Caption(), "Disconnect");
  EXPECT_EQ(f().txtLogBook.Text(), "No flights completed since last connection was made.");
  EXPECT_EQ(ConnectPollCount, 0);
  EXPECT_EQ(Flight().throttle.LastPlayed[7], 0);
  EXPECT_EQ(Flight().session.WeatherApplied, False);
  // The checked starting-position box makes the connect ask for exactly one placement, at poll
  // count 0.
  EXPECT_EQ(placement.calls, std::vector<Integer>{0});
  EXPECT_EQ(f().optFSData.Tag(), "True");
  EXPECT_EQ(f().optUserData.Tag(), "False");
  for (form::Control* locked : std::initializer_list<form::Control*>{
           &f().optFSData, &f().optAviandraData, &f().cmdTraditionalLog, &f().cmdCareerAnalyzer, &f().cmdBriefing,
           &f().cmdViewLogBook, &f().lstVoiceCommand, &f().cmdSavePilot,
           &f().FailureSlider, &f().txtFS2004Folder, &f().txtIASStallLanding, &f().AutoTuneILS})
    EXPECT_FALSE(locked->Enabled()) << locked->Name();
  EXPECT_FALSE(f().cmdViewFlightRoute(0).Visible());
  // InOrder tolerates other calls between these, so only their relative order is fixed.
  EXPECT_TRUE(services.InOrder({"SetupAircraftValues", "ClearFlightRecords", "ClearTouchdownSnapshots",
                                "EnableFSFolderControls off", "PlayAlways AviandraInitialization.wav",
                                "PlayAlwaysSoundRoot TeachAVDRConnecting.wav", "FailThis 13158 0",
                                "ShowRunwayLoader", "SetInstructorVolume -1", "ClearTrack"}));
  EXPECT_FALSE(f().EasyListen.Listening());

  // Pressing again without a poll in between disconnects.
  Connect();
  EXPECT_EQ(f().cmdConnect.Caption(), "Connect");
  EXPECT_TRUE(f().optFSData.Enabled());
  EXPECT_FALSE(f().optUserData.Enabled());  // back to what it was before the session
  EXPECT_TRUE(f().cmdTraditionalLog.Enabled());
  EXPECT_TRUE(f().cmdCareerAnalyzer.Enabled());
  EXPECT_TRUE(f().cmdBriefing.Enabled());
  EXPECT_TRUE(f().cmdViewLogBook.Enabled());
  EXPECT_TRUE(f().lstVoiceCommand.Enabled());
  EXPECT_TRUE(f().txtFS2004Folder.Enabled());
  EXPECT_TRUE(services.InOrder({"PlayAndPurge AVDRDisconnect.wav 0 0", "EnableFSFolderControls on"}));
}

TEST_F(Session, AMissingSimulatorFolderStopsTheConnect) {
  f().txtFSXFolder.SetText(folder.Path("no-such-folder") + "/");
  f().chkStartingPosition.SetValue(1);
  Connect();
  EXPECT_EQ(f().cmdConnect.Caption(), "Connect");
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "The specified FSX folder does not exist!\r\nPlease correct the folder at the Vantorra PRO 2015 Settings "
            "Screen or clear its text entry.");
  // The folder check stops the connect before any placement or runway loading. ClearFlightRecords
  // is still logged once, which shows the resets run before the check.
  EXPECT_TRUE(placement.calls.empty());
  EXPECT_EQ(services.Count("ShowRunwayLoader"), 0);
  EXPECT_EQ(services.Count("ClearFlightRecords"), 1);  // the resets before the check have happened

  f().txtFS2004Folder.SetText(folder.Path("gone") + "/");
  f().txtFSXFolder.SetText(folder.Folder());
  Connect();
  // rfind with position 0 is a prefix test; the FSX folder is now valid, so the FS2004 check is
  // what fails.
  EXPECT_EQ(capture.dialogs.shown.back().text.rfind("The specified FS2004 folder does not exist!\r\n", 0), 0u);
}

TEST_F(Session, ASecondSessionPlacesAtPollZeroAgain) {
  f().chkStartingPosition.SetValue(1);
  // Connect, then disconnect with the poll count at 6, then connect again. The count is reset to 0
  // and a second placement is made.
  Connect();
  ConnectPollCount = 6;
  Connect();
  Connect();
  EXPECT_EQ(ConnectPollCount, 0);
  EXPECT_EQ(placement.calls.size(), 2u);
  f().chkStartingPosition.SetEnabled(false);
  Connect();
  Connect();
  // Both clicks are still a full session, and no placement is requested because the box is
  // disabled.
  EXPECT_EQ(placement.calls.size(), 2u);  // a disabled starting-position box asks for no placement
}

TEST_F(Session, WorseningWeatherAtDisconnect) {
  struct Case {
    // Box 1 pairs with SurfaceWindSpeed(2), box 0 with SurfaceWindSpeed(0); the outcomes are
    // exactly those in the table, e.g. wind 45 becomes 50 and visibility 0.12 becomes 0.06.
    int box;  // 0 wind, 1 visibility
    const char* before;
    const char* after;
  };
  const Case cases[] = {{0, "45", "50"}, {0, "50", "50"}, {0, "RND", "RND"}, {0, "", "2"}, {0, "0", "2"},
                        {1, "10", "05"}, {1, "0.06", "0.06"}, {1, "0.12", "0.06"}, {1, "", "60"}, {1, "RND", "RND"}};
  for (const auto& c : cases) {
    // A fresh form for each case keeps one case's list text out of the next.
    auto fresh = std::make_unique<form::MainForm>();
    form::InstallForm(fresh.get());
    app::ConnectSessionHandlers();
    auto& list = fresh->SurfaceWindSpeed(c.box == 0 ? 0 : 2);
    list.AddItem("RND");
    // An empty before-text leaves the list's text unset; "RND" is added as an item so it can be
    // selected.
    if (*c.before) list.SetText(c.before);
    fresh->WorseningWeather(c.box).SetValue(1);
    fresh->cmdConnect.Click();
    fresh->cmdConnect.Click();
    EXPECT_EQ(list.Text(), c.after) << c.box << " " << c.before;
  }
  // Reinstalls the fixture's form, so the fixture's later teardown and checks work on its own form
  // again.
  form::InstallForm(form.get());
}

TEST_F(Session, DisconnectClearsScoresLinksAndNotesEstimatedData) {
  Connect();
  f().ScoreLabel(1).SetVisible(true);
  f().ScoreLabel(1).SetTag("query");
  f().lblCurrentFSAircraft.SetCaption(" /sim/aircraft/c172/aircraft.cfg ");
  int planClears = 0;
  // Counts the clear-flight-plan button's clicks, so the test can see that disconnecting presses
  // it exactly once.
  f().cmdClearFlightPlan.OnClick.Connect([&] { ++planClears; });
  Flight().session.MonitoringStarted = True;
  Connect();
  EXPECT_EQ(planClears, 1);
  EXPECT_EQ(Flight().session.MonitoringStarted, False);
  EXPECT_FALSE(f().ScoreLabel(1).Visible());
  EXPECT_EQ(f().ScoreLabel(1).Tag(), "");
  EXPECT_NE(f().txtLogBook.Text().find("\r\n\r\nLast aircraft was flown using data estimated by Aviandra.\r\n"),
            std::string::npos);
}

TEST_F(Session, VoiceCommandsAndTheRouteButtonFollowTheSession) {
  struct Case {
    int voiceMode;
    Long trackPoints;
    bool listening;
    bool routeShown;
  };
  // Voice mode 0 never listens, modes 1 and 2 do; the route button is shown after a disconnect
  // with 6 or 100 track points but not with 5.
  const Case cases[] = {{0, 6, false, true}, {2, 5, true, false}, {1, 100, true, true}};
  for (const auto& c : cases) {
    int starts = 0, stops = 0;
    auto fresh = std::make_unique<form::MainForm>();
    form::InstallForm(fresh.get());
    app::ConnectSessionHandlers();
    fresh->EasyListen.OnStart.Connect([&] { ++starts; });
    fresh->EasyListen.OnStop.Connect([&] { ++stops; });
    fresh->lstVoiceCommand.SetListIndex(c.voiceMode);
    fresh->cmdConnect.Click();
    EXPECT_EQ(fresh->EasyListen.Listening(), c.listening);
    EXPECT_EQ(fresh->EasyListen.VoiceCmdList(), c.listening ? app::kVoiceCommandVocabulary : "");
    // Set between connect and disconnect, since the route button's visibility is decided at the
    // disconnect.
    services.monitor.trackPoints = c.trackPoints;
    fresh->cmdConnect.Click();
    EXPECT_EQ(starts, c.listening ? 1 : 0);
    EXPECT_EQ(stops, c.listening ? 1 : 0);
    EXPECT_EQ(fresh->cmdViewFlightRoute(0).Visible(), c.routeShown);
  }
  form::InstallForm(form.get());
}

TEST_F(Session, ADisconnectFromThePollCleansUpAsTheUsersDoes) {
  f().lstVoiceCommand.SetListIndex(2);
  Connect();
  services.monitor.trackPoints = 12;
  // The monitor's crash handling and restart: DisconnectFromFS, then the Connect button.
  f().DisconnectFromFS();
  // DisconnectFromFS must restore the controls as the button's disconnect does; the following
  // click then starts a new session, not a disconnect.
  EXPECT_TRUE(f().lstVoiceCommand.Enabled());
  EXPECT_FALSE(f().EasyListen.Listening());
  EXPECT_TRUE(f().cmdViewFlightRoute(0).Visible());
  f().cmdConnect.Click();
  EXPECT_EQ(f().cmdConnect.Caption(), "Disconnect");
  EXPECT_TRUE(f().EasyListen.Listening());
  EXPECT_FALSE(f().cmdViewFlightRoute(0).Visible());
}

TEST_F(Session, SilentVolumeOnlyWithCaptionsAndSoundDisabled) {
  f().InstructorVolume.SetListIndex(3);
  f().chkCaptions.SetValue(1);
  f().chkDisableSound.SetValue(1);
  Connect();
  // The last logged call is ClearTrack, so setting the volume happens before it.
  EXPECT_EQ(services.log.back(), "ClearTrack");
  EXPECT_TRUE(services.InOrder({"SetInstructorVolume -999"}));
  // Both boxes checked give volume -999 and amplification -30000. After unchecking captions, list
  // index 3 gives amplification 3.
  EXPECT_EQ(f().WaveEx(0).Amplification(), -30000);
  Connect();
  f().chkCaptions.SetValue(0);
  Connect();
  EXPECT_EQ(f().WaveEx(0).Amplification(), 3);
}

TEST_F(Session, ThePollNeverRunsInsideItself) {
  int nested = 0;
  services.monitor.duringPoll = [&] {
    // Only the first poll re-enters the timer, so the nesting stays one level deep whatever the
    // guard does.
    if (nested++ == 0) f().FSPoll.Tick();  // a box opened inside the poll lets the timer fire
  };
  // The reset starts the poll timer, which Tick needs in order to run a poll.
  app::ResetFlightState();
  f().FSPoll.Tick();
  // The inner Tick was refused while the outer poll ran, so one poll is logged rather than two.
  EXPECT_EQ(services.Count("FSPolling"), 1);
  f().FSPoll.Tick();
  EXPECT_EQ(services.Count("FSPolling"), 2);
}
