// Flight phases: the phase at monitoring start, the automatic cruise and landing detection, the
// praise at 2000 ft, the simulation rate, and the descent checks of Take Off mode.
#include <functional>

#include "approach/flight_plan.h"
#include "monitor/flight_modes.h"
#include "core/display_messages.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;
using Flights = StepTest;

// `phase` points at the one FlightMode flag expected to be set, and `display` is the expected
// message after its prefix.
struct InitialCase {
  const char* name;
  Long onGround;
  Currency radioAltitude;
  Boolean FlightMode::*phase;
  const char* display;
};

TEST_F(Flights, InitialPhaseFollowsGroundAndRadioAltitude) {
  const InitialCase cases[] = {
      {"on the ground, whatever the radio altitude", 1, CCur(2000), &FlightMode::Taxiing, "Taxiing...\t7"},
      {"exactly 1000 ft", 0, CCur(1000), &FlightMode::Landing, "Landing...\t7"},
      {"a ten-thousandth above", 0, Currency::FromRaw(10000001), &FlightMode::Cruise, "Cruise...\t7"},
  };
  for (const InitialCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    // Each case starts in Take Off mode, so the expected mode differs from the starting one.
    SetMode(Mode(false, true, false, false));
    now.OnGround = c.onGround;
    now.RadioAltitude = c.radioAltitude;
    PollContext p = Context();
    InitialFlightMode(p);
    // The expected mode is built with only the case's flag set and compared as a whole.
    EXPECT_EQ(CurrentMode(), [&] {
      FlightMode m;
      m.*c.phase = True;
      return m;
    }());
    EXPECT_EQ(Displays(), std::vector<std::string>{std::string("DisplayFSMessage\t") + c.display});
  }
}

