// The Boeing 737's systems advice: the first-match fuel cases, the autobrake, the anti-ice
// temperatures rounded half to even.
#include "instructor/boeing737_systems.h"

#include "instructor/instructor_cases.h"

namespace vantorra::testsupport {
namespace {

// Each check is an Instructor member wrapped by ByInstructor, so Run can call it on the table's
// state after a row's setup.
constexpr auto CheckAntiIce = ByInstructor<&instructor::Instructor::CheckAntiIce>;
constexpr auto CheckAutoBrakes = ByInstructor<&instructor::Instructor::CheckAutoBrakes>;
constexpr auto CheckPumpsAndCrossfeed = ByInstructor<&instructor::Instructor::CheckPumpsAndCrossfeed>;

// Sets the main tank weights in lb, both pumps and cross-feed, in the current snapshot only.
void Tanks(CheckTable& t, double left, double right, bool leftPump, bool rightPump, bool crossfeed) {
  t.now.TankLeftMainWeight = left;
  t.now.TankRightMainWeight = right;
  t.now.FuelPump1 = ToBoolean(leftPump);
  t.now.FuelPump2 = ToBoolean(rightPump);
  t.now.Crossfeed = ToBoolean(crossfeed);
}

// On the ground at zero radio altitude, rolling at the given ground speed.
void OnGroundAt(CheckTable& t, Long knots) {
  t.now.OnGround = 1;
  t.now.RadioAltitude = Ft(0);
  t.now.GroundSpeed = knots;
}

class Boeing737Systems : public CheckTable {
 public:
  // The identified Boeing on FSX, battery on, both engines running.
  void SetUp() override {
    // The base setup runs first so the table's state exists before it is changed.
    CheckTable::SetUp();
    aircraft.boeing737 = aircraft.boeing737FlagA = aircraft.boeing737FlagB = true;
    seams.instructor.runningFSX = true;
    // The lambda, applied through Both, also sets autobrake 1, 5000 lb in each main tank, both
    // pumps on, wing and engine 1 anti-ice on, and 5 degrees total and outside air temperature.
    Both([](SimSnapshot& s) {
      s.BatteryMaster = 1;
      s.EngineCount = 2;
      s.EngineRunning1 = s.EngineRunning2 = True;
      s.AutoBrakeSetting = 1;
      s.TankLeftMainWeight = s.TankRightMainWeight = 5000;
      s.FuelPump1 = s.FuelPump2 = True;
      s.WingAntiIce = True;
      s.EngineAntiIce1 = True;
      s.TotalAirTemperature = s.OutsideAirTemperature = 5;
    });
  }
};

// The rows fix the order of the fuel cases. 1900 against 3000 lb (1100 apart) is right heavy, and
// advice is given unless the correcting set-up (left pump off, right on, cross-feed open) is
// already in place. 1 lb counts as empty and 2 lb does not. Within 1000 lb (2100 against 3000)
// with both pumps on, an open cross-feed is told off with id 86 and a shut one ends the search
// silently. Battery off or not FSX gives nothing.
TEST_F(Boeing737Systems, FuelCasesTakeTheFirstThatHolds) {
  Run({
          {"right heavy, being corrected: nothing more",
           [](CheckTable& t) { Tanks(t, 1900, 3000, false, true, true); }, {}},
          {"right heavy, pumps both on", [](CheckTable& t) { Tanks(t, 1900, 3000, true, true, true); },
           {Perhaps("b737\\FuelPumpLeftOffRightOnCrossOpen.wav", 64, 30, 4)}},
          {"left empty, right not: right heavy",
           [](CheckTable& t) { Tanks(t, 1, 500, true, true, false); },
           {Perhaps("b737\\FuelPumpLeftOffRightOnCrossOpen.wav", 64, 30, 4)}},
          {"left heavy", [](CheckTable& t) { Tanks(t, 3100, 2000, true, true, false); },
           {Perhaps("b737\\FuelPumpLeftOnRightOffCrossOpen.wav", 64, 30, 4)}},
          {"within 1000 lb, both pumps on, cross-feed open",
           [](CheckTable& t) { Tanks(t, 2100, 3000, true, true, true); },
           {Perhaps("b737\\CrossfeedOff.wav", 86, 30, 4)}},
          {"both pumps on, cross-feed shut: the case ends the search",
           [](CheckTable& t) { Tanks(t, 2100, 3000, true, true, false); }, {}},
          {"both tanks empty: pump and cross-feed, a separate id",
           [](CheckTable& t) { Tanks(t, 1, 1, false, true, true); },
           {Perhaps("b737\\FuelPumpOff.wav", 64, 30, 4), Perhaps("b737\\CrossfeedOff.wav", 79, 30, 4)}},
          {"tanks at 2 lb are not empty", [](CheckTable& t) { Tanks(t, 2, 2, false, false, false); },
           {Perhaps("b737\\FuelPumpOn.wav", 64, 30, 4)}},
          {"one pump off", [](CheckTable& t) { Tanks(t, 4000, 4000, false, true, false); },
           {Perhaps("b737\\FuelPumpOn.wav", 64, 30, 4)}},
          {"battery off: nothing",
           [](CheckTable& t) {
             Tanks(t, 1, 1, true, true, true);
             t.now.BatteryMaster = 0;
           },
           {}},
          {"not FSX: nothing",
           [](CheckTable& t) {
             Tanks(t, 1, 1, true, true, true);
             t.seams.instructor.runningFSX = false;
           },
           {}},
      },
      CheckPumpsAndCrossfeed);
}

// Parked after a flight with the brake set, the 1 against 3000 lb imbalance brings no advice; only
// the pump and cross-feed advice comes, the cross-feed with id 86 rather than the 79 used for
// empty tanks.
TEST_F(Boeing737Systems, ParkedAfterTheFlightOnlyPumpsAndCrossfeed) {
  Run({{"shut-down: pump off, cross-feed off with id 86",
        [](CheckTable& t) {
          Tanks(t, 1, 3000, true, false, true);
          t.Both([](SimSnapshot& s) { s.ParkingBrake = True; });
          t.SetMode(Mode(true, false, false, false));
          Flight().session.HasBeenAirborne = True;
        },
        {Perhaps("b737\\FuelPumpOff.wav", 64, 30, 4), Perhaps("b737\\CrossfeedOff.wav", 86, 30, 4)}}},
      CheckPumpsAndCrossfeed);
}

// The rows cover each phase. Landing at 1500 ft asks for the autobrake to be set (id 27), while
// 2000 ft lies outside the band. Setting 3 on the take-off roll at 79 kt is not RTO. Any setting
// in the cruise is told off. After landing, 30 kt and 5 kt both give AutoBrakeOffShort with
// different timing. An unidentified aircraft gives nothing.
TEST_F(Boeing737Systems, AutobrakeForEachPhase) {
  Run({
          {"RTO in the landing descent at 1500 ft",
           [](CheckTable& t) {
             t.Landing();
             At(t.now, 1500);
             t.now.AutoBrakeSetting = 0;
           },
           {Perhaps("b737\\AutoBrakeSet.wav", 27, 60, 4)}},
          {"landing at 2000 ft: outside the band",
           [](CheckTable& t) {
             t.Landing();
             At(t.now, 2000);
             t.now.AutoBrakeSetting = 0;
           },
           {}},
          {"3 on the take-off roll below 80 kt",
           [](CheckTable& t) {
             t.TakeOff();
             OnGroundAt(t, 79);
             t.now.AutoBrakeSetting = 3;
           },
           {Perhaps("b737\\AutoBrakeNotRTO.wav", 74, 30, 16)}},
          {"set in the cruise above 2000 ft",
           [](CheckTable& t) {
             t.Cruise();
             t.now.AutoBrakeSetting = 2;
           },
           {Perhaps("b737\\AutoBrakeOff.wav", 57, 60, 4)}},
          {"after landing at 30 kt",
           [](CheckTable& t) {
             Flight().session.HasBeenAirborne = True;
             OnGroundAt(t, 30);
             t.now.AutoBrakeSetting = 2;
           },
           {Perhaps("b737\\AutoBrakeOffShort.wav", 43, 15, 8)}},
          {"after landing below 6 kt",
           [](CheckTable& t) {
             Flight().session.HasBeenAirborne = True;
             OnGroundAt(t, 5);
             t.now.AutoBrakeSetting = 0;
           },
           {Perhaps("b737\\AutoBrakeOffShort.wav", 43, 30, 4)}},
          {"not the identified Boeing: nothing",
           [](CheckTable& t) {
             t.aircraft.boeing737 = false;
             t.Cruise();
             t.now.AutoBrakeSetting = 2;
           },
           {}},
      },
      CheckAutoBrakes);
}

// Rounded half to even, 10.5 becomes 10 and asks for engine anti-ice, 11.5 becomes 12 and asks for
// both off, and 11.0 brings no engine advice. On the ground the outside air temperature is used,
// and a 4 kt take-off roll withholds the engine part. The wing advice needs FSX and is given
// neither in the take-off nor with no engine running.
TEST_F(Boeing737Systems, AntiIceTemperaturesRoundHalfToEven) {
  Run({
          {"TAT 10.5 counts as 10: engine anti-ice wanted on",
           [](CheckTable& t) {
             t.now.TotalAirTemperature = 10.5;
             t.now.EngineAntiIce1 = False;
           },
           {Perhaps("b737\\EngineAntiIceOn.wav", 38, 30, 8)}},
          {"TAT 11.5 counts as 12: warm, both off",
           [](CheckTable& t) { t.now.TotalAirTemperature = 11.5; },
           {Perhaps("b737\\WingAntiIceAirOff.wav", 36, 30, 24), Perhaps("b737\\EngineAntiIceWarmOff.wav", 33, 30, 24)}},
          {"TAT 11.0: no engine advice", [](CheckTable& t) { t.now.TotalAirTemperature = 11.0; }, {}},
          {"cold with no engine running",
           [](CheckTable& t) { t.now.EngineRunning1 = t.now.EngineRunning2 = False; },
           {Perhaps("b737\\EngineAntiIceNotRunningOff.wav", 38, 30, 8)}},
          {"cold, wing off, not FSX: the engine only",
           [](CheckTable& t) {
             t.seams.instructor.runningFSX = false;
             t.now.WingAntiIce = False;
             t.now.EngineAntiIce1 = False;
           },
           {Perhaps("b737\\EngineAntiIceOn.wav", 38, 30, 8)}},
          {"in the take-off at 1500 ft: no air part", [](CheckTable& t) {
             t.TakeOff();
             At(t.now, 1500);
             t.now.EngineAntiIce1 = False;
           },
           {}},
          {"ground, OAT 10.5 and anti-ice off: on",
           [](CheckTable& t) {
             OnGroundAt(t, 0);
             t.now.OutsideAirTemperature = 10.5;
             t.now.WingAntiIce = t.now.EngineAntiIce1 = False;
           },
           {Perhaps("b737\\EngineAntiIceOn.wav", 38, 30, 4)}},
          {"ground, warm with both on",
           [](CheckTable& t) {
             OnGroundAt(t, 0);
             t.now.OutsideAirTemperature = 25;
           },
           {Perhaps("b737\\WingAntiIceGroundOff.wav", 36, 30, 4), Perhaps("b737\\EngineAntiIceWarmOff.wav", 33, 30, 4)}},
          {"ground, rolling for take-off: the engine part waits",
           [](CheckTable& t) {
             OnGroundAt(t, 4);
             t.TakeOff();
             t.now.OutsideAirTemperature = 25;
           },
           {Perhaps("b737\\WingAntiIceGroundOff.wav", 36, 30, 4)}},
      },
      CheckAntiIce);
}

}  // namespace
}  // namespace vantorra::testsupport
