// The Cessnas' coaching: the cockpit at the key's start position, engine and fuel, the climb and
// landing lessons, and the teaching tips.
#include "instructor/instructor_cases.h"

namespace vantorra::testsupport {
namespace {

// Runs the instructor's Cessna procedures over tables of cases. Each case has a name, a step that
// edits the previous and current snapshots or the aircraft kind, and the sound requests expected,
// in order. The fixture starts from a 172 on the ground with both snapshots alike and every start
// item set right. So a case changes only the one thing it is about, and the procedure sees just
// that change between polls. The ByInstructor aliases bind each procedure of the program's
// instructor as a poll step for Run.
constexpr auto AdviseFlightCessna = ByInstructor<&instructor::Instructor::AdviseFlightCessna>;
constexpr auto AdviseStartUpCessna = ByInstructor<&instructor::Instructor::AdviseStartUpCessna>;
constexpr auto CheckEngineAndFuelCessna = ByInstructor<&instructor::Instructor::CheckEngineAndFuelCessna>;
constexpr auto TeachingTips = ByInstructor<&instructor::Instructor::TeachingTips>;

// Both snapshots get the same values, so no transition exists until a case makes one.
class CessnaAdvice : public CheckTable {
 public:
  // A Cessna 172 on the ground, everything set for the start, the key at both magnetos.
  void SetUp() override {
    CheckTable::SetUp();
    aircraft.cessna172 = true;
    now = prev = OnTheGround();
    Both([](SimSnapshot& s) {
      s.EngineCount = 1;
      s.ParkingBrake = True;
      s.FuelValve1Open = True;
      s.BatteryMaster = 1;
      // 3000 is inside the start range: the case that leaves the throttle at 3000 is silent, while
      // 6001 draws the throttle call.
      s.Throttle1 = 3000;
      s.FuelPump1 = True;
      s.GeneratorSwitch1 = True;
      s.AvionicsMaster = True;
      s.Magnetos1 = 3;
      s.TankLeftMainPercent = s.TankRightMainPercent = 80;
    });
  }
};

// Only now moves to 4 while prev stays at the fixture's 3, which is the turn to start that
// AdviseStartUpCessna reacts to. With prev at 4 too, as in the held-key case, nothing is said.
void KeyToStart(CheckTable& t) { t.now.Magnetos1 = 4; }
// Sets four start items wrong at the key turn but leaves the fuel valve open, so a case can add
// the valve and check where it lands in the order.
void AllFaults(CheckTable& t) {
  KeyToStart(t);
  t.now.ParkingBrake = False;
  t.now.BatteryMaster = 0;
  t.now.Throttle1 = 0;
  t.now.FuelPump1 = False;
}

TEST_F(CessnaAdvice, KeyToStartNamesTheFaultsInTableOrder) {
  // The calls follow a fixed order (brake, fuel valve, battery, throttle, pump), not the order in
  // which the step set the faults.
  Run({
          {"four faults",
           AllFaults,
           {Perhaps("c172\\ParkingBrakeOn.wav", 66, 30, 8), Perhaps("c172\\MasterBatteryOn.wav", 63, 30, 8),
            Perhaps("c172\\ThrottleStartPosition.wav", 90, 30, 8), Perhaps("c172\\FuelPumpOn.wav", 64, 30, 8)}},
          {"five faults: the fuel valve second",
           [](CheckTable& t) {
             AllFaults(t);
             t.now.FuelValve1Open = False;
           },
           {Perhaps("c172\\ParkingBrakeOn.wav", 66, 30, 8), Perhaps("c172\\EngineFuelValve1On.wav", 65, 30, 8),
            Perhaps("c172\\MasterBatteryOn.wav", 63, 30, 8), Perhaps("c172\\ThrottleStartPosition.wav", 90, 30, 8),
            Perhaps("c172\\FuelPumpOn.wav", 64, 30, 8)}},
          {"the key held at start", [](CheckTable& t) {
             AllFaults(t);
             t.prev.Magnetos1 = 4;
           },
           {}},
          {"throttle at 3000", KeyToStart, {}},
          {"throttle at 6001",
           [](CheckTable& t) {
             KeyToStart(t);
             t.now.Throttle1 = 6001;
           },
           {Perhaps("c172\\ThrottleStartPosition.wav", 90, 30, 8)}},
          {"Cessna 152: no fuel valve or pump",
           [](CheckTable& t) {
             AllFaults(t);
             t.now.FuelValve1Open = False;
             // Clearing the kind first drops the fixture's 172 flag. The 152 then gets its own
             // folder and no valve or pump calls, even with the valve closed.
             t.aircraft = {};
             t.aircraft.cessna152 = true;
           },
           {Perhaps("c152\\ParkingBrakeOn.wav", 66, 30, 8), Perhaps("c152\\MasterBatteryOn.wav", 63, 30, 8),
            Perhaps("c152\\ThrottleStartPosition.wav", 90, 30, 8)}},
          {"another aircraft",
           [](CheckTable& t) {
             AllFaults(t);
             // With no Cessna flag set, the procedure stays silent despite every fault.
             t.aircraft = {};
           },
           {}},
      },
      AdviseStartUpCessna);
}

TEST_F(CessnaAdvice, EngineElectricsAndFuel) {
  Run({
          {"Cessna 152, avionics off with the engine running: the 172's file",
           [](CheckTable& t) {
             t.aircraft = {};
             t.aircraft.cessna152 = true;
             // The 152 still gets the avionics file from the c172 folder, while its battery-on
             // total below uses c152 files.
             t.now.EngineRunning1 = True;
             t.now.AvionicsMaster = False;
           },
           {Perhaps("c172\\AvionicsMasterSwitchOn.wav", 65, 60, 8)}},
          {"battery on with tanks at 60 and 40: 50 said, tanks low",
           [](CheckTable& t) {
             // Both snapshots change, so the tanks themselves are no news. The battery edge set
             // next triggers the total, spoken as 50 (halfway between 60 and 40), followed by the
             // low-tank call.
             t.Both([](SimSnapshot& s) {
               s.TankLeftMainPercent = 60;
               s.TankRightMainPercent = 40;
             });
             t.prev.BatteryMaster = 0;
           },
           {Always("c172\\FuelOurTotalIsPercent.WAV"), Number(50), Always("c172\\Percent.WAV"),
            Perhaps("c172\\FuelOneOrBothTanksLow.wav", 66, 30, 8)}},
          {"Cessna 152, battery on: its own fuel files",
           [](CheckTable& t) {
             t.aircraft = {};
             t.aircraft.cessna152 = true;
             t.prev.BatteryMaster = 0;
           },
           {Always("c152\\FuelOurTotalIsPercent.WAV"), Number(80), Always("c152\\Percent.WAV")}},
          {"fire breaks out, fuel valve open",
           [](CheckTable& t) { t.now.EngineFire1 = True; },
           {Perhaps("c172\\EngineOnFire1.wav", 64, 60, 8), Perhaps("c172\\EngineFuelValve1Off.wav", 63, 30, 8)}},
          {"generator off with the engine running",
           [](CheckTable& t) {
             t.now.EngineRunning1 = True;
             t.now.GeneratorSwitch1 = False;
           },
           {Perhaps("c172\\Enginegeneratorswitch.wav", 51, 60, 8)}},
          {"Cessna 152 tanks falling below 51 %: the 172's call-out",
           [](CheckTable& t) {
             t.aircraft = {};
             t.aircraft.cessna152 = true;
             // Both tanks fall from 51 to 50.5, so the total crosses below 51. It is spoken as 50,
             // with files from the c172 folder even on the 152.
             t.prev.TankLeftMainPercent = t.prev.TankRightMainPercent = 51;
             t.now.TankLeftMainPercent = t.now.TankRightMainPercent = 50.5;
           },
           {Always("c172\\FuelOurTotalIsPercent.WAV"), Number(50), Always("c172\\Percent.WAV")}},
      },
      CheckEngineAndFuelCessna);
}

// Climbing (or descending) from `from` ft to `to` ft of radio altitude, altitude alike.
void Climb(CheckTable& t, long long from, long long to) {
  CheckTable::At(t.prev, from);
  CheckTable::At(t.now, to);
}

TEST_F(CessnaAdvice, LessonsInTheirBands) {
  Run({
          {"climbing through 150 ft: Vx",
           [](CheckTable& t) {
             t.TakeOff();
             // 146 to 150 rises 4 ft and gives Vx. The next case, 147 to 150, rises exactly 3 ft
             // and is silent, so the climb must exceed 3 ft in one poll.
             Climb(t, 146, 150);
           },
           {Perhaps("c172\\vx.wav", 35, 60, 4)}},
          {"climbing exactly 3 ft: nothing",
           [](CheckTable& t) {
             t.TakeOff();
             Climb(t, 147, 150);
           },
           {}},
          {"at 100 ft: neither band",
           [](CheckTable& t) {
             t.TakeOff();
             Climb(t, 90, 100);
           },
           {}},
          {"descending through 999 ft, autopilot on",
           [](CheckTable& t) {
             t.Landing();
             // 999 is below 1000 with the autopilot on, so the autopilot is asked off. Ending at
             // exactly 1000 is silent, so this band starts strictly below 1000.
             Climb(t, 1010, 999);
             t.now.AutopilotMaster = True;
           },
           {Perhaps("c172\\APOff.wav", 55, 60, 4)}},
          {"descending at exactly 1000 ft, autopilot on",
           [](CheckTable& t) {
             t.Landing();
             Climb(t, 1010, 1000);
             t.now.AutopilotMaster = True;
           },
           {}},
          {"descending through 270 ft, autopilot on",
           [](CheckTable& t) {
             t.Landing();
             // At 270 ft the autopilot and flare lessons both come, the autopilot first.
             Climb(t, 280, 270);
             t.now.AutopilotMaster = True;
           },
           {Perhaps("c172\\APOff.wav", 55, 60, 4), Perhaps("c172\\FlareAdvice.wav", 37, 60, 4)}},
          {"Cessna 152 descending through 270 ft, autopilot on: no autopilot lesson",
           [](CheckTable& t) {
             t.aircraft = {};
             // The 152 gets the flare from its own folder and no autopilot lesson.
             t.aircraft.cessna152 = true;
             t.Landing();
             Climb(t, 280, 270);
             t.now.AutopilotMaster = True;
           },
           {Perhaps("c152\\FlareAdvice.wav", 37, 60, 4)}},
      },
      AdviseFlightCessna);
}

TEST_F(CessnaAdvice, TipsAtTheirPollCounts) {
  // Tips hang on exact poll counts: 180 and 900 each have one, and 181 has none.
  Run({
          {"poll 180", [](CheckTable& t) { t.pollCount = 180; }, {SoundRoot("TeachPauseKeys.wav")}},
          {"poll 900", [](CheckTable& t) { t.pollCount = 900; }, {SoundRoot("TeachBriefingUse.wav")}},
          {"poll 181", [](CheckTable& t) { t.pollCount = 181; }, {}},
          {"poll 180 landing below 1000 ft: never said",
           [](CheckTable& t) {
             t.pollCount = 180;
             t.Landing();
             // Landing at 999 ft holds the tip back. At 1000 ft it is said, so only heights
             // strictly below 1000 silence it.
             At(t.now, 999);
           },
           {}},
          {"poll 180 landing at 1000 ft",
           [](CheckTable& t) {
             t.pollCount = 180;
             t.Landing();
             At(t.now, 1000);
           },
           {SoundRoot("TeachPauseKeys.wav")}},
      },
      TeachingTips);
}

}  // namespace
}  // namespace vantorra::testsupport
