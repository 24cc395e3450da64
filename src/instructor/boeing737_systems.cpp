/*
 * Coaches the Boeing 737's generator switches, fuel pumps and cross-feed, autobrake and anti-ice.
 * Each check is a CheckRow table holding a name, a predicate over the current and previous
 * snapshots in the PollContext and, for most rows, a message request. The Instructor methods gate
 * on aircraft, flags and phase, then hand the tables to RunRows inside Trap. Run::All sends every
 * row that holds. Run::First stops at the first row that holds and returns it, which the pump
 * check uses to chain a follow-up table.
 */
#include "instructor/boeing737_systems.h"

#include "core/checked.h"
#include "core/trap.h"
#include "instructor/instructor.h"
#include "monitor/boeing737_checks.h"
#include "monitor/check_rows.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

// Autobrake selector values: 0 is RTO and 1 is off. A setting above 1 therefore counts as armed
// for landing under the landing row's <= test.
constexpr Integer kAutoBrakeRto = 0;
constexpr Integer kAutoBrakeOff = 1;
// A main tank under 2 lb counts as empty, and a difference above 1000 lb counts as an imbalance.
constexpr double kEmptyTankLb = 2;
constexpr double kImbalanceLb = 1000;

// An OnGround of 1 or more means on the ground, while the climb row asks for exactly 0.
bool OnTheGround(const PollContext& p) { return p.now.OnGround >= 1; }
Integer AutoBrake(const PollContext& p) { return p.now.AutoBrakeSetting; }
bool TakingOff(const PollContext& p) { return IsTrue(p.Mode().TakeOff); }

// ---- Generators.
const CheckRow kGeneratorRows[] = {
    {"generator 1 off with engine 1 running",
     [](const PollContext& p) { return IsTrue(p.now.EngineRunning1) && !IsTrue(p.now.GeneratorSwitch1); },
     Perhaps("b737\\EnginegeneratorSwitch1On.wav", 21, 30, 4)},
    {"generator 1 on with engine 1 stopped",
     [](const PollContext& p) { return !IsTrue(p.now.EngineRunning1) && IsTrue(p.now.GeneratorSwitch1); },
     Perhaps("b737\\EnginegeneratorSwitch1Off.wav", 22, 30, 4)},
    {"generator 2 off with engine 2 running",
     [](const PollContext& p) { return IsTrue(p.now.EngineRunning2) && !IsTrue(p.now.GeneratorSwitch2); },
     Perhaps("b737\\EnginegeneratorSwitch2On.wav", 23, 30, 4)},
    {"generator 2 on with engine 2 stopped",
     [](const PollContext& p) { return !IsTrue(p.now.EngineRunning2) && IsTrue(p.now.GeneratorSwitch2); },
     Perhaps("b737\\EnginegeneratorSwitch2Off.wav", 24, 30, 4)},
};

// ---- Fuel pumps and cross-feed. L and R: the main tanks' contents in pounds.
double L(const PollContext& p) { return p.now.TankLeftMainWeight; }
double R(const PollContext& p) { return p.now.TankRightMainWeight; }
bool LeftEmpty(const PollContext& p) { return L(p) < kEmptyTankLb; }
bool RightEmpty(const PollContext& p) { return R(p) < kEmptyTankLb; }
bool LeftPump(const PollContext& p) { return IsTrue(p.now.FuelPump1); }
bool RightPump(const PollContext& p) { return IsTrue(p.now.FuelPump2); }
bool CrossfeedOpen(const PollContext& p) { return IsTrue(p.now.Crossfeed); }
bool AnyPump(const PollContext& p) { return LeftPump(p) || RightPump(p); }

// A side is heavy by weight, or because its partner tank is empty while it is not. With left 3000
// lb and right 4100 lb, 4100 - 1000 = 3100 > 3000, so the right is heavy. The two tests cannot
// both hold, and the right is tried first.
bool RightHeavy(const PollContext& p) { return R(p) - kImbalanceLb > L(p) || (LeftEmpty(p) && !RightEmpty(p)); }
bool LeftHeavy(const PollContext& p) { return L(p) - kImbalanceLb > R(p) || (RightEmpty(p) && !LeftEmpty(p)); }
bool BothEmpty(const PollContext& p) { return LeftEmpty(p) && RightEmpty(p); }

