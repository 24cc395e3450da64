// While taxiing: the main exit, the flap and control checks when stopped, and the taxi habits
// (flaps, elevator and ailerons in a wind, speed, power against the brakes, braking).
#include <array>

#include "form/aircraft_values.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;

// Taxiing at 10 kt in a calm, a nose-wheel aircraft, after the touchdown handling.
class Taxi : public StepTest {
 protected:
  // prev matches now, so nothing changes between snapshots until a test sets it. The wind-advice
  // option is turned on for the taxi wind tests, and tests that need it off clear it.
  void SetUp() override {
    StepTest::SetUp();
    now = OnTheGround();
    now.GroundSpeed = 10;
    now.MagneticHeading = 270;
    prev = now;
    Flight().touchdown.TouchdownHandled = 1;
    SetMode(Mode(true, false, false, false));
    options.taxiInWindAdvice = true;
  }
  // The run-up checks come before the taxi checks on the same context within one poll.
  void Run() {
    PollContext p = Context();
    RunUpChecks(p);
    TaxiChecks(p);
  }
  // Stopped, one poll with the snapshot changed by `set`.
  void StoppedPoll(void (*set)(SimSnapshot&)) {
    // NextPoll runs first, so prev keeps the last poll's control positions and speed. Only after
    // that does this poll stop the aircraft and apply the change.
    NextPoll();
    now.GroundSpeed = 0;
    set(now);
    Run();
  }
};

struct WindCase {
  const char* name;
  Long relativeWind, windSpeed;
  Boolean tailWheel;
  Integer elevator, aileron;
  std::vector<std::string> sounds;
  std::array<Integer, 4> counts;  // elevator (0), (1), aileron (0), (1)
};

TEST_F(Taxi, WindBandsAskForTheControlsThatHoldTheAircraft) {
  // Each row gives the wind angle to the heading (negative is left), the wind speed, the value for
  // Flag0790, and the elevator and aileron inputs. It expects the advice and the four counters. 90
  // right is still front and 91 is rear. At 100 left only the aileron speaks. At 101 the tailwind
  // elevator joins. A 4 kt wind asks for nothing.
  const WindCase cases[] = {
      {"45 left, ailerons neutral", -45, 8, False, 0, 0, {"PlayPerhaps\tTaxiInWindWithLeftAileronUp.wav\t87\t30\t4"}, {0, 0, 1, 0}},
      {"45 left, stick full left", -45, 8, False, 0, 16383, {}, {0, 0, 0, 0}},
      {"90 right: right front", 90, 8, False, 0, 0, {"PlayPerhaps\tTaxiInWindWithRightAileronUp.wav\t88\t30\t4"}, {0, 0, 0, 1}},
      {"91 right: right rear", 91, 8, False, 0, 0, {"PlayPerhaps\tTaxiInWindWithLeftAileronUp.wav\t87\t30\t4"}, {0, 0, 1, 0}},
      {"100 left: elevator gap, left rear", -100, 8, False, 0, 0, {"PlayPerhaps\tTaxiInWindWithRightAileronUp.wav\t88\t30\t4"}, {0, 0, 0, 1}},
      {"101 right: tailwind elevator", 101, 8, False, 0, 0,
       {"PlayPerhaps\tTaxiInWindWithElevatorDown.wav\t86\t30\t4", "PlayPerhaps\tTaxiInWindWithLeftAileronUp.wav\t87\t30\t4"},
       {1, 0, 1, 0}},
      {"from behind, elevator down", 180, 8, False, 6000, 0, {}, {0, 0, 0, 0}},
      {"tail wheel, headwind, neutral", 0, 8, True, 0, 0, {"PlayPerhaps\tTaxiInWindWithElevatorUp.wav\t86\t30\t4"}, {0, 1, 0, 0}},
      {"nose wheel, headwind, full up", 20, 8, False, -16383, 0, {"PlayPerhaps\tTaxiInWindWithElevatorNeutral.wav\t86\t30\t4"}, {0, 1, 0, 0}},
      {"80 right: headwind band and right front", 80, 8, False, 6001, -11999,
       {"PlayPerhaps\tTaxiInWindWithElevatorNeutral.wav\t86\t30\t4", "PlayPerhaps\tTaxiInWindWithRightAileronUp.wav\t88\t30\t4"},
       {0, 1, 0, 1}},
      {"wind of 4 kt", -45, 4, False, 0, 0, {}, {0, 0, 0, 0}},
  };
  for (const WindCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    // The record is cleared for each row, so the four counters belong to that row alone.
    CurrentFlightRecord() = FlightRecord{};
    now.WindAngleToHeading = c.relativeWind;
    now.WindSpeed = c.windSpeed;
    // The tail-wheel column goes into Flag0790. In a headwind, True asks for elevator up, while
    // the nose-wheel row held full up is asked for neutral.
    now.Flag0790 = c.tailWheel;
    now.ElevatorInput = c.elevator;
    now.AileronInput = c.aileron;
    Run();
    EXPECT_EQ(Sounds(), c.sounds);
    const FlightRecord& r = CurrentFlightRecord();
    EXPECT_EQ((std::array<Integer, 4>{r.PoorElevatorTaxiWind[0], r.PoorElevatorTaxiWind[1], r.PoorAileronTaxiWind[0],
                                      r.PoorAileronTaxiWind[1]}),
              c.counts);
  }
}

