// The poll's order after the decode, run whole on the snapshot slots: the ready gate, monitoring
// start, the early exits (crash test 2; a ground poll after the touchdown handling), the first
// poll of a run without a previous snapshot, and a restart carried out at the poll's end.
#include "approach/runway_index.h"
#include "flight/flight_state.h"
#include "monitor/flight_modes.h"
#include "monitor/fs_polling.h"
#include "core/display_messages.h"
#include "simlink/snapshot_state.h"
#include "monitor/fs_polling.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;

class Spine : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    Flight().session.MonitoringStarted = False;
    Flight().monitor.HavePrevious = False;
    flight::Flight().monitor.PollCount = 100;
    // Session control sits above the monitor: the Connect button as far as the monitor sees it.
    form.cmdConnect.OnClick.Connect([this] {
      if (form.cmdConnect.Caption() != "Connect") return;
      ++connects;
      ResetAtConnect(Flight());
      form.cmdConnect.SetCaption("Disconnect");
    });
  }
  // One monitored poll on the current slot, then the next poll's slot gets `next`.
  void Poll(const SimSnapshot& s) {
    CurrentSnapshot() = s;
    ProgramPoll();
  }
  int connects = 0;
};

TEST_F(Spine, APausedSimulatorChecksNothingAndMonitoringWaits) {
  SimSnapshot s = Airborne();
  s.Paused = True;
  Poll(s);
  Poll(s);
  EXPECT_FALSE(IsTrue(Flight().session.MonitoringStarted));
  EXPECT_EQ(Calls(), std::vector<std::string>{});
  s.Paused = False;
  Poll(s);
  EXPECT_TRUE(IsTrue(Flight().session.MonitoringStarted));
  EXPECT_EQ(Flight().monitor.MonitoringStartPoll, CCur(103));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetCrashGraph", "AnnounceProcessFlightPlan"}));
  EXPECT_TRUE(IsTrue(CurrentMode().Cruise));
}

TEST_F(Spine, ACrashFlagAtTheFirstReadyPollMeetsTestTwoAndEndsThePoll) {
  SimSnapshot s = Airborne();
  s.Crashed = True;
  Flight().touchdown.AwaitingTouchdown = 0;
  Poll(s);
  EXPECT_EQ(form.cmdConnect.Caption(), "Connect");
  EXPECT_EQ(seams.log.Count("GenerateCrashReport"), 1);
  EXPECT_EQ(Flight().touchdown.AwaitingTouchdown, 0);  // the lift-off step did not run
}

TEST_F(Spine, AGroundPollAfterTheTouchdownHandlingEndsAfterTheGroundSection) {
  SimSnapshot s = OnTheGround();
  Poll(s);  // monitoring starts on the ground: Taxiing
  Poll(s);  // both slots on the ground: handled without a touchdown
  EXPECT_EQ(Flight().touchdown.TouchdownHandled, 1);
  Flight().touchdown.AwaitingTouchdown = 1;  // armed: a touchdown would be handled, were the block reached
  Poll(s);
  EXPECT_EQ(Flight().touchdown.AwaitingTouchdown, 1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(Spine, ThePhantomTouchdownAfterReconnectingOnTheGroundIsKept) {
  Flight().touchdown.AwaitingTouchdown = 1;  // a run ended in the air
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 9, 0, 0});
  SimSnapshot s = OnTheGround();
  Poll(s);
  EXPECT_EQ(Flight().touchdown.TouchdownHandled, 1);
  EXPECT_TRUE(IsTrue(Flight().touchdown.TouchedDown));
  EXPECT_EQ(seams.log.Count("LandAirportWithoutILSCheck"), 1);
}

