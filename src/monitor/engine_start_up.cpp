// The start-up block, last of the flight-time block: the Boeing 737's start-up advice as a
// starter switch goes to 1, the Cessna 152's primer strokes, the instructor's engine and Cessna
// procedures, and the Boeing 737's engine fires and fuel report at battery switch-on.
// Split family: the engine and Cessna procedures it asks for advise, and are the instructor's
// (instructor/fuel_engine_flap_monitors.h, instructor/cessna_advice.cpp).
#include <cmath>

#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

constexpr Long kThrottleStart = 300;
constexpr Long kPrimerStroke = 10;
constexpr double kFuelLow = 10;

bool Rose(Boolean now, Boolean prev) { return now != 0 && prev == 0; }

bool StarterToOne(const PollContext& p) {
  return (p.now.Magnetos1 == 1 && p.prev.Magnetos1 != 1) || (p.now.Magnetos2 == 1 && p.prev.Magnetos2 != 1);
}

const CheckRow kBoeing737StartRows[] = {
    {"parking brake off, stopped on the ground",
     [](const PollContext& p) { return !IsTrue(p.now.ParkingBrake) && p.now.OnGround == 1 && p.now.GroundSpeed < 3; },
     Perhaps("b737\\ParkingBrakeOn.wav", 66, 30, 16)},
    {"throttles open",
     [](const PollContext& p) { return p.now.Throttle1 > kThrottleStart || p.now.Throttle2 > kThrottleStart; },
     Perhaps("b737\\ThrottleStartPosition.wav", 90, 30, 16)},
    {"battery off", [](const PollContext& p) { return p.now.BatteryMaster == 0; },
     Perhaps("b737\\MasterBatteryOn.wav", 23, 30, 16)},
};

// There is one fire message for both engines.
const CheckRow kBoeing737FireRows[] = {
    {"engine 1 fire", [](const PollContext& p) { return Rose(p.now.EngineFire1, p.prev.EngineFire1); },
     Perhaps("b737\\EngineOnFire1.wav", 64, 60, 8)},
    {"engine 2 fire", [](const PollContext& p) { return Rose(p.now.EngineFire2, p.prev.EngineFire2); },
     Perhaps("b737\\EngineOnFire1.wav", 64, 60, 8)},
};

// One stroke is the primer rising from 0 to above 10. Strokes count only before the engine runs.
void Cessna152Primer(PollContext& p) {
  if (!(p.now.PrimerPosition > kPrimerStroke && p.prev.PrimerPosition == 0)) return;
  if (EnginesFiring(p.now) != 0) {
    Send(p, Perhaps("c152\\PrimerUseWhenStarting.wav", 64, 30, 4));
    return;
  }
  Currency& strokes = p.flight.reminders.PrimerStrokes;
  strokes = strokes + CCur(1);
  if (strokes >= CCur(4))
    Send(p, Perhaps("c152\\PrimeNoMoreThan3Strokes.wav", 65, 30, 4));
  else
    Send(p, Perhaps("c152\\PrimeUpTo3Strokes.wav", 63, 30, 4));
}

void Boeing737FuelAtBatteryOn(PollContext& p) {
  if (!(p.now.BatteryMaster != 0 && p.prev.BatteryMaster == 0)) return;
  p.sound.PlayAlways("b737\\FuelOurTotalIsPercent.WAV");
  p.sound.SpeakThisNumberAlways(std::floor(p.now.FuelTotalPercent));
  p.sound.PlayAlways("b737\\Percent.WAV");
  if (p.now.FuelTotalPercent <= kFuelLow) Send(p, Perhaps("b737\\FuelOneOrBothTanksLow.wav", 66, 30, 8));
}

}  // namespace

void EngineStartUp(PollContext& p) {
  if (p.aircraft.boeing737 && StarterToOne(p)) RunRows(p, kBoeing737StartRows, Run::All);
  p.instructor.AdviseStartUpCessna(p);
  if (p.aircraft.cessna152) Cessna152Primer(p);
  p.instructor.CheckMixtureForStart(p);
  p.instructor.CheckEngineBalance(p);
  p.instructor.CheckEngineAndFuelCessna(p);
  if (p.aircraft.boeing737) {
    RunRows(p, kBoeing737FireRows, Run::All);
    p.instructor.AnnounceFuel737(p);
    Boeing737FuelAtBatteryOn(p);
  }
}

}  // namespace vantorra