TEST_F(Taxi, AFaultCountsInEveryPollItHolds) {
  now.WindAngleToHeading = -45;
  now.WindSpeed = 8;
  Run();
  NextPoll();
  Run();
  // The same held fault in two polls is counted twice and its clip is asked for twice.
  EXPECT_EQ(CurrentFlightRecord().PoorAileronTaxiWind[0], 2);
  EXPECT_EQ(seams.log.Count("PlayPerhaps\tTaxiInWindWithLeftAileronUp.wav"), 2);
}

TEST_F(Taxi, NoWindAdviceForHeavyAircraftOrWithoutTheOption) {
  now.WindAngleToHeading = -45;
  now.WindSpeed = 8;
  options.taxiInWindAdvice = false;
  Run();
  options.taxiInWindAdvice = true;
  SetHeavy(now);
  Run();
  // The log is not cleared between the two runs, so an empty result shows that both the run
  // without the option and the heavy run stayed silent.
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

struct SpeedCase {
  const char* name;
  Long speed;
  Boolean touchedDown;
  std::vector<std::string> sounds;
  Integer tooFast;
  bool takeOff;
};

TEST_F(Taxi, TaxiSpeedWarnsCountsAndBeginsTheTakeOffAt35) {
  // At 24 kt only the amber clip plays. 30 kt adds TaxiSlower and counts one. At 35 kt the mode
  // switches from Taxiing to Take Off and "Take Off..." is shown. After touchdown, 34 kt raises
  // nothing.
  const SpeedCase cases[] = {
      {"24 kt", 24, False, {"PlayPerhaps\tAmberTaxiSlower.wav\t13\t30\t4"}, 0, false},
      {"30 kt", 30, False, {"PlayPerhaps\tAmberTaxiSlower.wav\t13\t30\t4", "PlayPerhaps\tTaxiSlower.wav\t10\t30\t4"}, 1, false},
      {"35 kt", 35, False, {"PlayPerhaps\tAmberTaxiSlower.wav\t13\t30\t4"}, 1, true},
      {"after the touchdown", 34, True, {}, 0, false},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    CurrentFlightRecord() = FlightRecord{};
    SetMode(Mode(true, false, false, false));
    // The take-off heading is cleared first, so a 270 after the switch can only come from the
    // heading in this poll.
    Flight().monitor.TakeOffHeading = 0;
    Flight().touchdown.TouchedDown = c.touchedDown;
    prev.GroundSpeed = now.GroundSpeed = c.speed;
    Run();
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(CurrentFlightRecord().TaxiTooFast, c.tooFast);
    EXPECT_EQ(IsTrue(CurrentMode().TakeOff), c.takeOff);
    EXPECT_EQ(IsTrue(CurrentMode().Taxiing), !c.takeOff);
    if (c.takeOff) {
      EXPECT_EQ(Displays(), std::vector<std::string>{"DisplayFSMessage\tTake Off...\t6"});
      EXPECT_EQ(Flight().monitor.TakeOffHeading, 270);  // the roll's own heading
    }
  }
}

// A counter already at 32767 stays there after a poll that would count.
TEST_F(Taxi, CountersStopAt32767) {
  CurrentFlightRecord().TaxiTooFast = 32767;
  prev.GroundSpeed = now.GroundSpeed = 30;
  Run();
  EXPECT_EQ(CurrentFlightRecord().TaxiTooFast, 32767);
}

struct BrakeCase {
  const char* name;
  Long from, to;
  Boolean brakes;
  Long throttle;
  std::vector<std::string> sounds;
};

TEST_F(Taxi, BrakesAndPower) {
  // Going from 20 kt to 12 kt on the brakes loses 8 kt and gets the full warning. 7 or 5 kt lost
  // gets amber, and 4 kt gets nothing. Losing 8 kt without brakes is fine. Throttle 1101 on the
  // brakes at 22 kt warns, while 1100 does not.
  const BrakeCase cases[] = {
      {"20 to 12 on the brakes", 20, 12, True, 0, {"PlayPerhaps\tShouldntHaveToRideTheBreaks.wav\t12\t30\t4"}},
      {"20 to 13 on the brakes: 7 kt lost", 20, 13, True, 0, {"PlayPerhaps\tAmberShouldntHaveToRideTheBreaks.wav\t12\t30\t4"}},
      {"20 to 15 on the brakes", 20, 15, True, 0, {"PlayPerhaps\tAmberShouldntHaveToRideTheBreaks.wav\t12\t30\t4"}},
      {"20 to 16 on the brakes", 20, 16, True, 0, {}},
      {"20 to 12 without brakes", 20, 12, False, 0, {}},
      {"power on the brakes at 22", 22, 22, True, 1101, {"PlayPerhaps\tDontTaxiWithThrottleAndBrakes.wav\t11\t30\t4"}},
      {"less power", 22, 22, True, 1100, {}},
  };
  for (const BrakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    prev.GroundSpeed = c.from;
    now.GroundSpeed = c.to;
    now.BrakesApplied = c.brakes;
    now.Throttle1 = c.throttle;
    Run();
    EXPECT_EQ(Sounds(), c.sounds);
  }
  // The record is not reset in the loop, so these totals show that only the 8 kt loss and the 1101
  // throttle row counted.
  EXPECT_EQ(CurrentFlightRecord().RoughWheelBrakes, 1);
  EXPECT_EQ(CurrentFlightRecord().TaxiThrottleAndBrakes, 1);
}

struct FlapCase {
  const char* name;
  bool boeing, heavy, flown;
  Long speed;
  std::vector<std::string> sounds;
};

TEST_F(Taxi, FlapsLeftDown) {
  // Light aircraft get the full flaps-up warning at 6 kt, amber at 5 kt and nothing at 1 kt. A
  // heavy aircraft other than the 737 is never told. The 737 is told only after it has been
  // airborne and below 10 kt.
  const FlapCase cases[] = {
      {"light at 6 kt", false, false, false, 6, {"PlayPerhaps\tFlapsUpDuringTaxi.wav\t9\t30\t4"}},
      {"light at 5 kt", false, false, false, 5, {"PlayPerhaps\tAMBERFlapsUpDuringTaxi.wav\t109\t30\t4"}},
      {"light at 1 kt", false, false, false, 1, {}},
      {"heavy, not the 737", false, true, true, 6, {}},
      {"737 before flying", true, true, false, 6, {}},
      {"737 after flying at 9 kt", true, true, true, 9, {"PlayPerhaps\tFlapsUpDuringTaxi.wav\t9\t30\t4"}},
      {"737 after flying at 10 kt", true, true, true, 10, {}},
  };
  for (const FlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    seams.log.Clear();
    aircraft.boeing737 = c.boeing;
    SetHeavy(now, c.heavy);
    Flight().session.HasBeenAirborne = ToBoolean(c.flown);
    prev.GroundSpeed = now.GroundSpeed = c.speed;
    now.FlapsAngle = 256;
    Run();
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

// Two full sweeps of the elevator past the stops confirm the check only once, with one clip and
// one text.
TEST_F(Taxi, ElevatorToBothStopsTwiceIsConfirmedOnce) {
  for (int round = 0; round < 2; ++round) {
    StoppedPoll([](SimSnapshot& s) { s.ElevatorInput = 13000; });
    StoppedPoll([](SimSnapshot& s) { s.ElevatorInput = -13000; });
  }
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\tElevatorCheckComplete.wav\t86\t30\t4"});
  EXPECT_EQ(Displays(), std::vector<std::string>{"DisplayVoiceIfWanted\tElevator check complete.\t5"});
}

TEST_F(Taxi, StopsAreBeyond12000AndTheRudderNeedsItsOption) {
  // Aileron at ±12000 is not past a stop, so the aileron check stays unset. The rudder is ignored
  // until its option is on. Sweeping it again afterwards confirms it.
  StoppedPoll([](SimSnapshot& s) { s.AileronInput = 12000; });
  StoppedPoll([](SimSnapshot& s) { s.AileronInput = -12000; });
  StoppedPoll([](SimSnapshot& s) { s.RudderInput = 16383; });
  StoppedPoll([](SimSnapshot& s) { s.RudderInput = -16383; });
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  EXPECT_FALSE(IsTrue(CurrentFlightRecord().AileronCheckMax));
  options.rudderController = true;
  StoppedPoll([](SimSnapshot& s) { s.RudderInput = 16383; });
  StoppedPoll([](SimSnapshot& s) { s.RudderInput = -16383; });
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\tRudderCheckComplete.wav\t88\t30\t4"});
}

// Full flaps and back twice while stopped confirm once, like the elevator check.
TEST_F(Taxi, FlapsMustGoFullAndBackWhileStopped) {
  figures.FullFlapsValue = CCur(10250);
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 10250; });
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 0; });
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 10250; });
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 0; });
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\tFlapsCheckComplete.wav\t100\t30\t4"});

  // Flaps full before stopping, then up: not a check.
  CurrentFlightRecord() = FlightRecord{};
  seams.log.Clear();
  // The flaps are already full before stopping, and NextPoll copies them into prev. The first
  // stopped poll therefore shows no move to full, and going up afterwards does not complete a
  // check.
  now.FlapsAngle = 10250;
  NextPoll();
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 10250; });
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 0; });
  EXPECT_EQ(Sounds(), std::vector<std::string>{});

  // Without a known full-flap value nothing is checked.
  figures.FullFlapsValue = Currency();
  // With FullFlapsValue left at its default, the sweep to 5000 and back is not checked.
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 5000; });
  StoppedPoll([](SimSnapshot& s) { s.FlapsAngle = 0; });
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

TEST_F(Taxi, RollingOnlyTheMainExitIsChecked) {
  // Rolling at 1 kt, with the door open in the last poll and the elevator swept from full up to
  // full down, the check completes with the exit clip at priority 16.
  prev.GroundSpeed = now.GroundSpeed = 1;
  prev.DoorOpen = True;
  now.ElevatorInput = 16383;
  Run();
  NextPoll();
  now.ElevatorInput = -16383;
  Run();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"PlayPerhaps\tMainExitClosedandCheckComplete.wav\t106\t30\t16"});
  NextPoll();
  // The door is reported open again in prev, but the count stays at one.
  prev.DoorOpen = True;
  Run();
  EXPECT_EQ(seams.log.Count("PlayPerhaps\tMainExitClosedandCheckComplete.wav"), 1);  // once a flight
}

}  // namespace
}  // namespace vantorra