// Whatever the other slot holds, an older run's last poll or the zeros of the program's start,
// what is already so at the run's first poll (a simulation rate, COM2 on a frequency, a DME
// distance) is not taken for a change.
TEST_F(Spine, TheFirstPollOfARunSeesNoChange) {
  SimSnapshot older = Airborne();
  older.SimulationRate = 256;
  for (const SimSnapshot& other : {older, SimSnapshot{}}) {
    SCOPED_TRACE(other.SimulationRate == 256 ? "an older run's last poll" : "zeros");
    TearDown();
    SetUp();
    Snapshots[PreviousSlot] = other;
    SimSnapshot s = Airborne();
    s.SimulationRate = 512;
    s.Com2 = 0x2190;
    s.Dme1Distance = CCur(12.4);
    Poll(s);
    EXPECT_EQ(seams.log.Count("DisplayFSMessage\tDo you *want* an abnormal simulation rate?"), 0);
    EXPECT_EQ(seams.log.Count("PlayPerhaps\tClearThroat1.wav"), 0);
    EXPECT_EQ(seams.log.Count("PlayAlways\tDMEDistanceIS.wav"), 0);
    EXPECT_TRUE(IsTrue(Flight().monitor.HavePrevious));
  }
}

TEST_F(Spine, ARestartIsCarriedOutAtThePollsEndAfterTheFlightHasEnded) {
  form.chkRepeatAfterLanding.SetValue(1);
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 9, 0, 0});
  SimSnapshot rolling = OnTheGround();
  rolling.GroundSpeed = 3;
  Poll(rolling);
  Poll(rolling);
  Flight().touchdown.TouchedDown = True;
  SimSnapshot stopped = rolling;
  stopped.GroundSpeed = 0;
  Poll(stopped);
  EXPECT_EQ(seams.log.Count("EndFlight"), 1);
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(Flight().scores.FlightNumber, 1);  // the new run's first flight
  Poll(stopped);
  EXPECT_EQ(seams.log.Count("EndFlight"), 1);
  EXPECT_EQ(connects, 1);
}

// "ready for take off" carried out by the voice-command step while rolling at 20 kt with the
// wind from behind: the announcement in its order, the roll's heading kept.
TEST_F(Spine, AVoiceCommandAnnouncesTheTakeOffInOrder) {
  auto index = std::make_shared<approach::RunwayIndex>();
  approach::runway r;
  r.Name = "09";
  r.Code = "KTST";
  r.latitude = 10;
  r.longitude = 20.005;  // 0.3 nm ahead
  r.RunwayHeading = 93;
  index->Add(r);
  approach::Runways().Index = index;
  form.chkSpokenTips.SetValue(1);
  SimSnapshot s = OnTheGround();
  s.Latitude = 10;
  s.Longitude = 20;
  s.TrueHeading = 90;
  s.MagneticHeading = 93;
  s.GroundSpeed = 20;
  s.WindAngleToHeading = 170;
  s.WindSpeed = 10;
  s.SurfaceLayerWindDirection = 5;
  s.SurfaceLayerWindSpeed = 10;
  Poll(s);
  Poll(s);  // Taxiing, the touchdown handled without a touchdown
  seams.log.Clear();
  seams.instructor.onVoiceHotKeyAction = [this] { SetPhase(CurrentMode(), Phase::TakeOff); };
  Poll(s);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{
                          "PlayPerhaps\tNotFacingIntoWind.wav\t95\t30\t16",
                          "PlayAlways\tTakeOff.wav",
                          "PlayAlwaysSoundRoot\tTeachLightTakeOffPower.wav",
                          "PlayAlways\tWind.wav",
                          "PlayStringPhoneticallyAlways\t005",
                          "PlayAlways\tAt.wav",
                          "PlayStringPhoneticallyAlways\t10",
                      }));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SayRunwayNameAlways\t09", "SayVisibility"}));
  EXPECT_EQ(Flight().monitor.TakeOffHeading, 93);
  // Between the tips and the wind: the runway's name and the visibility.
  std::vector<std::string> order;
  for (const auto& e : seams.log.events)
    if (e.detail.rfind("PlayAlways\tTakeOff", 0) == 0 || e.detail.rfind("SayRunwayNameAlways", 0) == 0 ||
        e.detail.rfind("PlayAlwaysSoundRoot", 0) == 0 || e.detail == "SayVisibility" || e.detail == "PlayAlways\tWind.wav")
      order.push_back(e.detail.substr(0, e.detail.find('\t')));
  EXPECT_EQ(order, (std::vector<std::string>{"PlayAlways", "SayRunwayNameAlways", "PlayAlwaysSoundRoot",
                                             "SayVisibility", "PlayAlways"}));
  approach::CreateRunwayIndex();
}

}  // namespace
}  // namespace vantorra
