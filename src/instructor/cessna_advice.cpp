// Coaching for the Cessna 172 and the Cessna 152: the cockpit when the key reaches start, the
// engine, electrics and fuel, the climb and landing lessons at fixed heights; and the spoken
// teaching tips on the program's own features. Each uses the Cessna 172's files when that
// aircraft is identified, else the Cessna 152's when that one is, else does nothing.
// Split family: the checks of the Cessnas' systems and their primer strokes are the monitor's
// (monitor/cessna_checks.cpp, monitor/engine_start_up.cpp).
#include "core/checked.h"
#include "instructor/fuel_engine_flap_monitors.h"
#include "instructor/instructor.h"
#include "monitor/check_rows.h"
#include "simlink/aircraft_state.h"

namespace vantorra::instructor {
namespace {

// The magneto switch position for start; the start-up rows look for the poll that first reaches
// it.
constexpr Long kStart = 4;

// ---- The key turned to start.
bool KeyJustAtStart(const PollContext& p) { return p.now.Magnetos1 == kStart && p.prev.Magnetos1 != kStart; }
bool ParkingBrakeOff(const PollContext& p) {
  // A released parking brake is reported only on the ground below 3 kt.
  return !IsTrue(p.now.ParkingBrake) && p.now.OnGround == 1 && p.now.GroundSpeed < 3;
}
bool FuelValveClosed(const PollContext& p) { return !IsTrue(p.now.FuelValve1Open); }
bool BatteryOff(const PollContext& p) { return p.now.BatteryMaster == 0; }
// The throttle's raw value must lie from 1000 to 6000. A value of 500 or 7000 draws the call; 3000
// does not.
bool ThrottleNotForStart(const PollContext& p) { return p.now.Throttle1 < 1000 || p.now.Throttle1 > 6000; }
bool FuelPumpOff(const PollContext& p) { return !IsTrue(p.now.FuelPump1); }

// Run with Run::All, so every item out of place gets its own request. The 152's list has no fuel
// valve or fuel pump item.
const CheckRow kStartUpC172[] = {
    {"parking brake", ParkingBrakeOff, Perhaps("c172\\ParkingBrakeOn.wav", 66, 30, 8)},
    {"fuel valve", FuelValveClosed, Perhaps("c172\\EngineFuelValve1On.wav", 65, 30, 8)},
    {"battery", BatteryOff, Perhaps("c172\\MasterBatteryOn.wav", 63, 30, 8)},
    {"throttle", ThrottleNotForStart, Perhaps("c172\\ThrottleStartPosition.wav", 90, 30, 8)},
    {"fuel pump", FuelPumpOff, Perhaps("c172\\FuelPumpOn.wav", 64, 30, 8)},
};
const CheckRow kStartUpC152[] = {
    {"parking brake", ParkingBrakeOff, Perhaps("c152\\ParkingBrakeOn.wav", 66, 30, 8)},
    {"battery", BatteryOff, Perhaps("c152\\MasterBatteryOn.wav", 63, 30, 8)},
    {"throttle", ThrottleNotForStart, Perhaps("c152\\ThrottleStartPosition.wav", 90, 30, 8)},
};

// ---- Engine, electrics and fuel.
bool FireBrokeOut(const PollContext& p) { return IsTrue(p.now.EngineFire1) && !IsTrue(p.prev.EngineFire1); }
// FireBrokeOut holds only in the poll the fire starts. This row holds in every poll the fire burns
// with the valve open, leaving repeats to the message throttle.
bool FireWithFuelValveOpen(const PollContext& p) { return IsTrue(p.now.EngineFire1) && IsTrue(p.now.FuelValve1Open); }
bool GeneratorOff(const PollContext& p) {
  // Reported only with an engine firing and the battery on.
  return EnginesFiring(p.now) > 0 && !IsTrue(p.now.GeneratorSwitch1) && p.now.BatteryMaster != 0;
}
bool AvionicsOff(const PollContext& p) {
  // Either an engine firing or being airborne is enough.
  return (EnginesFiring(p.now) > 0 || p.now.OnGround == 0) && !IsTrue(p.now.AvionicsMaster);
}

// The valve row follows the fire row, so both can be sent in the poll a fire starts with the valve
// open.
const CheckRow kEngineC172[] = {
    {"engine fire", FireBrokeOut, Perhaps("c172\\EngineOnFire1.wav", 64, 60, 8)},
    {"fire, fuel valve open", FireWithFuelValveOpen, Perhaps("c172\\EngineFuelValve1Off.wav", 63, 30, 8)},
    {"generator", GeneratorOff, Perhaps("c172\\Enginegeneratorswitch.wav", 51, 60, 8)},
    {"avionics", AvionicsOff, Perhaps("c172\\AvionicsMasterSwitchOn.wav", 65, 60, 8)},
};
const CheckRow kEngineC152[] = {
    {"engine fire", FireBrokeOut, Perhaps("c152\\EngineOnFire1.wav", 64, 60, 8)},
    {"generator", GeneratorOff, Perhaps("c152\\Enginegeneratorswitch.wav", 51, 60, 8)},
    {"avionics", AvionicsOff, Perhaps("c172\\AvionicsMasterSwitchOn.wav", 65, 60, 8)},
};

// The spoken fuel report's two files and the request for a low tank.
struct BatteryFuelFiles {
  const char* total;
  const char* percent;
  Request low;
};
const BatteryFuelFiles kBatteryFuelC172{"c172\\FuelOurTotalIsPercent.WAV", "c172\\Percent.WAV",
                                        Perhaps("c172\\FuelOneOrBothTanksLow.wav", 66, 30, 8)};
const BatteryFuelFiles kBatteryFuelC152{"c152\\FuelOurTotalIsPercent.WAV", "c152\\Percent.WAV",
                                        Perhaps("c152\\FuelOneOrBothTanksLow.wav", 66, 30, 8)};

// The fuel said when the battery has just been switched on.
void FuelAtBatteryOn(PollContext& p, const BatteryFuelFiles& files) {
  // Runs only in the poll the battery goes from off to on.
  if (p.now.BatteryMaster == 0 || p.prev.BatteryMaster != 0) return;
  const double left = p.now.TankLeftMainPercent, right = p.now.TankRightMainPercent;
  p.sound.PlayAlways(files.total);
  // Speaks the mean of the two tanks' percents. Left 80 and right 40 speaks 60, and because 40 is
  // 50 or less, the low-tank request follows.
  p.sound.SpeakThisNumberAlways(Int((left + right) / 2));
  p.sound.PlayAlways(files.percent);
  if (left <= 50 || right <= 50) Send(p, files.low);
}

// ---- The lessons, each while climbing or descending through its band (ends excluded).
bool Climbing(const PollContext& p) { return IsTrue(p.Mode().TakeOff) && p.Rose(3); }
// Climbing lessons need take-off mode with p.Rose(3); descending ones need the landing phase with
// p.Fell(3).
bool Descending(const PollContext& p) { return p.Landing() && p.Fell(3); }
template <int Low, int High>
bool Band(const PollContext& p) {
  // Both ends are excluded: at exactly 100 ft neither the right rudder row nor the Vx row holds.
  return p.now.RadioAltitude > Ft(Low) && p.now.RadioAltitude < Ft(High);
}
template <int Low, int High>
bool ClimbThrough(const PollContext& p) {
  return Climbing(p) && Band<Low, High>(p);
}
template <int Low, int High>
bool DescendThrough(const PollContext& p) {
  return Descending(p) && Band<Low, High>(p);
}

// The climb bands follow on from 50 ft to 500 ft. The descent bands leave 40 ft gaps, and the
// autopilot band from 40 ft to 1000 ft overlaps them all.
const CheckRow kLessonsC172[] = {
    {"right rudder", ClimbThrough<50, 100>, Perhaps("c172\\RightRudder.wav", 55, 60, 4)},
    {"Vx", ClimbThrough<100, 200>, Perhaps("c172\\vx.wav", 35, 60, 4)},
    {"Vy", ClimbThrough<200, 300>, Perhaps("c172\\vy.wav", 34, 60, 4)},
    {"Va", ClimbThrough<300, 400>, Perhaps("c172\\va.wav", 66, 60, 4)},
    {"normal turns", ClimbThrough<400, 500>, Perhaps("c172\\NormalTurns.wav", 63, 60, 4)},
    {"autopilot off",
     [](const PollContext& p) { return DescendThrough<40, 1000>(p) && IsTrue(p.now.AutopilotMaster); },
     Perhaps("c172\\APOff.wav", 55, 60, 4)},
    {"flare", DescendThrough<240, 300>, Perhaps("c172\\FlareAdvice.wav", 37, 60, 4)},
    {"flare pitch", DescendThrough<340, 400>, Perhaps("c172\\FlareAdvicePitch.wav", 33, 60, 4)},
    {"landing speed and RPM", DescendThrough<440, 500>, Perhaps("c172\\LandingSpeedAndRPM.wav", 34, 60, 4)},
    {"pitch and power", DescendThrough<540, 600>, Perhaps("c172\\PitchAndPower.wav", 35, 60, 4)},
};
const CheckRow kLessonsC152[] = {
    {"right rudder", ClimbThrough<50, 100>, Perhaps("c152\\RightRudder.wav", 55, 60, 4)},
    {"Vx", ClimbThrough<100, 200>, Perhaps("c152\\vx.wav", 35, 60, 4)},
    {"Vy", ClimbThrough<200, 300>, Perhaps("c152\\vy.wav", 34, 60, 4)},
    {"Va", ClimbThrough<300, 400>, Perhaps("c152\\va.wav", 66, 60, 4)},
    {"normal turns", ClimbThrough<400, 500>, Perhaps("c152\\NormalTurns.wav", 63, 60, 4)},
    {"flare", DescendThrough<240, 300>, Perhaps("c152\\FlareAdvice.wav", 37, 60, 4)},
    {"flare pitch", DescendThrough<340, 400>, Perhaps("c152\\FlareAdvicePitch.wav", 33, 60, 4)},
    {"landing speed and RPM", DescendThrough<440, 500>, Perhaps("c152\\LandingSpeedAndRPM.wav", 34, 60, 4)},
    {"pitch and power", DescendThrough<540, 600>, Perhaps("c152\\PitchAndPower.wav", 35, 60, 4)},
};

// ---- Teaching tips, at fixed poll counts of the program's run.
template <Long Poll>
bool AtPoll(const PollContext& p) {
  // A tip holds only when the poll count equals its number. A tip due in a poll where TeachingTips
  // returns early is not played later.
  return p.pollCount == Poll;
}
// Tips fall every 60 polls, from 180 to 900.
const CheckRow kTips[] = {
    {"pause keys", AtPoll<180>, AlwaysSoundRoot("TeachPauseKeys.wav")},
    {"data keys", AtPoll<240>, AlwaysSoundRoot("TeachDataKeys.wav")},
    {"back-up flight modes", AtPoll<300>, AlwaysSoundRoot("TeachBackUpFlightModes.wav")},
    {"autopilot use", AtPoll<360>, AlwaysSoundRoot("TeachAPUse.wav")},
    {"600 ft on the approach", AtPoll<420>, AlwaysSoundRoot("TeachAtLeast600AGLOnApproach.wav")},
    {"runway detection", AtPoll<480>, AlwaysSoundRoot("TeachRunwayLandingAutomaticDetection.wav")},
    {"flight plan loading", AtPoll<540>, AlwaysSoundRoot("TeachFlightPlanLoading.wav")},
    {"passing waypoints", AtPoll<600>, AlwaysSoundRoot("TeachPassingWaypoints.wav")},
    {"automatic detection", AtPoll<660>, AlwaysSoundRoot("TeachAutoDetection.wav")},
    {"failures", AtPoll<720>, AlwaysSoundRoot("TeachFailuresUse.wav")},
    {"ADF", AtPoll<780>, AlwaysSoundRoot("TeachADFUse.wav")},
    {"airmanship test", AtPoll<840>, AlwaysSoundRoot("TeachAirmanshipTest.wav")},
    {"briefing", AtPoll<900>, AlwaysSoundRoot("TeachBriefingUse.wav")},
};

}  // namespace

void Instructor::AdviseStartUpCessna(PollContext& p) {
  // The key test is an edge, so the start-up rows are judged once each time the key moves onto
  // start.
  if (!KeyJustAtStart(p)) return;
  // The 172 is tried first, so an aircraft flagged as both gets the 172's rows.
  if (p.aircraft.cessna172) {
    RunRows(p, kStartUpC172, Run::All);
  } else if (p.aircraft.cessna152) {
    RunRows(p, kStartUpC152, Run::All);
  }
}

// The engine rows are not edge-triggered: each holds for as long as its condition does.
void Instructor::CheckEngineAndFuelCessna(PollContext& p) {
  if (p.aircraft.cessna172) {
    RunRows(p, kEngineC172, Run::All);
    AnnounceFuelC172(p);
    FuelAtBatteryOn(p, kBatteryFuelC172);
  } else if (p.aircraft.cessna152) {
    RunRows(p, kEngineC152, Run::All);
    AnnounceFuelC172(p);
    FuelAtBatteryOn(p, kBatteryFuelC152);
  }
}

void Instructor::AdviseFlightCessna(PollContext& p) {
  // Lessons are tried every poll. Being in a band while climbing or descending is the only
  // trigger, so a lesson holds for every poll spent in its band.
  if (p.aircraft.cessna172) {
    RunRows(p, kLessonsC172, Run::All);
  } else if (p.aircraft.cessna152) {
    RunRows(p, kLessonsC152, Run::All);
  }
}

void Instructor::TeachingTips(PollContext& p) {
  // Below 1000 ft while landing nothing runs, whichever tip is due.
  if (p.now.RadioAltitude < Ft(1000) && p.Landing()) return;
  RunRows(p, kTips, Run::All);
}

}  // namespace vantorra::instructor