const CheckRow kParkedPumpRows[] = {
    {"parked, a pump on", AnyPump, Perhaps("b737\\FuelPumpOff.wav", 64, 30, 4)},
    {"parked, cross-feed open", CrossfeedOpen, Perhaps("b737\\CrossfeedOff.wav", 86, 30, 4)},
};

// The cases in order, the first that holds taken. A case that holds without a finding (the
// imbalance already being corrected, both pumps on with the cross-feed shut) still ends the
// search; so does "both tanks empty", whose two findings follow separately.
const CheckRow kPumpCases[] = {
    {"a: right heavy, being corrected",
     [](const PollContext& p) { return RightHeavy(p) && !LeftPump(p) && RightPump(p) && CrossfeedOpen(p); }},
    {"a: right heavy", RightHeavy, Perhaps("b737\\FuelPumpLeftOffRightOnCrossOpen.wav", 64, 30, 4)},
    {"b: left heavy, being corrected",
     [](const PollContext& p) { return LeftHeavy(p) && !RightPump(p) && LeftPump(p) && CrossfeedOpen(p); }},
    {"b: left heavy", LeftHeavy, Perhaps("b737\\FuelPumpLeftOnRightOffCrossOpen.wav", 64, 30, 4)},
    {"c: both tanks empty", BothEmpty},
    {"d: left empty, its pump on", [](const PollContext& p) { return LeftEmpty(p) && LeftPump(p); },
     Perhaps("b737\\FuelPumpLeftOff.wav", 64, 30, 4)},
    {"e: right empty, its pump on", [](const PollContext& p) { return RightEmpty(p) && RightPump(p); },
     Perhaps("b737\\FuelPumpRightOff.wav", 64, 30, 4)},
    {"f: both pumps on, cross-feed open",
     [](const PollContext& p) { return LeftPump(p) && RightPump(p) && CrossfeedOpen(p); },
     Perhaps("b737\\CrossfeedOff.wav", 86, 30, 4)},
    {"f: both pumps on", [](const PollContext& p) { return LeftPump(p) && RightPump(p); }},
    {"g: neither tank empty", [](const PollContext& p) { return !LeftEmpty(p) && !RightEmpty(p); },
     Perhaps("b737\\FuelPumpOn.wav", 64, 30, 4)},
    {"h: left pump off, left tank not empty", [](const PollContext& p) { return !LeftPump(p) && !LeftEmpty(p); },
     Perhaps("b737\\FuelPumpLeftOn.wav", 64, 30, 4)},
    {"i: right pump off, right tank not empty", [](const PollContext& p) { return !RightPump(p) && !RightEmpty(p); },
     Perhaps("b737\\FuelPumpRightOn.wav", 64, 30, 4)},
};

// Follow-ups for case c, run only after the case search stops on it. A pump left on and an open
// cross-feed can both be reported in the same poll.
const CheckRow kBothEmptyRows[] = {
    {"c: a pump on", AnyPump, Perhaps("b737\\FuelPumpOff.wav", 64, 30, 4)},
    {"c: cross-feed open", CrossfeedOpen, Perhaps("b737\\CrossfeedOff.wav", 79, 30, 4)},
};

