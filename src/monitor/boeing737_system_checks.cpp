// The Boeing 737's cockpit set-up, watched as a first officer would: oil pressure after each
// start, take-off flaps and weight (right after the door check); pitot heat, panel lights,
// hydraulic pumps, signs, autothrottle, flight director, fuel control levers, the APU, the
// destination runway, parking brake, 250 kt below 10000 ft and speed brake (after the Cessna
// checks).
// Split family: the generators, fuel pumps, autobrake and anti-ice advise, and are the
// instructor's (instructor/boeing737_systems.h).
#include "monitor/boeing737_checks.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"
#include "simlink/poll_image.h"

namespace vantorra {
namespace {

// The take-off flap rows are silent for any reading from this value up to one below
// kTakeOffFlapsTooMuch. Below it is too little, and at or above that value is too much.
constexpr Long kTakeOffFlapsLeast = 1240;  // about 4.8 degrees
constexpr Long kTakeOffFlapsTooMuch = 3871;  // about 15.1 degrees
// The bit of Lights that PanelLights tests.
constexpr Byte kPanelLights = 0x20;
// SpoilerPosition at or above this value counts as the speed brake being up in both speed brake
// rows.
constexpr Long kSpeedBrakeUp = 12001;
// The high bytes of the two engines' mixture levers; 64 there is full rich.
constexpr Long kEngine1MixtureHigh = 0x0891;
// Used only by MixturesFullRich, rebased by kFsuipcBlockOffset like the engine 1 value.
constexpr Long kEngine2MixtureHigh = 0x0929;
constexpr Byte kFullRich = 64;

// True only on the poll a value becomes exactly 1. Going from 0 to 1 is true, staying at 1 is
// false, and going from 0 to 2 is false.
bool Rises(Long now, Long prev) { return now == 1 && prev != 1; }
bool ShutDown(const PollContext& p) { return p.instructor.ShutDownMode(p); }
bool FSX(const PollContext& p) { return Boeing737FlagsOnFSX(p); }
bool PanelLights(const PollContext& p) { return (p.now.Lights & kPanelLights) != 0; }
// Once the session's HasBeenAirborne is set, the take-off flap and weight rows stay quiet, even
// after landing.
bool NotYetFlown(const PollContext& p) { return p.OnGround() && !IsTrue(p.flight.session.HasBeenAirborne); }
bool RollingForTakeOff(const PollContext& p) {
  // Means moving at a ground speed of at least 3 with either engine running, before the first
  // flight.
  return NotYetFlown(p) && p.now.GroundSpeed >= 3 && (IsTrue(p.now.EngineRunning1) || IsTrue(p.now.EngineRunning2));
}
bool Weighed(const PollContext& p) { return NotYetFlown(p) && BatteryOn(p); }
// Wanted below 50 ft in landing mode, or whenever taxi mode is set. The two autothrottle rows
// split on this test, so they never hold together.
bool AutothrottleOffWanted(const PollContext& p) {
  return (p.now.RadioAltitude < Ft(50) && p.Landing()) || IsTrue(p.Mode().Taxiing);
}

// Run only by Boeing737StartChecks. The weight rows are disjoint: over 156000 is the taxi limit,
// and 155501–156000 is the take-off limit. Both engine starts play the same file under different
// ids (57 and 53), so one does not throttle the other.
const CheckRow kStartRows[] = {
    {"engine 1 start", [](const PollContext& p) { return Rises(p.now.Magnetos1, p.prev.Magnetos1) && BatteryOn(p); },
     Perhaps("b737\\CheckOilPressure.wav", 57, 30, 4)},
    {"engine 2 start", [](const PollContext& p) { return Rises(p.now.Magnetos2, p.prev.Magnetos2) && BatteryOn(p); },
     Perhaps("b737\\CheckOilPressure.wav", 53, 30, 4)},
    {"take-off flaps too little",
     [](const PollContext& p) { return RollingForTakeOff(p) && p.now.FlapsAngle < kTakeOffFlapsLeast; },
     Perhaps("b737\\TakeOffFlapsTooLittle.wav", 89, 30, 16)},
    {"take-off flaps too much",
     [](const PollContext& p) { return RollingForTakeOff(p) && p.now.FlapsAngle >= kTakeOffFlapsTooMuch; },
     Perhaps("b737\\TakeOffFlapsTooMuch.wav", 63, 30, 16)},
    {"over the taxi weight", [](const PollContext& p) { return Weighed(p) && p.now.GrossWeight > 156000; },
     Perhaps("b737\\WeightExceedsMaxTaxi.wav", 31, 120, 16)},
    {"over the take-off weight",
     [](const PollContext& p) { return Weighed(p) && p.now.GrossWeight <= 156000 && p.now.GrossWeight > 155500; },
     Perhaps("b737\\WeightExceedsMTOW.wav", 33, 120, 16)},
};

// These rows run before the cockpit rows. The pitot rows use ids 91 and 92, which the seat belt
// rows also use, so in a poll where both hold the pitot request comes first and wins.
const CheckRow kPanelRows[] = {
    {"altitude", [](const PollContext& p) { return p.now.IndicatedAltitude > 41000; },
     Perhaps("b737\\MaxAlt.wav", 34, 120, 4)},
    {"pitot heat on",
     [](const PollContext& p) {
       // Needs both engines firing or the aircraft airborne, no taxi-in, and the battery on. It is
       // disjoint from the pitot off row through PitotHeat.
       return (EnginesFiring(p.now) == 2 || !p.OnGround()) && !p.instructor.TaxiingInMode(p) && BatteryOn(p) &&
              !IsTrue(p.now.PitotHeat);
     },
     Perhaps("b737\\PitotOn.wav", 91, 30, 4)},
    {"pitot heat off",
     [](const PollContext& p) {
       // Fires with the engines stopped on the ground, or in taxi-in mode, while pitot heat is
       // still on.
       return ((EnginesFiring(p.now) == 0 && p.now.OnGround == 1) || p.instructor.TaxiingInMode(p)) && IsTrue(p.now.PitotHeat);
     },
     Perhaps("b737\\PitotOff.wav", 92, 30, 4)},
    {"panel lights off",
     [](const PollContext& p) {
       // Waits until both fuel pumps and the seat belt sign are off, so the panel lights come last
       // in the shutdown.
       return FSX(p) && ShutDown(p) && !IsTrue(p.now.FuelPump1) && !IsTrue(p.now.FuelPump2) &&
              !IsTrue(p.now.SeatBeltsSign) && PanelLights(p);
     },
     Perhaps("b737\\PanelOff.wav", 57, 30, 4)},
    {"panel lights on", [](const PollContext& p) { return FSX(p) && !ShutDown(p) && !PanelLights(p) && BatteryOn(p); },
     Perhaps("b737\\PanelOn.wav", 56, 30, 4)},
};

// The no smoking row uses id 87, as the 250 kt row of kInFlightRows does. This table runs first,
// so its request wins in a poll where both hold.
const CheckRow kCockpitRows[] = {
    {"hydraulic pumps off",
     [](const PollContext& p) {
       // A pressure of 1901 or more on either system during shutdown means a pump is still on.
       // Below 3 with an engine firing, in the next row, means a pump is still off.
       return FSX(p) && ShutDown(p) && (p.now.HydraulicPressure1 >= 1901 || p.now.HydraulicPressure2 >= 1901);
     },
     Perhaps("b737\\HydraulicPumpsOff.wav", 31, 30, 4)},
    {"hydraulic pumps on",
     [](const PollContext& p) {
       return FSX(p) && !ShutDown(p) && EnginesFiring(p.now) >= 1 && BatteryOn(p) &&
              (p.now.HydraulicPressure1 < 3 || p.now.HydraulicPressure2 < 3);
     },
     Perhaps("b737\\HydraulicPumpsOn.wav", 37, 30, 4)},
    {"no smoking sign", [](const PollContext& p) { return FSX(p) && BatteryOn(p) && !IsTrue(p.now.NoSmokingSign); },
     Perhaps("b737\\NoSmokingOn.wav", 87, 30, 4)},
    {"autothrottle off",
     [](const PollContext& p) { return Boeing737Flags(p) && AutothrottleOffWanted(p) && p.now.AutoThrottleArm == 1; },
     Perhaps("b737\\AutoThrottleOff.wav", 26, 30, 4)},
    {"autothrottle on",
     [](const PollContext& p) {
       // The interval and priority here are longer than those of the autothrottle off row.
       return Boeing737Flags(p) && !AutothrottleOffWanted(p) && EnginesFiring(p.now) >= 1 && p.now.AutoThrottleArm != 1;
     },
     Perhaps("b737\\AutoThrottleOn.wav", 26, 120, 16)},
    {"flight director on",
     [](const PollContext& p) { return Boeing737Flags(p) && !TaxiingThroughout(p) && p.now.FlightDirector != 1; },
     Perhaps("b737\\FDOn.wav", 86, 30, 4)},
    {"flight director off",
     [](const PollContext& p) {
       // Needs taxiing on this poll and the previous one, and the instructor's taxi-in mode. The
       // flight director on row fires whenever taxiing did not hold on both polls.
       return Boeing737Flags(p) && TaxiingThroughout(p) && p.instructor.TaxiingInMode(p) && p.now.FlightDirector >= 1;
     },
     Perhaps("b737\\FDOff.wav", 21, 30, 4)},
    {"fuel control levers off",
     [](const PollContext& p) {
       // Fires during shutdown while either fuel valve state is anything other than 0.
       return ShutDown(p) && Boeing737Flags(p) && (p.now.FuelValve1State != 0 || p.now.FuelValve2State != 0);
     },
     Perhaps("b737\\FuelControlLeversOff.wav", 50, 30, 4)},
    {"seat belts off", [](const PollContext& p) { return ShutDown(p) && FSX(p) && IsTrue(p.now.SeatBeltsSign); },
     Perhaps("b737\\SeatbeltsOff.wav", 91, 30, 4)},
    {"seat belts on",
     [](const PollContext& p) {
       // Below 10000 the sign is required on. The next row fires once, on the poll the altitude
       // goes from below 10000 to 10000 or more.
       return !ShutDown(p) && FSX(p) && p.now.Altitude < 10000 && BatteryOn(p) && !IsTrue(p.now.SeatBeltsSign);
     },
     Perhaps("b737\\SeatbeltsOn.wav", 92, 30, 4)},
    {"seat belts as required",
     [](const PollContext& p) { return !ShutDown(p) && FSX(p) && p.now.Altitude >= 10000 && p.prev.Altitude < 10000; },
     Perhaps("b737\\SeatbeltsAsRequired.wav", 93, 30, 4)},
};

// Every row here requires the aircraft off the ground. The two speed brake rows share id 77, so
// the below 1000 ft row, which comes first, wins when both hold.
const CheckRow kInFlightRows[] = {
    {"parking brake in the air",
     [](const PollContext& p) { return !p.OnGround() && p.now.RadioAltitude > Ft(150) && IsTrue(p.now.ParkingBrake); },
     Perhaps("b737\\ParkingBrakesOff.wav", 81, 30, 4)},
    {"250 kt below 10000 ft",
     [](const PollContext& p) { return !p.OnGround() && p.now.Altitude < 9800 && p.now.IndicatedAirspeed >= 251; },
     Perhaps("b737\\IASOver250Below10000MSL.wav", 87, 30, 4)},
    {"speed brake below 1000 ft",
     [](const PollContext& p) {
       // The band runs from 150 ft to 980 ft radio altitude, both bounds excluded.
       return !p.OnGround() && p.now.RadioAltitude > Ft(150) && p.now.RadioAltitude < Ft(980) &&
              p.now.SpoilerPosition >= kSpeedBrakeUp;
     },
     Perhaps("b737\\SpeedBrakeUpBelow1000.wav", 77, 30, 4)},
    {"speed brake over 320 kt",
     [](const PollContext& p) {
       // Needs 321 kt or more above 150 ft radio altitude.
       return !p.OnGround() && p.now.IndicatedAirspeed >= 321 && p.now.RadioAltitude > Ft(150) &&
              p.now.SpoilerPosition >= kSpeedBrakeUp;
     },
     Perhaps("b737\\SpeedBrakeUpOver320KIAS.wav", 77, 30, 4)},
};

// A fuel control lever just opened: that engine's mixture to full rich.
void MixturesFullRich(PollContext& p) {
  // Runs only for the 737 flags on FSX.
  if (!FSX(p)) return;
  // Only on the poll a valve state becomes 1, this engine's mixture offset and kFullRich are
  // passed to FailThis.
  if (Rises(p.now.FuelValve1State, p.prev.FuelValve1State)) FailThis(kEngine1MixtureHigh - kFsuipcBlockOffset, kFullRich);
  if (Rises(p.now.FuelValve2State, p.prev.FuelValve2State)) FailThis(kEngine2MixtureHigh - kFsuipcBlockOffset, kFullRich);
}

}  // namespace

// A separate entry point, so the start rows can be called at a different point from the system
// checks.
void Boeing737StartChecks(PollContext& p) {
  if (p.aircraft.boeing737) RunRows(p, kStartRows, Run::All);
}

// Returns at once unless the aircraft is a 737.
void Boeing737SystemChecks(PollContext& p) {
  // The order below is the order of the requests, and it decides which request wins a shared id in
  // a poll. The mixtures are written before the cockpit rows run.
  if (!p.aircraft.boeing737) return;
  RunRows(p, kPanelRows, Run::All);
  p.instructor.EnginegeneratorSwitches(p);
  p.instructor.CheckPumpsAndCrossfeed(p);
  p.instructor.CheckAutoBrakes(p);
  MixturesFullRich(p);
  RunRows(p, kCockpitRows, Run::All);
  ApuRestartTest(p);
  DestinationRunwayWarnings(p);
  RunRows(p, kInFlightRows, Run::All);
  p.instructor.CheckAntiIce(p);
}

}  // namespace vantorra
