// The light Cessnas' systems: carburettor heat, fuel selector, oil pressure after the start and
// the fuel pump. From 16 s of flight time on.
// Split family: the coaching of the Cessnas is the instructor's (instructor/cessna_advice.cpp).
#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

// Values of FuelSelector: both tanks, left, right.
constexpr Long kSelectorBoth = 1;
constexpr Long kSelectorLeft = 2;
constexpr Long kSelectorRight = 3;

bool Cessna172(const PollContext& p) { return p.aircraft.cessna172; }
bool Cessna152(const PollContext& p) { return p.aircraft.cessna152; }
// Airborne whenever OnGround is below 1.
bool Airborne(const PollContext& p) { return p.now.OnGround < 1; }
bool CarbHeat(const PollContext& p) { return IsTrue(p.now.EngineAntiIce1); }
bool EngineFire(const PollContext& p) { return IsTrue(p.now.EngineFire1); }
// True only on the poll engine 1 goes from not running to running.
bool EngineJustStarted(const PollContext& p) { return IsTrue(p.now.EngineRunning1) && !IsTrue(p.prev.EngineRunning1); }

const CheckRow kCessnaRows[] = {
    {"carburettor heat for the landing",
     [](const PollContext& p) {
       // Needs landing mode, the aircraft airborne, no engine fire, and more than 10 s since the
       // flight mode started. If the mode started at 100 s of flight time, the advice can begin
       // just after 110 s.
       return Cessna152(p) && p.Landing() && !CarbHeat(p) && Airborne(p) && !EngineFire(p) &&
              CCur(p.FlightTime()) > p.flight.mode.FlightModeStartTime + CCur(10);
     },
     Perhaps("c152\\CarbHeatOn.wav", 40, 60, 8)},
    {"carburettor heat off",
     [](const PollContext& p) {
       // The heat may stay on with the engine out in the air and no fire.
       const bool engineOutInTheAir = Airborne(p) && !IsTrue(p.now.EngineRunning1) && !EngineFire(p);
       return Cessna152(p) && !p.Landing() && CarbHeat(p) && !engineOutInTheAir;
     },
     Perhaps("c152\\CarbHeatOff.wav", 40, 60, 8)},
    {"fuel selector on both with the engine off",
     [](const PollContext& p) {
       // Fires on the ground with no engine firing while the selector is on both tanks.
       return Cessna172(p) && EnginesFiring(p.now) == 0 && p.now.OnGround == 1 && p.now.FuelSelector == kSelectorBoth;
     },
     Perhaps("c172\\FuelSelectorOnGroundEngOff.wav", 55, 120, 4)},
    {"fuel selector on one tank",
     [](const PollContext& p) {
       const bool oneTank = p.now.FuelSelector == kSelectorLeft || p.now.FuelSelector == kSelectorRight;
       const bool runningOnGround = EnginesFiring(p.now) >= 1 && p.now.OnGround == 1;
       const bool airborneNotCruising = p.now.OnGround == 0 && !IsTrue(p.Mode().Cruise);
       // A single tank is flagged when running on the ground or airborne outside cruise, but not
       // in cruise.
       return Cessna172(p) && oneTank && (runningOnGround || airborneNotCruising);
     },
     Perhaps("c172\\FuelSelectorNotCruisingaAndNotBoth.wav", 56, 120, 8)},
    {"Cessna 172 oil pressure", [](const PollContext& p) { return Cessna172(p) && EngineJustStarted(p); },
     Perhaps("c172\\CheckOilPressure.wav", 57, 30, 4)},
};

// The Cessna 152's start also begins a new count of primer strokes.
const CheckRow kCessna152StartRows[] = {
    {"Cessna 152 oil pressure", [](const PollContext& p) { return Cessna152(p) && !Cessna172(p) && EngineJustStarted(p); },
     Perhaps("c152\\CheckOilPressure.wav", 57, 30, 4)},
};

const CheckRow kFuelPumpRows[] = {
    {"fuel pump off",
     [](const PollContext& p) {
       // Needs the engine running on this poll and the previous one, so the pump is left alone on
       // the poll of the start itself.
       return Cessna172(p) && IsTrue(p.now.FuelPump1) && IsTrue(p.now.EngineRunning1) && IsTrue(p.prev.EngineRunning1);
     },
     Perhaps("c172\\FuelPumpOff.wav", 58, 30, 4)},
};

}  // namespace

// RunRows returns a row only if the Cessna 152 start held. That row excludes aircraft also flagged
// as 172, so their primer count is not reset.
void CessnaChecks(PollContext& p) {
  RunRows(p, kCessnaRows, Run::All);
  if (RunRows(p, kCessna152StartRows, Run::All)) p.flight.reminders.PrimerStrokes = Currency();
  RunRows(p, kFuelPumpRows, Run::All);
}

}  // namespace vantorra
