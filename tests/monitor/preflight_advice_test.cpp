// The pre-flight briefing on its timeline (each timed item once), the clock wrapping in the
// fuel second, the plan's length, the taxi advice per aircraft; the door and the light Cessnas'
// system checks at their edges.
#include <algorithm>

#include "approach/flight_plan.h"
#include "check_cases.h"
#include "core/sim_clock.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using testsupport::PerhapsRequest;

// Taxiing on the ground, battery on, the flight timer started at 10:00:`startSecond`.
class Preflight : public CheckTable {
 protected:
  // The tanks (40.75 %) and the total (10 %) differ so a test can tell which one a briefing reads:
  // the Cessna timeline expects the number 40, and the Boeing test, with the total raised to 10.9,
  // expects 10.
  void SetUp() override {
    CheckTable::SetUp();
    now = OnTheGround();
    now.BatteryMaster = 1;
    now.GroundSpeed = 5;
    now.TankLeftMainPercent = now.TankRightMainPercent = 40.75;
    now.FuelTotalPercent = 10;
    // Starting prev as a copy of now means the two snapshots differ only where a test or a poll
    // changes them, so no check sees a transition it was not given.
    prev = now;
    SetMode(Mode(true, false, false, false));
  }
  void StartAt(Integer startSecond) {
    // Both snapshots show the timer's starting second, so flight time is zero at the first poll.
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, startSecond});
    now.ClockSecond = prev.ClockSecond = startSecond;
  }
  // Polls from the timer's start until `seconds` of flight time have passed, running the
  // briefing in each; the clock moves a second every other poll, and jumps over `skipped`.
  void BriefingFor(int seconds, int skipped = -1) {
    // Two polls stand at each clock second, so 30 seconds give 62 polls; this pairing is why a
    // once-only item must be heard once while a tip passed by a throttle or parity can be heard
    // twice.
    const int polls = 2 * seconds + 2;
    for (int i = 0; i < polls; ++i) {
      NextPoll();
      // Only the poll that first reaches `skipped` is pushed past it, so no snapshot ever shows
      // that second and its item cannot fire; the default -1 matches no clock second.
      if (now.ClockSecond == skipped && prev.ClockSecond != skipped) ++now.ClockSecond;
      // When the seconds wrap from 59 to 0 the minute advances with them, so a start at second 36
      // makes flight second 24 read 10:01:00.
      if (now.ClockSecond == 0 && prev.ClockSecond == 59) ++now.ZuluMinute;
      // The edited snapshot goes into the current slot before Context() is built, so every check
      // reads this poll's values.
      CurrentSnapshot() = now;
      PollContext p = Context();
      // All four briefing checks run on the same context each poll, so each sees the same pair of
      // snapshots.
      TaxiInstrumentAdvice(p);
      PreflightSuggestion(p);
      PlanLengthAnnouncement(p);
      FuelAnnouncements(p);
    }
  }
  // Counts exact matches of the whole request string, so a request made by two polls counts 2.
  int Heard(const std::string& request) const {
    const auto sounds = Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), request));
  }
};

TEST_F(Preflight, Cessna172TimelineGivesEachItemOnce) {
  aircraft.cessna172 = true;
  options.spokenTips = true;
  // The plan's length is expected to be spoken as 42, with the fraction dropped.
  flightPlan.PlanDistance = 42.7;
  StartAt(0);
  BriefingFor(30);
  EXPECT_EQ(Heard("PlayAlways\tFlightPlanLengthIs.WAV"), 1);
  EXPECT_EQ(Heard("PlayStringPhoneticallyAlways\t42"), 1);
  EXPECT_EQ(Heard("PlayAlways\tMiles.wav"), 1);
  // Two polls stand at second 17: the throttle passes one request, the parity one tip.
  EXPECT_EQ(Heard(PerhapsRequest("PreFlightChecksSuggestion.wav", 81, 30, 8)), 2);
  EXPECT_EQ(Heard("PlayAlwaysSoundRoot\tTeachAdvancingFlightModes.wav"), 1);
  EXPECT_EQ(Heard("PlayAlways\tc172\\FuelOurTotalIsPercent.WAV"), 1);
  EXPECT_EQ(Heard("SpeakThisNumberAlways\t40"), 1);
  EXPECT_EQ(Heard(PerhapsRequest("c172\\FuelOneOrBothTanksLow.wav", 66)), 2);
  EXPECT_EQ(Heard(PerhapsRequest("c172\\TaxiInstrumentsAdvice.wav", 63)), 1);
  EXPECT_TRUE(IsTrue(Flight().session.TaxiAdviceGiven));
  EXPECT_EQ(Sounds().size(), 12u) << "nothing else, and nothing for another aircraft";
}

