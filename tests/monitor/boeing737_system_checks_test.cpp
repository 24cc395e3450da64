// The Boeing 737's cockpit set-up checks at their edges: take-off flaps and weight, the rows that
// need FSX, the APU restarted too soon, the destination runway, the mixture writes when a fuel
// control lever opens, and the order of the systems advice between the rows.
#include "approach/flight_plan.h"
#include "check_cases.h"
#include "core/sim_clock.h"
#include "support/open_fake_link.h"
#include "support/queued_writes.h"

namespace vantorra {
namespace {

using testsupport::Boeing737Perhaps;
using testsupport::CheckTable;
using Boeing737Checks = CheckTable;


// A Boeing 737 with both flags in Cruise at 3000 ft, not on FSX, both engines running, every
// switch as the checks want it: nothing to say.
void Boeing(CheckTable& t) {
  // Tests Boeing737StartChecks and Boeing737SystemChecks, mostly through CheckTable::Run from the
  // Boeing baseline that leaves every row silent; Rolling, SwitchesWrong and Destination each
  // break a group of switches or set a flight-plan runway on top of it. ApuRestart polls twice in
  // one fixture to compare APU start times. MixtureWrites reads the queued sim writes through an
  // OpenFakeLink instead of the sound requests. The order test reads the instructor log to see
  // where the named systems advice falls among the sound rows.
  t.aircraft.boeing737 = t.aircraft.boeing737FlagA = t.aircraft.boeing737FlagB = true;
  // The FSX, shut-down and taxi-in switches start off, so each case turns on only the one it
  // tests.
  t.seams.instructor.runningFSX = t.seams.instructor.shutDownMode = t.seams.instructor.taxiingInMode = false;
  t.Cruise();
  t.Both([](SimSnapshot& s) {
    s.EngineCount = 2;
    s.EngineRunning1 = s.EngineRunning2 = True;
    s.BatteryMaster = 1;
    s.PitotHeat = True;
    // With Lights at 0x20 the FSX panel row is quiet; SwitchesWrong sets 0 and the FSX case then
    // expects PanelOn.
    s.Lights = 0x20;
    s.NoSmokingSign = s.SeatBeltsSign = True;
    s.HydraulicPressure1 = s.HydraulicPressure2 = 3000;
    s.AutoThrottleArm = 1;
    s.FlightDirector = 1;
    // Fuel valves at 1 on both polls mean no lever has just opened; MixtureWrites gets a write
    // only after setting a previous state to 0.
    s.FuelValve1State = s.FuelValve2State = 1;
  });
}

// Rolling at 5 kt before the first flight, engine 1 running.
void Rolling(CheckTable& t) {
  // On the ground at 5 kt with flaps 2000 is the quiet take-off baseline; the standing case drops
  // to 2 kt and loses the flaps advice.
  Boeing(t);
  t.Both([](SimSnapshot& s) {
    s.OnGround = 1;
    s.RadioAltitude = Currency();
    s.GroundSpeed = 5;
    s.FlapsAngle = 2000;
  });
}

// Flaps: 1239 is too little, 1240 through 3870 is quiet, 3871 is too much. Weight: 155500 is
// quiet, 156000 plays the take-off weight advice and 156001 the taxi weight advice, and each
// expected list holds one or the other, never both.
TEST_F(Boeing737Checks, StartFlapsAndWeight) {
  Run({
          {"flaps 1239", [](CheckTable& t) { Rolling(t); t.now.FlapsAngle = 1239; },
           {Boeing737Perhaps("TakeOffFlapsTooLittle.wav", 89, 30, 16)}},
          {"flaps 1240: enough", [](CheckTable& t) { Rolling(t); t.now.FlapsAngle = 1240; }, {}},
          {"flaps 3870: not too much", [](CheckTable& t) { Rolling(t); t.now.FlapsAngle = 3870; }, {}},
          {"flaps 3871", [](CheckTable& t) { Rolling(t); t.now.FlapsAngle = 3871; },
           {Boeing737Perhaps("TakeOffFlapsTooMuch.wav", 63, 30, 16)}},
          {"flaps 1239 standing: nothing",
           [](CheckTable& t) {
             Rolling(t);
             t.now.FlapsAngle = 1239;
             t.now.GroundSpeed = 2;
           },
           {}},
          {"156000 lb: the take-off weight", [](CheckTable& t) { Rolling(t); t.now.GrossWeight = 156000; },
           {Boeing737Perhaps("WeightExceedsMTOW.wav", 33, 120, 16)}},
          {"156001 lb: the taxi weight", [](CheckTable& t) { Rolling(t); t.now.GrossWeight = 156001; },
           {Boeing737Perhaps("WeightExceedsMaxTaxi.wav", 31, 120, 16)}},
          {"155500 lb: nothing", [](CheckTable& t) { Rolling(t); t.now.GrossWeight = 155500; }, {}},
          {"both starters turned: two ids",
           [](CheckTable& t) {
             Rolling(t);
             // Both magneto values set on one poll expect two CheckOilPressure requests that
             // differ only in id, 57 and 53.
             t.now.Magnetos1 = t.now.Magnetos2 = 1;
           },
           {Boeing737Perhaps("CheckOilPressure.wav", 57), Boeing737Perhaps("CheckOilPressure.wav", 53)}},
          {"not a Boeing 737: nothing",
           [](CheckTable& t) {
             Rolling(t);
             t.aircraft.boeing737 = false;
             // Flaps 0 is below 1239 and would give TooLittle for a 737; with the type flag
             // cleared nothing plays.
             t.now.FlapsAngle = 0;
           },
           {}},
      },
      Boeing737StartChecks);
}

// The switches the FSX rows watch, all wrong.
void SwitchesWrong(CheckTable& t) {
  Boeing(t);
  // Lights 0, both signs off and the first hydraulic pressure at 0 each trip a row that checks
  // only on FSX.
  t.now.Lights = 0;
  t.now.NoSmokingSign = t.now.SeatBeltsSign = False;
  t.now.HydraulicPressure1 = 0;
}

TEST_F(Boeing737Checks, SystemRows) {
  // Boeing and SwitchesWrong are passed as set functions directly, since their signature matches
  // CheckCase::set.
  Run({
          {"quiet", Boeing, {}},
          {"non-FSX: the FSX rows are off", SwitchesWrong, {}},
          {"FSX",
           [](CheckTable& t) {
             SwitchesWrong(t);
             // The same wrong switches with runningFSX set give four requests in row order: panel,
             // hydraulics, no smoking, seat belts.
             t.seams.instructor.runningFSX = true;
           },
           {Boeing737Perhaps("PanelOn.wav", 56), Boeing737Perhaps("HydraulicPumpsOn.wav", 37), Boeing737Perhaps("NoSmokingOn.wav", 87),
            Boeing737Perhaps("SeatbeltsOn.wav", 92)}},
          {"climbing through 10000 ft on FSX",
           [](CheckTable& t) {
             Boeing(t);
             t.seams.instructor.runningFSX = true;
             // Altitude moving from 9999 to 10000 plays SeatbeltsAsRequired.
             t.prev.Altitude = 9999;
             t.now.Altitude = 10000;
           },
           {Boeing737Perhaps("SeatbeltsAsRequired.wav", 93)}},
          {"parked after the flight on FSX",
           [](CheckTable& t) {
             Boeing(t);
             t.seams.instructor.runningFSX = true;
             t.seams.instructor.shutDownMode = t.seams.instructor.taxiingInMode = true;
             // Shut-down and taxi-in modes with the first Mode flag, engines off and parked, give
             // six shut-down reminders in the order listed.
             t.SetMode(CheckTable::Mode(true, false, false, false));
             t.Both([](SimSnapshot& s) {
               s.OnGround = 1;
               s.GroundSpeed = 0;
               s.RadioAltitude = Currency();
               s.EngineRunning1 = s.EngineRunning2 = False;
               s.SeatBeltsSign = False;
             });
           },
           {Boeing737Perhaps("PitotOff.wav", 92), Boeing737Perhaps("PanelOff.wav", 57), Boeing737Perhaps("HydraulicPumpsOff.wav", 31),
            Boeing737Perhaps("AutoThrottleOff.wav", 26), Boeing737Perhaps("FDOff.wav", 21), Boeing737Perhaps("FuelControlLeversOff.wav", 50)}},
          {"parked after the flight, seat belts on",
           [](CheckTable& t) {
             Boeing(t);
             t.seams.instructor.runningFSX = true;
             t.seams.instructor.shutDownMode = true;
             // With only shutDownMode set and the valves and hydraulics at 0, the expected list
             // holds SeatbeltsOff alone.
             t.Both([](SimSnapshot& s) { s.FuelValve1State = s.FuelValve2State = 0; s.HydraulicPressure1 = s.HydraulicPressure2 = 0; });
           },
           {Boeing737Perhaps("SeatbeltsOff.wav", 91)}},
          {"autothrottle off below 50 ft landing",
           [](CheckTable& t) {
             Boeing(t);
             t.Landing();
             // In Landing, 49 ft plays AutoThrottleOff, while at 50 ft with the arm switch at 0
             // the row asks for AutoThrottleOn instead.
             t.now.RadioAltitude = Ft(49);
           },
           {Boeing737Perhaps("AutoThrottleOff.wav", 26)}},
          {"autothrottle not armed at 50 ft landing",
           [](CheckTable& t) {
             Boeing(t);
             t.Landing();
             t.now.RadioAltitude = Ft(50);
             t.now.AutoThrottleArm = 0;
           },
           {Boeing737Perhaps("AutoThrottleOn.wav", 26, 120, 16)}},
          {"over 41000 ft, pitot heat off",
           [](CheckTable& t) {
             Boeing(t);
             // 41001 ft indicated plays MaxAlt ahead of PitotOn, both from one poll.
             t.now.IndicatedAltitude = 41001;
             t.now.PitotHeat = False;
           },
           {Boeing737Perhaps("MaxAlt.wav", 34, 120), Boeing737Perhaps("PitotOn.wav", 91)}},
          {"in the air: brake set, 251 kt below 9800 ft, speed brake up at 979 ft",
           [](CheckTable& t) {
             Boeing(t);
             // At 979 ft, 251 kt and spoiler 12001 trip three rows at once; the next case, spoiler
             // 12000 at 321 kt and 20000 ft, stays quiet.
             t.now.RadioAltitude = Ft(979);
             t.now.ParkingBrake = True;
             t.now.IndicatedAirspeed = 251;
             t.now.SpoilerPosition = 12001;
           },
           {Boeing737Perhaps("ParkingBrakesOff.wav", 81), Boeing737Perhaps("IASOver250Below10000MSL.wav", 87),
            Boeing737Perhaps("SpeedBrakeUpBelow1000.wav", 77)}},
          {"speed brake 12000 at 321 kt: nothing",
           [](CheckTable& t) {
             Boeing(t);
             t.now.Altitude = 20000;
             t.now.IndicatedAirspeed = 321;
             t.now.SpoilerPosition = 12000;
           },
           {}},
      },
      Boeing737SystemChecks);
}

// A destination runway 100 ft wide and 5000 ft long of the given surface, flown over at
// 2001 ft at the given poll count.
void Destination(CheckTable& t, const char* surface, Long pollCount) {
  // Each case gets exactly one runway warning, chosen by the poll count: 137 gives width, 117
  // gives length, 147 gives surface.
  Boeing(t);
  approach::RunwayEntry& runway = t.flightPlan.LandingRunway;
  runway.Name = "09";
  runway.Width = 100;
  runway.Length = 5000;
  runway.SurfaceType = surface;
  // 2001 ft sits just above the edge; the case that sets 2000 gets nothing.
  t.now.RadioAltitude = Ft(2001);
  t.pollCount = pollCount;
}

// An empty surface and GRASS count as not hard, while ' bituminus ' with its spaces counts as
// hard.
TEST_F(Boeing737Checks, DestinationRunway) {
  Run({
          {"narrow at poll 137", [](CheckTable& t) { Destination(t, "CONCRETE", 137); },
           {Boeing737Perhaps("FPWarningRunwayWidth.wav", 29, 30, 8)}},
          {"short at poll 117", [](CheckTable& t) { Destination(t, "CONCRETE", 117); },
           {Boeing737Perhaps("FPWarningRunwayLength.wav", 41, 30, 8)}},
          {"empty surface is not hard", [](CheckTable& t) { Destination(t, "", 147); },
           {Boeing737Perhaps("FPWarningRunwaySurfaceType.wav", 39, 30, 8)}},
          {"grass is not hard", [](CheckTable& t) { Destination(t, "GRASS", 147); },
           {Boeing737Perhaps("FPWarningRunwaySurfaceType.wav", 39, 30, 8)}},
          {"' bituminus ' is hard", [](CheckTable& t) { Destination(t, " bituminus ", 147); }, {}},
          {"at 2000 ft: nothing",
           [](CheckTable& t) {
             Destination(t, "", 147);
             t.now.RadioAltitude = Ft(2000);
           },
           {}},
          {"taxiing throughout",
           [](CheckTable& t) {
             Destination(t, "", 147);
             t.now.RadioAltitude = Ft(0);
             // Taxiing at radio altitude 0 with the first Mode flag still gives the surface
             // warning, alongside AutoThrottleOff.
             t.SetMode(CheckTable::Mode(true, false, false, false));
           },
           {Boeing737Perhaps("AutoThrottleOff.wav", 26), Boeing737Perhaps("FPWarningRunwaySurfaceType.wav", 39, 30, 8)}},
          {"no runway: nothing",
           [](CheckTable& t) {
             Destination(t, "", 147);
             // A name of spaces only counts as no runway, so no runway row plays.
             t.flightPlan.LandingRunway.Name = "  ";
           },
           {}},
      },
      Boeing737SystemChecks);
}

// The APU started at flight time `first`, stopped, and started again at `again`.
class ApuRestart : public CheckTable {
 protected:
  // Splits a second count into minute and second, as 79 becomes minute 1 second 19, makes the
  // starter go from False to True between polls, and runs the system checks once outside Run.
  void StartApuAt(Long seconds) {
    now.ZuluMinute = static_cast<Integer>(seconds / 60);
    now.ClockSecond = static_cast<Integer>(seconds % 60);
    now.ApuStarter = True;
    prev.ApuStarter = False;
    // The current snapshot is stored before the context is built, as Run does.
    CurrentSnapshot() = now;
    PollContext p = Context();
    Boeing737SystemChecks(p);
  }
};

// With the first start at 20 s, a second start at 25 or 26 gives nothing, 27 through 79 asks, and
// 80 or 81 gives nothing; APUShutdownTime ends equal to the second start time in every case.
TEST_F(ApuRestart, AskedOnlyBetweenSixAndSixtySecondsAfterTheLastStart) {
  struct Case {
    Long again;
    bool asked;
  };
  for (const Case c : {Case{20 + 5, false}, Case{20 + 6, false}, Case{20 + 7, true}, Case{20 + 30, true},
                       Case{20 + 59, true}, Case{20 + 60, false}, Case{20 + 61, false}}) {
    SCOPED_TRACE(c.again);
    // Each case resets the fixture by hand because it polls twice and does not go through Run.
    CheckTable::TearDown();
    CheckTable::SetUp();
    Boeing(*this);
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
    StartApuAt(20);
    EXPECT_TRUE(Sounds().empty()) << "the first start";
    StartApuAt(c.again);
    EXPECT_EQ(Sounds(), c.asked ? std::vector<std::string>{Boeing737Perhaps("APURestartTooSoon.wav", 39, 15)}
                                : std::vector<std::string>{});
    EXPECT_EQ(Flight().reminders.APUShutdownTime, CCur(c.again));
  }
}

// The systems advice stands between the panel rows and the cockpit rows, the anti-ice last.
TEST_F(Boeing737Checks, SystemsAdviceKeepsItsPlaceBetweenTheRows) {
  // The expected list mixes sound requests and named advice calls, all in seams.log.events in call
  // order, since SetUp turns on LogEveryCall.
  SwitchesWrong(*this);
  seams.instructor.runningFSX = true;
  // Pitot heat off adds PitotOn, which the expected order puts first, ahead of the panel row.
  now.PitotHeat = False;
  CurrentSnapshot() = now;
  PollContext p = Context();
  Boeing737SystemChecks(p);
  std::vector<std::string> order;
  for (const auto& e : seams.log.events) order.push_back(e.detail);
  EXPECT_EQ(order, (std::vector<std::string>{Boeing737Perhaps("PitotOn.wav", 91), Boeing737Perhaps("PanelOn.wav", 56),
                                             "EnginegeneratorSwitches", "CheckPumpsAndCrossfeed", "CheckAutoBrakes",
                                             Boeing737Perhaps("HydraulicPumpsOn.wav", 37), Boeing737Perhaps("NoSmokingOn.wav", 87),
                                             Boeing737Perhaps("SeatbeltsOn.wav", 92), "CheckAntiIce"}));
}

// A fuel control lever opened on FSX: that engine's mixture high byte set to 64 through the
// one-byte write path.
class MixtureWrites : public CheckTable {
 protected:
  // Runs Boeing first, which puts both valves back to 1 on both polls, so a closed lever from one
  // call does not carry into the next. A 0 in prev with 1 in now opens that lever for this single
  // poll.
  std::vector<std::string> WritesAfter(bool fsx, bool engine1, bool engine2) {
    testsupport::OpenFakeLink link;
    Boeing(*this);
    seams.instructor.runningFSX = fsx;
    if (engine1) prev.FuelValve1State = 0;
    if (engine2) prev.FuelValve2State = 0;
    CurrentSnapshot() = now;
    PollContext p = Context();
    Boeing737SystemChecks(p);
    return testsupport::WriteList(testsupport::QueuedWrites());
  }
};

TEST_F(MixtureWrites, OpeningAFuelControlLeverSetsItsMixtureFullRich) {
  // Each write is listed as offset:value; engine 1 goes to 0891 and engine 2 to 0929, each with
  // 64, and both levers together give both writes in that order.
  EXPECT_EQ(WritesAfter(true, true, false), std::vector<std::string>{"0891:64"});
  EXPECT_EQ(WritesAfter(true, false, true), std::vector<std::string>{"0929:64"});
  EXPECT_EQ(WritesAfter(true, true, true), (std::vector<std::string>{"0891:64", "0929:64"}));
  EXPECT_TRUE(WritesAfter(false, true, true).empty()) << "not FSX";
  // No writes are expected off FSX or when no lever changes between polls.
  EXPECT_TRUE(WritesAfter(true, false, false).empty()) << "levers open before";
}

}  // namespace
}  // namespace vantorra