// The first ready poll of a run starts afresh what the last flight left behind: the report
// texts, a next waypoint of no plan, a fuel leak.
TEST_F(Flights, MonitoringStartClearsReportsNextWaypointAndFuelLeak) {
  struct Case {
    const char* name;
    std::string nextWayPoint;
    Integer index;
    std::string expectedWayPoint;
    Integer expectedIndex;
  };
  const Case cases[] = {
      {"empty means none", "", 3, "Unknown", 0},
      {"unknown keeps none", "Unknown", 2, "Unknown", 0},
      {"a waypoint of the plan stays", "KOSH", 1, "KOSH", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A cleared flag makes StartMonitoring treat this as the first ready poll of a run.
    Flight().session.MonitoringStarted = False;
    Flight().reports.LandingReport = "[HEADER]Landing[/HEADER]";
    Flight().reports.FlightProblems = "* Hard landing";
    Flight().failures.FuelLeak = True;
    flightPlan.NextWayPoint = c.nextWayPoint;
    flightPlan.NextWayPointIndex = c.index;
    PollContext p = Context();
    StartMonitoring(p);
    EXPECT_TRUE(IsTrue(Flight().session.MonitoringStarted));
    EXPECT_EQ(Flight().reports.LandingReport, "");
    EXPECT_EQ(Flight().reports.FlightProblems, "");
    EXPECT_FALSE(IsTrue(Flight().failures.FuelLeak));
    EXPECT_EQ(flightPlan.NextWayPoint, c.expectedWayPoint);
    EXPECT_EQ(flightPlan.NextWayPointIndex, c.expectedIndex);
  }
}

// The aircraft's change at the monitoring start sets its own boxes: the steps after it in that
// poll, and the evaluation, read them as set, not as the poll began.
TEST_F(Flights, TheMonitoringStartReadsTheOptionsTheAircraftChangeSet) {
  Flight().session.MonitoringStarted = False;
  form.chkRetractableGear.SetValue(0);
  form.chkFloatPlane.SetValue(0);
  // The aircraft-change callback ticks both boxes while StartMonitoring runs.
  form.AircraftChanged.Set([this] {
    form.chkRetractableGear.SetValue(1);
    form.chkFloatPlane.SetValue(1);
  });
  options.retractableGear = false;
  PollContext p = Context();
  StartMonitoring(p);
  // The context's options reflect the ticked boxes although `options.retractableGear` was false
  // when the context was built.
  EXPECT_TRUE(p.options.retractableGear);
  EXPECT_TRUE(p.options.floatPlane);
}

TEST_F(Flights, ASwitchEarlierInThePollCountsAsJustSwitchedOn) {
  SetMode(Mode(false, false, false, true));
  PollContext p = Context();
  // In Landing mode, Taxiing was not switched on.
  EXPECT_FALSE(SwitchedOnThisPoll(p, &FlightMode::Taxiing));
  SetPhase(p.Mode(), Phase::Taxiing);
  // Setting Taxiing on the context's own mode during the poll makes it count as switched on this
  // poll.
  EXPECT_TRUE(SwitchedOnThisPoll(p, &FlightMode::Taxiing));
  // The previous mode remains the one the poll began with.
  EXPECT_EQ(p.PreviousMode(), Mode(false, false, false, true));
}

// Level flight held for `polls` polls at the radio altitude, in Take Off mode.
void HoldLevel(StepTest& t, int polls, long long feet, int secondsSinceLiftOff) {
  t.now.RadioAltitude = CCur(static_cast<double>(feet));
  t.now.VerticalSpeed = 50;
  t.now.ClockSecond = 0;
  // The whole seconds are split into minute and second, e.g. 121 s gives minute 2 and second 1.
  t.now.ZuluMinute = static_cast<Integer>(secondsSinceLiftOff / 60);
  t.now.ClockSecond = static_cast<Integer>(secondsSinceLiftOff % 60);
  for (int i = 0; i < polls; ++i) {
    // prev equals now on every poll, so the vertical speed never swings and every poll is steady.
    t.prev = t.now;  // the clock stands still: the flight time is the case's
    ++t.pollCount;
    PollContext p = t.Context();
    CruiseDetection(p);
  }
}

TEST_F(Flights, CruiseNeedsASteadyClimbAboveTheLowLimits) {
  struct Case {
    const char* name;
    bool heavy;
    long long feet;
    int seconds;
    int polls;
    bool cruise;
  };
  // A light aircraft needs at least 21 steady polls, more than 60 s and 1000 ft (900 ft fails); a
  // heavy one needs more than 3000 ft and more than 120 s.
  const Case cases[] = {
      {"light, 1000 ft, 61 s, 21 steady polls", false, 1000, 61, 21, true},
      {"light, 1000 ft, 61 s, 20 steady polls", false, 1000, 61, 20, false},
      {"light, 900 ft", false, 900, 200, 21, false},
      {"light, 60 s", false, 1000, 60, 21, false},
      {"heavy, 2999 ft, long after lift-off", true, 2999, 900, 21, false},
      {"heavy, 3000 ft", true, 3000, 900, 21, false},
      {"heavy, 3001 ft after 121 s", true, 3001, 121, 21, true},
      {"heavy, 3001 ft at 120 s", true, 3001, 120, 21, false},
  };
  options.autoDetectCruise = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    seams.log.Clear();
    SetHeavy(now, c.heavy);
    // Set again after SetUp, so every case runs with the detection on.
    options.autoDetectCruise = true;
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
    now.ZuluHour = 10;
    SetMode(Mode(false, true, false, false));
    HoldLevel(*this, c.polls, c.feet, c.seconds);
    EXPECT_EQ(IsTrue(CurrentMode().Cruise), c.cruise);
    if (c.cruise) {
      EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayPerhaps\tCruise.wav\t6\t30\t4",
                                                    "PlayPerhaps\tFlightGoodSoFar.wav\t97\t30\t12"}));
      // Entering cruise sets the steady-poll count back to zero.
      EXPECT_EQ(Flight().sampling.StableVSPolls, Currency());
    }
  }
}

TEST_F(Flights, ASwingOfMoreThan50FtPerMinuteRestartsTheSteadyCount) {
  options.autoDetectCruise = true;
  SetMode(Mode(false, true, false, false));
  now.VerticalSpeed = 0;
  for (int i = 0; i < 15; ++i) {
    NextPoll();
    PollContext p = Context();
    CruiseDetection(p);
  }
  NextPoll();
  // A change from 0 to 51 ft/min sets the steady count back to zero after 15 steady polls.
  now.VerticalSpeed = 51;
  PollContext p = Context();
  CruiseDetection(p);
  EXPECT_EQ(Flight().sampling.StableVSPolls, Currency());
}