// ---- Autobrake.
const CheckRow kAutoBrakeRows[] = {
    {"autobrake set in the climb or cruise",
     [](const PollContext& p) {
       // Fires when airborne above 2000 ft, in cruise or take-off mode, with any setting but off,
       // RTO included.
       return p.now.OnGround == 0 && (IsTrue(p.Mode().Cruise) || TakingOff(p)) && p.Ra() > Ft(2000) &&
              AutoBrake(p) != kAutoBrakeOff;
     },
     Perhaps("b737\\AutoBrakeOff.wav", 57, 60, 4)},
    {"autobrake not at RTO for the take-off",
     [](const PollContext& p) {
       // Checked only in the take-off roll below 80 kt; faster than that, a wrong setting goes
       // unreported.
       return OnTheGround(p) && TakingOff(p) && p.now.GroundSpeed < 80 && AutoBrake(p) != kAutoBrakeRto;
     },
     Perhaps("b737\\AutoBrakeNotRTO.wav", 74, 30, 16)},
    {"autobrake not set for the landing",
     [](const PollContext& p) { return p.Landing() && p.Ra() > Ft(200) && p.Ra() < Ft(2000) && AutoBrake(p) <= kAutoBrakeOff; },
     Perhaps("b737\\AutoBrakeSet.wav", 27, 60, 4)},
    {"autobrake still set after landing, below 6 kt",
     [](const PollContext& p) {
       // HasBeenAirborne keeps this row and the next from firing before the first take-off. The
       // two rows split the roll-out at 6 kt and share one file, differing only in the request's
       // last arguments.
       return IsTrue(p.flight.session.HasBeenAirborne) && OnTheGround(p) && p.now.GroundSpeed < 6 &&
              AutoBrake(p) != kAutoBrakeOff;
     },
     Perhaps("b737\\AutoBrakeOffShort.wav", 43, 30, 4)},
    {"autobrake still set after landing, 6 kt to 40 kt",
     [](const PollContext& p) {
       return IsTrue(p.flight.session.HasBeenAirborne) && OnTheGround(p) && p.now.GroundSpeed >= 6 &&
              p.now.GroundSpeed < 40 && AutoBrake(p) != kAutoBrakeOff;
     },
     Perhaps("b737\\AutoBrakeOffShort.wav", 43, 15, 8)},
};

// ---- Anti-ice.
bool WingAntiIce(const PollContext& p) { return IsTrue(p.now.WingAntiIce); }
bool EngineAntiIce(const PollContext& p) { return IsTrue(p.now.EngineAntiIce1); }
Integer GroundT(const PollContext& p) { return WholeDegrees(p.now.OutsideAirTemperature); }
// Ground rows use the outside air temperature and air rows the total air temperature, both rounded
// by WholeDegrees.
Integer AirT(const PollContext& p) { return WholeDegrees(p.now.TotalAirTemperature); }
// Asked once per poll for the whole table: the simulator's edition and both flags.
bool FsxFlags(const PollContext& p) { return p.instructor.RunningFSX() && Boeing737Flags(p); }

const CheckRow kGroundAntiIceRows[] = {
    {"wing anti-ice on the ground", WingAntiIce, Perhaps("b737\\WingAntiIceGroundOff.wav", 36, 30, 4)},
};
const CheckRow kShutDownAntiIceRows[] = {
    {"engine anti-ice at shut-down", EngineAntiIce, Perhaps("b737\\EngineAntiIceOff.wav", 33, 30, 4)},
};
const CheckRow kGroundEngineAntiIceRows[] = {
    {"engine anti-ice on, warm",
     [](const PollContext& p) { return GroundT(p) > 10 && EngineAntiIce(p); },
     Perhaps("b737\\EngineAntiIceWarmOff.wav", 33, 30, 4)},
    {"engine anti-ice off, cold",
     [](const PollContext& p) {
       // Cold means 10 degrees or less. The call also needs both engines firing and the battery
       // on.
       return GroundT(p) <= 10 && EnginesFiring(p.now) == 2 && p.now.BatteryMaster != 0 && !EngineAntiIce(p);
     },
     Perhaps("b737\\EngineAntiIceOn.wav", 38, 30, 4)},
};
// The warm test is above 11 and the cold one is 10 or less, so at 11 degrees neither wing row
// holds.
const CheckRow kAirWingAntiIceRows[] = {
    {"wing anti-ice on, warm", [](const PollContext& p) { return AirT(p) > 11 && WingAntiIce(p); },
     Perhaps("b737\\WingAntiIceAirOff.wav", 36, 30, 24)},
    {"wing anti-ice off, cold", [](const PollContext& p) { return AirT(p) <= 10 && !WingAntiIce(p); },
     Perhaps("b737\\WingAntiIceAirOn.wav", 36, 30, 8)},
};
const CheckRow kAirEngineAntiIceRows[] = {
    {"engine anti-ice on, no engine running, cold",
     [](const PollContext& p) { return AirT(p) <= 10 && EnginesFiring(p.now) == 0 && EngineAntiIce(p); },
     Perhaps("b737\\EngineAntiIceNotRunningOff.wav", 38, 30, 8)},
    {"engine anti-ice off, an engine running, cold",
     [](const PollContext& p) { return AirT(p) <= 10 && EnginesFiring(p.now) > 0 && !EngineAntiIce(p); },
     Perhaps("b737\\EngineAntiIceOn.wav", 38, 30, 8)},
    {"engine anti-ice on, warm", [](const PollContext& p) { return AirT(p) > 11 && EngineAntiIce(p); },
     Perhaps("b737\\EngineAntiIceWarmOff.wav", 33, 30, 24)},
};

}  // namespace