TEST_F(Preflight, ClockWrappingInTheFuelSecondSkipsTheTotal) {
  aircraft.cessna172 = true;
  StartAt(36);  // second 24 of flight time begins at 10:01:00
  // Twenty-five seconds of briefing reach flight second 24, which here reads clock second 0 of the
  // next minute; the test expects the fuel total to be dropped there.
  BriefingFor(25);
  EXPECT_EQ(Heard("PlayAlways\tc172\\FuelOurTotalIsPercent.WAV"), 0);
}

TEST_F(Preflight, ClockJumpingOverASecondSkipsItsItem) {
  aircraft.cessna172 = true;
  StartAt(0);
  // Skipping clock second 17 removes both polls that stood at it, so the suggestion heard twice in
  // the timeline test is heard zero times.
  BriefingFor(30, 17);
  EXPECT_EQ(Heard(PerhapsRequest("PreFlightChecksSuggestion.wav", 81, 30, 8)), 0);
  EXPECT_EQ(Heard("PlayAlways\tc172\\FuelOurTotalIsPercent.WAV"), 1) << "the other seconds still come";
}

TEST_F(Preflight, PlanShorterThanAMileIsNotAnnounced) {
  flightPlan.PlanDistance = 0.9;
  StartAt(0);
  BriefingFor(13);
  EXPECT_EQ(Heard("PlayAlways\tFlightPlanLengthIs.WAV"), 0);
}

TEST_F(Preflight, Boeing737BriefingReadsTheTotalAndWaitsForTaxiingThroughout) {
  aircraft.boeing737 = true;
  options.spokenTips = true;
  // Set on both snapshots, 10.9 % is expected to be spoken as 10 and to stay above the low-fuel
  // warning.
  now.FuelTotalPercent = prev.FuelTotalPercent = 10.9;
  StartAt(0);
  Flight().mode.PreviousFlightMode = Mode(false, false, false, false);  // the first poll switched to Taxiing
  BriefingFor(30);
  EXPECT_EQ(Heard(PerhapsRequest("PreFlightChecksSuggestion.wav", 81, 30, 8)), 0);
  EXPECT_EQ(Heard("PlayAlwaysSoundRoot\tTeachAdvancingFlightModes.wav"), 1);
  EXPECT_EQ(Heard("SpeakThisNumberAlways\t10"), 1);
  EXPECT_EQ(Heard(PerhapsRequest("b737\\FuelOneOrBothTanksLow.wav", 66)), 0) << "10.9 % is above 10";
  EXPECT_EQ(Heard(PerhapsRequest("b737\\TaxiInstrumentsAdvice.wav", 63)), 0) << "not taxiing at the poll's start";
}

// Twenty-six seconds of flight time on a 172 is the earliest the advice is given (the 25 s row
// gets nothing); ground speed stays at the fixture's 5 kt unless a row changes it, and the advice
// comes at 3 kt but not at 2.
void Taxiing172At26(CheckTable& t) {
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
  t.now.ClockSecond = 26;
  t.aircraft.cessna172 = true;
}