TEST_F(Flights, LandingDetectionAfterMoreThan40PollsOfDescent) {
  struct Case {
    const char* name;
    bool heavy;
    Long verticalSpeed;
    int polls;
    bool landing;
  };
  // Light aircraft at -400 ft/min need 41 polls (40 is too few); heavy aircraft need a steeper
  // descent, with -700 passing and -400 failing.
  const Case cases[] = {
      {"light, -400 ft/min, 41 polls", false, -400, 41, true},
      {"light, -400 ft/min, 40 polls", false, -400, 40, false},
      {"heavy, -400 ft/min, 41 polls", true, -400, 41, false},
      {"heavy, -700 ft/min, 41 polls", true, -700, 41, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    options.autoDetectLanding = true;
    SetHeavy(now, c.heavy);
    SetMode(Mode(false, false, true, false));
    // Radio altitude 4000 ft, above the 1000-ft line that InitialFlightMode uses.
    now.RadioAltitude = CCur(4000);
    now.VerticalSpeed = c.verticalSpeed;
    for (int i = 0; i < c.polls; ++i) {
      NextPoll();
      PollContext p = Context();
      LandingDetection(p);
    }
    EXPECT_EQ(IsTrue(CurrentMode().Landing), c.landing);
    if (c.landing) {
      EXPECT_EQ(Displays(), std::vector<std::string>{"DisplayFSMessage\tLanding...\t7"});
    }
  }
}

TEST_F(Flights, PraiseAtTwoThousandFeetOnlyForACrossingFromTheBandBelow) {
  struct Case {
    const char* name;
    Boolean FlightMode::*phase;
    long long from, to;
    Long problems;
    std::vector<std::string> sounds;
  };
  // Climbing from 1950 ft or descending from 2050 ft across 2000 ft gives the praise; a start at
  // 1800 or 2100 ft, a counted problem or Cruise mode gives nothing.
  const Case cases[] = {
      {"climbing 1950 to 2050", &FlightMode::TakeOff, 1950, 2050, 0, {"PlayPerhaps\tFlightGoodSoFar2.wav\t98\t120\t4"}},
      {"climbing 1800 to 2050 in one poll", &FlightMode::TakeOff, 1800, 2050, 0, {}},
      {"climbing with a problem counted", &FlightMode::TakeOff, 1950, 2050, 1, {}},
      {"descending 2050 to 1950", &FlightMode::Landing, 2050, 1950, 0, {"PlayPerhaps\tFlightGoodSoFar3.wav\t98\t120\t4"}},
      {"descending from 2100", &FlightMode::Landing, 2100, 1950, 0, {}},
      {"descending in Cruise", &FlightMode::Cruise, 2050, 1950, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    FlightMode m;
    m.*c.phase = True;
    SetMode(m);
    // The evaluation's problem count is seeded, so one problem is enough to withhold the praise.
    seams.evaluation.problems = c.problems;
    prev.RadioAltitude = CCur(static_cast<double>(c.from));
    now.RadioAltitude = CCur(static_cast<double>(c.to));
    PollContext p = Context();
    FlightRemarks(p);
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

TEST_F(Flights, AbnormalSimulationRateIsAskedAboutTwentyTimesAndScoredOnce) {
  now.SimulationRate = 512;
  prev.SimulationRate = 256;
  for (int i = 0; i < 25; ++i) {
    PollContext p = Context();
    SimulationRate(p);
    NextPoll();
  }
  // A rate of 512 is asked about on 20 of the 25 polls.
  EXPECT_EQ(seams.log.Count("PlayPerhaps\tSimulationRateIsWrong.wav"), 20);
  EXPECT_EQ(Displays(), (std::vector<std::string>{
                            "DisplayFSMessage\tDo you *want* an abnormal simulation rate?\t4",
                            "DisplayFSMessage\tScore will be zero due to abnormal simulation rate.\t8"}));
  // Each of the 25 polls is counted, while each of the two messages is shown once.
  EXPECT_EQ(CurrentFlightRecord().SimRateAbnormal, 25);
}

// Falls by whole metres, as the simulator reports heights: the altitude is decoded from whole
// metres into whole feet, the radio altitude into Currency feet. A 1-m fall is 3.281 ft above
// ground but 3 or 4 whole feet of altitude, depending on where it happens.
TEST_F(Flights, DescentDuringTakeOffWarnsBeforeItsAmberTier) {
  struct Case {
    const char* name;
    bool heavy;
    int fromMetres;  // above sea level; the ground is at sea level
    int metres;
    std::vector<std::string> sounds;
    Integer counted;
  };
  const std::string warning = "PlayPerhaps\tTakeOffDescent.wav\t33\t30\t4";
  const std::string amber = "PlayPerhaps\tAmberTakeOffDescent.wav\t33\t30\t4";
  // Light: a 4-ft altitude fall gives amber, 3 ft gives nothing and 2 m gives the counted warning;
  // heavy: 3 m gives nothing, 4 m gives amber and 6 m gives the warning.
  const Case cases[] = {
      {"light, 2 m", false, 400, 2, {warning}, 1},
      {"light, 1 m where the altitude reads 4 ft less", false, 401, 1, {amber}, 0},
      {"light, 1 m where the altitude reads 3 ft less", false, 400, 1, {}, 0},
      {"heavy, 3 m", true, 400, 3, {}, 0},
      {"heavy, 4 m", true, 400, 4, {amber}, 0},
      {"heavy, 6 m", true, 400, 6, {warning}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetHeavy(now, c.heavy);
    SetMode(Mode(false, true, false, false));
    const auto at = [](SimSnapshot& s, int metres) {
      // Altitude is rounded to whole feet and the radio altitude keeps its fraction: 401 m gives
      // 1315.681 → 1316 ft and 400 m gives 1312.4 → 1312 ft (a 4-ft fall), while 399 m gives
      // 1309.119 → 1309 ft (a 3-ft fall from 400 m).
      s.Altitude = static_cast<Long>(std::nearbyint(metres * 3.281));
      s.RadioAltitude = CCur(metres * 3.281);
    };
    at(prev, c.fromMetres);
    at(now, c.fromMetres - c.metres);
    PollContext p = Context();
    DescentDuringTakeOff(p);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(CurrentFlightRecord().DescentDuringTakeoff, c.counted);
    if (c.counted) {
      // Only a counted descent shows the cruising question.
      EXPECT_EQ(Displays(), std::vector<std::string>{"DisplayFSMessage\tAre you CRUISING?\t5"});
    }
  }
}

TEST_F(Flights, DescentChecksNeedBothAltitudesAndMoreThan150Ft) {
  SetMode(Mode(false, true, false, false));
  prev.Altitude = 1400;
  prev.RadioAltitude = CCur(400);
  now.Altitude = 1390;
  // The altitude falls 10 ft but the radio altitude holds at 400 ft, so the fall is not seen in
  // both readings and nothing is expected.
  now.RadioAltitude = CCur(400);  // rising ground
  PollContext p = Context();
  DescentDuringTakeOff(p);
  prev.RadioAltitude = CCur(160);
  // The second call on the same context lowers the radio altitude from 160 to 150 ft; silence is
  // expected from both calls.
  now.RadioAltitude = CCur(150);
  DescentDuringTakeOff(p);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(Flights, SinkingBelow20FtSetsLanding) {
  struct Case {
    const char* name;
    Boolean FlightMode::*phase;
    long long fall;
    bool landing;
  };
  // From 19 ft of radio altitude, a 4-ft fall sets Landing from Cruise or Taxiing, while exactly 3
  // ft does not.
  const Case cases[] = {
      {"Cruise, 4 ft", &FlightMode::Cruise, 4, true},
      {"Cruise, exactly 3 ft", &FlightMode::Cruise, 3, false},
      {"Taxiing, 4 ft", &FlightMode::Taxiing, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightMode m;
    m.*c.phase = True;
    SetMode(m);
    prev.Altitude = 1019;
    prev.RadioAltitude = CCur(19);
    now.Altitude = static_cast<Long>(1019 - c.fall);
    now.RadioAltitude = CCur(static_cast<double>(19 - c.fall));
    PollContext p = Context();
    LandingModeNearGround(p);
    EXPECT_EQ(IsTrue(CurrentMode().Landing), c.landing);
  }
  // The switch to Landing shows no message in any case.
  EXPECT_EQ(Displays(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vantorra