Integer WholeDegrees(double celsius) { return CInt(celsius); }

void Instructor::EnginegeneratorSwitches(PollContext& p) {
  Trap("EnginegeneratorSwitches", [&] {
    // Skipped unless the aircraft is identified as a 737 and its flags hold.
    if (p.aircraft.boeing737 && Boeing737Flags(p)) RunRows(p, kGeneratorRows, Run::All);
  });
}

void Instructor::CheckPumpsAndCrossfeed(PollContext& p) {
  Trap("CheckPumpsAndCrossfeed", [&] {
    if (!p.instructor.RunningFSX() || !Boeing737Flags(p) || p.now.BatteryMaster == 0) return;
    // When parked, only the parked rows run and the case search is not made.
    if (ShutDownMode(p)) {
      RunRows(p, kParkedPumpRows, Run::All);
      return;
    }
    // A case that holds without a request still returns its row, which ends the search with no
    // message. When no case holds, taken is null. Example: both pumps on, cross-feed shut, tanks
    // balanced and not empty. Cases a to e fail, the second f row holds, and g to i are never
    // tried.
    const CheckRow* taken = RunRows(p, kPumpCases, Run::First);
    // Case c is recognised because its predicate is the function BothEmpty itself. That row must
    // keep BothEmpty rather than a lambda calling it, or the follow-up never runs.
    if (taken && taken->when == BothEmpty) RunRows(p, kBothEmptyRows, Run::All);
  });
}

void Instructor::CheckAutoBrakes(PollContext& p) {
  Trap("CheckAutoBrakes", [&] {
    if (p.aircraft.boeing737 && Boeing737Flags(p)) RunRows(p, kAutoBrakeRows, Run::All);
  });
}

void Instructor::CheckAntiIce(PollContext& p) {
  Trap("CheckAntiIce", [&] {
    const bool fsxFlags = FsxFlags(p);
    // On the ground the wing row always runs. The engine rows are either the shut-down row or the
    // ground rows, and the ground rows are skipped while rolling faster than 3 kt in take-off
    // mode.
    if (fsxFlags && OnTheGround(p)) {
      RunRows(p, kGroundAntiIceRows, Run::All);
      if (ShutDownMode(p)) {
        RunRows(p, kShutDownAntiIceRows, Run::All);
      } else if (!(TakingOff(p) && p.now.GroundSpeed > 3)) {
        RunRows(p, kGroundEngineAntiIceRows, Run::All);
      }
    }
    // The air rows run above 2000 ft, or above 1000 ft unless taking off. So climbing out at 1500
    // ft checks nothing, while landing at 1500 ft does. The engine rows run even without the FSX
    // flags.
    if (p.Ra() > Ft(2000) || (p.Ra() > Ft(1000) && !TakingOff(p))) {
      if (fsxFlags) RunRows(p, kAirWingAntiIceRows, Run::All);
      RunRows(p, kAirEngineAntiIceRows, Run::All);
    }
  });
}

}  // namespace vantorra::instructor