TEST_F(Preflight, TaxiInstrumentAdvice) {
  // Each row names a case, edits the table's state, and lists the requests TaxiInstrumentAdvice is
  // expected to make for it.
  Run({
          {"Cessna 172 at 3 kt", [](CheckTable& t) { Taxiing172At26(t); t.now.GroundSpeed = 3; },
           {PerhapsRequest("c172\\TaxiInstrumentsAdvice.wav", 63)}},
          {"at 2 kt: nothing", [](CheckTable& t) { Taxiing172At26(t); t.now.GroundSpeed = 2; }, {}},
          {"at 25 s: nothing", [](CheckTable& t) { Taxiing172At26(t); t.now.ClockSecond = 25; }, {}},
          {"already given: nothing",
           [](CheckTable& t) {
             Taxiing172At26(t);
             Flight().session.TaxiAdviceGiven = True;
           },
           {}},
          {"a Cessna 152 that is also a 172 hears the 172's",
           [](CheckTable& t) {
             Taxiing172At26(t);
             // With both Cessna flags set, the 172's advice is the one expected.
             t.aircraft.cessna152 = true;
           },
           {PerhapsRequest("c172\\TaxiInstrumentsAdvice.wav", 63)}},
          {"Cessna 152",
           [](CheckTable& t) {
             Taxiing172At26(t);
             t.aircraft.cessna172 = false;
             t.aircraft.cessna152 = true;
           },
           {PerhapsRequest("c152\\TaxiInstrumentsAdvice.wav", 63)}},
          {"Boeing 737 that has flown: nothing",
           [](CheckTable& t) {
             Taxiing172At26(t);
             t.aircraft.cessna172 = false;
             t.aircraft.boeing737 = true;
             // Having been airborne in this session is what silences the Boeing row.
             Flight().session.HasBeenAirborne = True;
           },
           {}},
      },
      TaxiInstrumentAdvice);
}

// The light Cessnas from 16 s of flight time: a 152 in Cruise, engine running, door shut.
void Cessna152(CheckTable& t) {
  // The Landing rows read this poll as 60 s of flight time after a 10:00:00 start, with ZuluMinute
  // at 1: a mode begun at 49 is then 11 s old and gets the carb-heat reminder, while one begun at
  // 50 is 10 s old and does not.
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
  t.now.ZuluMinute = 1;
  t.aircraft.cessna152 = true;
  t.Cruise();
  // Applied to both snapshots, so the engine, ground and height show no change between polls; only
  // a row that edits one side creates a transition.
  t.Both([](SimSnapshot& s) {
    s.EngineCount = 1;
    s.EngineRunning1 = True;
    s.OnGround = 0;
    s.RadioAltitude = Ft(3000);
  });
}

void Cessna172OnGround(CheckTable& t) {
  // The 172 rows keep the 152's Cruise mode and running engine but put both snapshots on the
  // ground with the radio altitude at the default Currency; the right-tank row lifts both off
  // again.
  Cessna152(t);
  t.aircraft.cessna152 = false;
  t.aircraft.cessna172 = true;
  t.Both([](SimSnapshot& s) {
    s.OnGround = 1;
    s.RadioAltitude = Currency();
  });
}

