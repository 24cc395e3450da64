// Crashes reported by the simulator and the touchdown handling: crash landings, ground
// strikes, hard landings and the touchdown call.
#include "monitor/crash.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;
using Crashes = StepTest;
using Touchdowns = StepTest;

const std::string kCrashReport = "GenerateCrashReport";

// Each case reruns SetUp so that the first case's detected crash cannot carry into the second;
// surface 4 (land) and 2 (water) pick different sounds from CrashTest2.
TEST_F(Crashes, TheMessageDependsOnTheSurface) {
  struct Case {
    const char* name;
    Long surface;
    const char* sound;
  };
  const Case cases[] = {
      {"land", 4, "PlayAndPurge\tYouCrashedThePlane1.WAV\t0\t0"},
      {"water", 2, "PlayAndPurge\tLooksLikeYouveCrashedThePlaneInWater.wav\t0\t0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    now.GroundSurfaceType = c.surface;
    now.Crashed = True;
    PollContext p = Context();
    EXPECT_TRUE(CrashTest2(p));
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    EXPECT_TRUE(IsTrue(Flight().session.CrashDetected));
    EXPECT_TRUE(IsTrue(CurrentFlightRecord().Crashed));
    // The crash ends the connection: the button reads "Connect" again and the logbook gives the
    // crash as the reason.
    EXPECT_EQ(form.cmdConnect.Caption(), "Connect");
    EXPECT_EQ(form.txtLogBook.Text(), "AUTO-Disconnection due to:\r\nCrash");
    EXPECT_EQ(Calls(), std::vector<std::string>{kCrashReport});
  }
}

// CrashTest1 reacts only once more than ten polls have passed since MonitoringStartPoll. A start
// at pollCount - 10 is too recent, while pollCount - 11 triggers the reaction and the crash
// report.
TEST_F(Crashes, TestOneWaitsMoreThanTenPollsAfterThisRunsMonitoringStart) {
  now.Crashed = True;
  Flight().monitor.MonitoringStartPoll = CCur(pollCount - 10);
  PollContext atTen = Context();
  CrashTest1(atTen);
  EXPECT_FALSE(IsTrue(Flight().session.CrashDetected));

  // With monitoring not started, even a start poll at 0, far more than ten polls back, does not
  // let the crash through.
  Flight().session.MonitoringStarted = False;  // a new run, not yet started: the old start does not count
  Flight().monitor.MonitoringStartPoll = CCur(0);
  PollContext notStarted = Context();
  CrashTest1(notStarted);
  EXPECT_FALSE(IsTrue(Flight().session.CrashDetected));

  Flight().session.MonitoringStarted = True;
  Flight().monitor.MonitoringStartPoll = CCur(pollCount - 11);
  PollContext atEleven = Context();
  CrashTest1(atEleven);
  EXPECT_TRUE(IsTrue(Flight().session.CrashDetected));
  EXPECT_EQ(Calls(), std::vector<std::string>{kCrashReport});
}

TEST_F(Crashes, ASecondFlaggedPollDoesNotReactAgain) {
  now.Crashed = True;
  Flight().monitor.MonitoringStartPoll = CCur(0);
  PollContext first = Context();
  CrashTest1(first);
  // After the first reaction ReadyGate is closed. The next flagged poll then plays no second
  // sound, so the count stays at one.
  EXPECT_FALSE(ReadyGate(first));
  NextPoll();
  PollContext second = Context();
  CrashTest1(second);
  EXPECT_EQ(seams.log.Count("PlayAndPurge"), 1);
}

// ReactToCrash before monitoring starts still marks the flight record as crashed. It neither
// disconnects nor asks for a crash report.
TEST_F(Crashes, BeforeMonitoringStartsNothingDisconnects) {
  Flight().session.MonitoringStarted = False;
  now.Crashed = True;
  PollContext p = Context();
  ReactToCrash(p);
  EXPECT_EQ(form.cmdConnect.Caption(), "Disconnect");
  EXPECT_EQ(Calls(), std::vector<std::string>{});
  EXPECT_TRUE(IsTrue(CurrentFlightRecord().Crashed));
}

// Two polls on the ground after an airborne one, at the given attitude and sink rate.
class TouchdownCases : public StepTest {
 protected:
  // Both polls are on the ground at 50 ground speed, the flight timer is running and a touchdown
  // is awaited. Mode(false, false, false, true) is the mode that FlareCaptureOnlyInLandingMode
  // treats as landing.
  void SetUp() override {
    StepTest::SetUp();
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
    now = OnTheGround();
    now.ZuluMinute = 1;  // 60 s of flight time
    now.GroundSpeed = 50;
    // A copy makes the previous poll a ground poll too; the next test shows that a single ground
    // poll after an airborne one is not taken as a touchdown.
    prev = now;
    Flight().touchdown.AwaitingTouchdown = 1;
    SetMode(Mode(false, false, false, true));
  }
  // Runs TouchdownHandling once on a context built from prev and now.
  void Touch() {
    PollContext p = Context();
    TouchdownHandling(p);
  }
};

TEST_F(TouchdownCases, OneGroundPollBetweenAirborneOnesIsNoTouchdown) {
  prev = Airborne();
  Touch();
  EXPECT_EQ(Flight().touchdown.AwaitingTouchdown, 1);
  EXPECT_EQ(Flight().touchdown.TouchdownHandled, 0);
  EXPECT_EQ(seams.log.events, std::vector<testsupport::SeamEvent>{});
}

// The thresholds, traced through the cases: bank within ±10 gives the call, while -11 and ±30 are
// ground strikes and -31 is a crash. Pitch from -7 to 25 gives the call; -8 and 26 are strikes and
// -9 is a crash. Every case clears AwaitingTouchdown and marks the touchdown handled.
TEST_F(TouchdownCases, AttitudeAtTouchdownDecidesCrashStrikeOrCall) {
  struct Case {
    const char* name;
    Long bank, pitch;
    std::string sound;
    bool crash;
    Integer strikes;
  };
  const std::string crash = "PlayAndPurge\tLooksLikeYouveCrashedThePlane.WAV\t0\t0";
  const std::string strike = "PlayAndPurge\tWhatDidYouJustHit.WAV\t0\t0";
  const std::string touchdown = "PlayAndPurge\tTouchdown.WAV\t0\t0";
  const Case cases[] = {
      {"bank -31", -31, 0, crash, true, 0},   {"bank 30 rolling", 30, 0, strike, false, 1},
      {"bank -30 rolling", -30, 0, strike, false, 1}, {"bank 10", 10, 0, touchdown, false, 0},
      {"bank -11", -11, 0, strike, false, 1}, {"pitch -8", 0, -8, strike, false, 1},
      {"pitch -9", 0, -9, crash, true, 0},    {"pitch 25", 0, 25, touchdown, false, 0},
      {"pitch 26", 0, 26, strike, false, 1},  {"pitch -7", 0, -7, touchdown, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    now.Bank = c.bank;
    now.Pitch = c.pitch;
    Touch();
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
    EXPECT_EQ(IsTrue(Flight().session.CrashedSinceConnect), c.crash);
    EXPECT_EQ(CurrentFlightRecord().GroundStrikes, c.strikes);
    EXPECT_EQ(Flight().touchdown.TouchdownHandled, 1);
    EXPECT_EQ(Flight().touchdown.AwaitingTouchdown, 0);
    EXPECT_TRUE(IsTrue(Flight().touchdown.TouchedDown));
  }
}

// The sink rate is read from the previous poll. A light aircraft's landing is hard from -400, a
// heavy one's only by -650. The landing check runs once either way.
TEST_F(TouchdownCases, SinkRateDecidesHardLandingByWeight) {
  struct Case {
    const char* name;
    bool heavy;
    Long verticalSpeed;
    const char* sound;
  };
  const Case cases[] = {
      {"light -400", false, -400, "EffectHardLanding.WAV"}, {"heavy -400", true, -400, "Touchdown.WAV"},
      {"light -399", false, -399, "Touchdown.WAV"},         {"heavy -399", true, -399, "Touchdown.WAV"},
      {"light -650", false, -650, "EffectHardLanding.WAV"}, {"heavy -650", true, -650, "EffectHardLanding.WAV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetHeavy(now, c.heavy);
    prev.VerticalSpeed = c.verticalSpeed;
    Touch();
    EXPECT_EQ(Sounds(), std::vector<std::string>{std::string("PlayAndPurge\t") + c.sound + "\t0\t0"});
    EXPECT_EQ(seams.log.Count("LandAirportWithoutILSCheck"), 1);
  }
}

// Early in the flight no call is played, but LandAirportWithoutILSCheck still runs, so the
// touchdown point is kept.
TEST_F(TouchdownCases, NoCallInTheFirstTenSecondsButTheTouchdownPointIsKept) {
  now.ZuluMinute = 0;
  now.ClockSecond = 10;
  Touch();
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  EXPECT_EQ(seams.log.Count("LandAirportWithoutILSCheck"), 1);
}

// The simulator's crash flag takes the in-flight crash path: CrashDetected is set, not
// CrashedSinceConnect. The touchdown snapshot still holds this poll.
TEST_F(TouchdownCases, SimulatorCrashAtTouchdownIsTheInFlightReaction) {
  now.Crashed = True;
  Touch();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayAndPurge\tYouCrashedThePlane1.WAV\t0\t0"});
  EXPECT_FALSE(IsTrue(Flight().session.CrashedSinceConnect));
  EXPECT_TRUE(IsTrue(Flight().session.CrashDetected));
  EXPECT_EQ(Flight().touchdown.TouchdownSnapshots[0], now);
}

// Gear up on surface 4 crashes. Gear up on surface 2 is accepted only with the float-plane option,
// and gear down on 2 without it crashes.
TEST_F(TouchdownCases, GearAndWaterRules) {
  struct Case {
    const char* name;
    bool gearDown;
    Long surface;
    bool floatPlane;
    bool crash;
  };
  const Case cases[] = {
      {"gear up on a runway", false, 4, false, true},
      {"float plane, gear up, on water", false, 2, true, false},
      {"gear down on water", true, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    now.GearDown = ToBoolean(c.gearDown);
    now.GroundSurfaceType = c.surface;
    options.floatPlane = c.floatPlane;
    Touch();
    EXPECT_EQ(IsTrue(Flight().session.CrashedSinceConnect), c.crash);
  }
}

// Descending from 26 to 25 radio altitude with the glideslope flag set records both held-to-flare
// flags in landing mode. The second half, in the other mode, records none.
TEST_F(TouchdownCases, FlareCaptureOnlyInLandingMode) {
  prev = Airborne();
  prev.RadioAltitude = CCur(26);
  now = Airborne();
  now.RadioAltitude = CCur(25);
  now.Nav1GlideslopeFlag = True;
  Flight().sampling.Visual.GlideslopeDeviationSum = 5;
  Touch();
  EXPECT_TRUE(IsTrue(Flight().touchdown.GlideslopeHeldToFlare));
  EXPECT_TRUE(IsTrue(Flight().touchdown.VisualGlideslopeHeldToFlare));

  SetUp();
  SetMode(Mode(false, false, true, false));
  prev = Airborne();
  prev.RadioAltitude = CCur(26);
  now = Airborne();
  now.RadioAltitude = CCur(25);
  now.Nav1GlideslopeFlag = True;
  Touch();
  EXPECT_FALSE(IsTrue(Flight().touchdown.GlideslopeHeldToFlare));
}

}  // namespace
}  // namespace vantorra
