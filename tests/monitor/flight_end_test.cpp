// Lift-off, the landing evaluation, the flight end by option, the touch-and-go, the switch to
// Taxiing and the restarts.
#include "step_fixture.h"
#include "core/display_messages.h"

namespace vantorra {
namespace {

using testsupport::StepTest;

// On the ground after a touchdown handled, in Landing mode, 60 s after the flight timer
// started.
class FlightEnd : public StepTest {
 protected:
  // SetUp also runs again inside the case loops below, so each case starts from this ground state.
  void SetUp() override {
    StepTest::SetUp();
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
    now = OnTheGround();
    now.ZuluMinute = 1;
    // Both snapshots match, so only what a test changes in `now` counts as a change.
    prev = now;
    // The touchdown is already handled, so the steps see a completed landing rather than a pending
    // one.
    Flight().touchdown.TouchdownHandled = 1;
    Flight().touchdown.TouchedDown = True;
    SetMode(Mode(false, false, false, true));
  }
  // The six ground steps run in this order on one shared context, so a later step sees what an
  // earlier one set in the same poll.
  void OnGround() {
    PollContext p = Context();
    StartLandingEvaluation(p);
    SteeringAfterLanding(p);
    TaxiingAnnouncement(p);
    EndFlightByOption(p);
    LandingToTaxiing(p);
    TouchAndGo(p);
  }
};

TEST_F(FlightEnd, OptionsDecideWhenAStoppedFlightEnds) {
  struct Case {
    const char* name;
    int option;
    bool brake;
    Long mixture;
    // Whether EndFlight is expected once and the flight number moves from 1 to 2.
    bool ends;
  };
  // Option 0 ends any stopped flight, option 1 also needs the parking brake, and option 2 needs
  // the brake and the mixture at 0.
  const Case cases[] = {
      {"(0) stopped", 0, false, 16384, true},
      {"(1) stopped, brake off", 1, false, 16384, false},
      {"(1) stopped, brake set", 1, true, 16384, true},
      {"(2) brake set, mixture rich", 2, true, 16384, false},
      {"(2) brake set, mixture cut off", 2, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    options.endFlightWhen = c.option;
    now.ParkingBrake = ToBoolean(c.brake);
    now.Mixture1 = c.mixture;
    OnGround();
    EXPECT_EQ(seams.log.Count("EndFlight"), c.ends ? 1 : 0);
    // An ended flight advances the flight number to 2.
    EXPECT_EQ(Flight().scores.FlightNumber, c.ends ? 2 : 1);
  }
}

TEST_F(FlightEnd, TheBoeingIsOffWhenBothEngineValuesAre0) {
  options.endFlightWhen = 2;
  aircraft.boeing737 = true;
  now.ParkingBrake = True;
  // With the mixture at 0 but fuel valve 1 still at 1, the 737 is not yet off.
  now.Mixture1 = 0;
  now.FuelValve1State = 1;
  OnGround();
  EXPECT_EQ(seams.log.Count("EndFlight"), 0);
  now.FuelValve1State = 0;
  OnGround();
  // Only with both values at 0 does the same ground pass end the flight.
  EXPECT_EQ(seams.log.Count("EndFlight"), 1);
}

TEST_F(FlightEnd, LandingEvaluationOnceAfterSlowingTo20Kt) {
  now.GroundSpeed = 21;
  OnGround();
  // At 21 kt the evaluation has not started.
  EXPECT_EQ(seams.log.Count("LandingComputeAndSpeak"), 0);
  now.GroundSpeed = 20;
  OnGround();
  now.GroundSpeed = 18;
  // 20 kt starts it and 18 kt on the next pass does not repeat it, so it is spoken once.
  OnGround();
  EXPECT_EQ(seams.log.Count("LandingComputeAndSpeak"), 1);
  EXPECT_TRUE(IsTrue(CurrentFlightRecord().LandingHasReachedEvaluationStage));
  // The duration is 60 s, taken from the timer start and the minute set in SetUp.
  EXPECT_EQ(CurrentFlightRecord().FlightDuration, 60);
  EXPECT_EQ(Flight().sampling.ILS.GlideslopeDeviationSum, -55555);
}

TEST_F(FlightEnd, AFlightOf30SecondsGetsNoLandingEvaluation) {
  now.ZuluMinute = 0;
  // Minute 0 and second 30 make a 30-second flight, which reaches the evaluation stage but is not
  // spoken.
  now.ClockSecond = 30;
  now.GroundSpeed = 20;
  OnGround();
  EXPECT_EQ(seams.log.Count("LandingComputeAndSpeak"), 0);
  EXPECT_TRUE(IsTrue(CurrentFlightRecord().LandingHasReachedEvaluationStage));
}

TEST_F(FlightEnd, SlowingBelowTaxiSpeedSwitchesToTaxiingWithoutAMessage) {
  struct Case {
    const char* name;
    bool heavy;
    Long speed;
    bool taxiing;
  };
  // Light aircraft switch to Taxiing below 15 kt, while heavy aircraft switch at 24 kt.
  const Case cases[] = {
      {"light 14 kt", false, 14, true},
      {"light 15 kt", false, 15, false},
      {"heavy 24 kt", true, 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetHeavy(now, c.heavy);
    // No fresh touchdown is pending, so slowing down leads straight to the switch.
    Flight().touchdown.TouchedDown = False;
    now.GroundSpeed = c.speed;
    OnGround();
    EXPECT_EQ(IsTrue(CurrentMode().Taxiing), c.taxiing);
    // The switch is silent in every case.
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
  }
}

TEST_F(FlightEnd, TouchAndGoAtFullPowerEndsTheFlightAndTheNextLiftOffIsATakeOff) {
  now.GroundSpeed = 45;
  // Speed rising from 44 to 45 kt at high throttle is a touch-and-go.
  prev.GroundSpeed = 44;
  now.Throttle1 = 14000;
  OnGround();
  EXPECT_EQ(seams.log.Count("EndFlight"), 1);
  EXPECT_TRUE(IsTrue(Flight().touchdown.TouchAndGo));
  EXPECT_TRUE(IsTrue(CurrentMode().Landing));
  // The flight ends with a duration of 0 while the mode stays Landing.
  EXPECT_EQ(CurrentFlightRecord().FlightDuration, 0);

  NextPoll();
  now = Airborne();
  PollContext p = Context();
  LiftOff(p);
  // After the touch-and-go, the next lift-off is treated as a take-off and the flight is recorded
  // as complete.
  EXPECT_TRUE(IsTrue(CurrentMode().TakeOff));
  EXPECT_TRUE(IsTrue(CurrentFlightRecord().CompleteFlight));
  EXPECT_EQ(Displays(), std::vector<std::string>{"DisplayFSMessage\tTake Off...\t3"});
}

TEST_F(FlightEnd, NoTouchAndGoForHeavyAircraftOrWithoutRisingSpeed) {
  now.GroundSpeed = 45;
  prev.GroundSpeed = 45;
  now.Throttle1 = 14000;
  // The speed holds at 45 kt, so there is no touch-and-go.
  OnGround();
  SetHeavy(now);
  prev.GroundSpeed = 40;
  // The speed rises now, but the aircraft is heavy; neither pass ends the flight.
  OnGround();
  EXPECT_EQ(seams.log.Count("EndFlight"), 0);
}

TEST_F(FlightEnd, ABounceInLandingModeChangesNoMode) {
  prev = now;
  now = Airborne();
  PollContext p = Context();
  // A lift-off while in Landing mode leaves the mode as it is and sets the touchdown state back to
  // waiting.
  LiftOff(p);
  EXPECT_TRUE(IsTrue(CurrentMode().Landing));
  EXPECT_EQ(Flight().touchdown.AwaitingTouchdown, 1);
  EXPECT_EQ(Flight().touchdown.TouchdownHandled, 0);
  EXPECT_FALSE(IsTrue(Flight().touchdown.TouchedDown));
}

TEST_F(FlightEnd, RestartsNeedSevenPollsAndAChange) {
  struct Case {
    const char* name;
    Long polls;
    Byte lightsBefore, lightsNow;
    bool repeat;
    Long speedBefore, speedNow;
    bool restart;
  };
  // A restart needs a poll count of 7 (6 is too few) and either the lights changing or, with
  // repeat checked, the ground speed falling to 0.
  const Case cases[] = {
      {"panel lights switched on", 7, 0, 0x20, false, 0, 0, true},
      {"panel lights switched on at poll 6", 6, 0, 0x20, false, 0, 0, false},
      {"panel lights left on", 7, 0x20, 0x20, false, 0, 0, false},
      {"stopped with repeat checked", 7, 0, 0, true, 1, 0, true},
      {"stopped without repeat", 7, 0, 0, false, 1, 0, false},
      {"still at rest", 7, 0, 0, true, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    pollCount = c.polls;
    prev.Lights = c.lightsBefore;
    now.Lights = c.lightsNow;
    options.repeatAfterLanding = c.repeat;
    prev.GroundSpeed = c.speedBefore;
    now.GroundSpeed = c.speedNow;
    PollContext p = Context();
    Restarts(p);
    // Only the pending flag is checked; the restart itself is not run here.
    EXPECT_EQ(IsTrue(Flight().monitor.RestartPending), c.restart);
  }
}

}  // namespace
}  // namespace vantorra