TEST_F(Preflight, DoorAndCessnaSystems) {
  Run({
          {"door open taxiing at 1 kt: nothing",
           [](CheckTable& t) {
             Cessna152(t);
             t.SetMode(CheckTable::Mode(true, false, false, false));
             t.now.DoorOpen = True;
             // Taxiing with the door open, 1 kt stays silent and 2 kt gives the warning.
             t.now.GroundSpeed = 1;
           },
           {}},
          {"door open taxiing at 2 kt",
           [](CheckTable& t) {
             Cessna152(t);
             t.SetMode(CheckTable::Mode(true, false, false, false));
             t.now.DoorOpen = True;
             t.now.GroundSpeed = 2;
           },
           {PerhapsRequest("DoorIsOpenPanic.wav", 14)}},
          {"carb heat on, engine stopped in the air: nothing",
           [](CheckTable& t) {
             Cessna152(t);
             t.now.EngineAntiIce1 = True;
             // With carb heat on and the engine stopped, the reminder is expected only on the
             // ground; in the air, the 152's default, nothing is said.
             t.now.EngineRunning1 = False;
           },
           {}},
          {"carb heat on, engine stopped on the ground",
           [](CheckTable& t) {
             Cessna152(t);
             t.now.EngineAntiIce1 = True;
             t.now.EngineRunning1 = False;
             t.now.OnGround = 1;
           },
           {PerhapsRequest("c152\\CarbHeatOff.wav", 40, 60, 8)}},
          {"landing 11 s after the mode began, carb heat off",
           [](CheckTable& t) {
             Cessna152(t);
             t.Landing();
             Flight().mode.FlightModeStartTime = CCur(49);
           },
           {PerhapsRequest("c152\\CarbHeatOn.wav", 40, 60, 8)}},
          {"landing 10 s after the mode began: nothing",
           [](CheckTable& t) {
             Cessna152(t);
             t.Landing();
             Flight().mode.FlightModeStartTime = CCur(50);
           },
           {}},
          {"Cessna 152 engine started: oil pressure, primer count cleared",
           [](CheckTable& t) {
             Cessna152(t);
             // prev not running while now runs is the engine start the oil-pressure reminder keys
             // on.
             t.prev.EngineRunning1 = False;
             Flight().reminders.PrimerStrokes = CCur(3);
           },
           {PerhapsRequest("c152\\CheckOilPressure.wav", 57)}},
          {"Cessna 172 engine off on both tanks",
           [](CheckTable& t) {
             Cessna172OnGround(t);
             t.Both([](SimSnapshot& s) { s.EngineRunning1 = False; });
             t.now.FuelSelector = 1;
           },
           {PerhapsRequest("c172\\FuelSelectorOnGroundEngOff.wav", 55, 120)}},
          {"Cessna 172 running on the left tank, fuel pump on",
           [](CheckTable& t) {
             Cessna172OnGround(t);
             t.now.FuelSelector = 2;
             // Running on one tank with the pump on gives both the selector and the pump
             // reminders; the engine-start row below expects the pump reminder to stay silent on
             // the poll of the start.
             t.now.FuelPump1 = True;
           },
           {PerhapsRequest("c172\\FuelSelectorNotCruisingaAndNotBoth.wav", 56, 120, 8), PerhapsRequest("c172\\FuelPumpOff.wav", 58)}},
          {"Cessna 172 cruising on the right tank: nothing",
           [](CheckTable& t) {
             Cessna172OnGround(t);
             t.Both([](SimSnapshot& s) { s.OnGround = 0; });
             t.now.FuelSelector = 3;
           },
           {}},
          {"Cessna 172 engine just started with the pump on: oil pressure only",
           [](CheckTable& t) {
             Cessna172OnGround(t);
             t.prev.EngineRunning1 = False;
             t.now.FuelPump1 = True;
           },
           {PerhapsRequest("c172\\CheckOilPressure.wav", 57)}},
      },
      [](PollContext& p) {
        // Each row runs the door check and then the Cessna checks, and its expected list covers
        // requests from both.
        DoorCheck(p);
        CessnaChecks(p);
      });
}

TEST_F(Preflight, Cessna152StartClearsThePrimerCount) {
  Cessna152(*this);
  prev.EngineRunning1 = False;
  Flight().reminders.PrimerStrokes = CCur(3);
  CurrentSnapshot() = now;
  PollContext p = Context();
  CessnaChecks(p);
  // The table rows compare only sounds, so the reset of the primer count on the 152's engine start
  // to the default Currency is checked here on its own.
  EXPECT_EQ(Flight().reminders.PrimerStrokes, Currency());
}

}  // namespace
}  // namespace vantorra
