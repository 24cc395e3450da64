// The services of every poll past the ground checks: the damage sound after a long flap or gear
// over-speed, the fuel leak, the waypoints, the background chatter, the autopilot's use outside
// the phases that allow it, the gear-up call of heavy aircraft and the Cessna coaching.
#include "flight/flight_record.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"
#include "simlink/aircraft_state.h"

namespace vantorra {
namespace {

// A counter that has just reached this many polls (20 s) of over-speed asks for the damage
// sound once; 41 keeps it from asking again.
constexpr Integer kDamagePolls = 40;
constexpr Integer kAutopilotPenaltyPolls = 40;

void DamageSound(PollContext& p, Integer FlightRecord::*counter) {
  Integer& polls = p.Record().*counter;
  if (polls != kDamagePolls) return;
  p.sound.PlayAndPurge("EffectHardLanding.WAV", 0, 0);
  polls = kDamagePolls + 1;
}

// The left tanks lose a point every second poll.
void FuelLeak(PollContext& p) {
  if (IsTrue(p.flight.failures.FuelLeak) && (p.pollCount & 1) != 0) SetLeftFuel(p.now, -1);
}

void Waypoints(PollContext& p) {
  p.instructor.WayPointCheck(p);
  if (p.options.adviceWaypoints) p.instructor.NextWayPointCheck(p);
}

void BackgroundChatter(PollContext& p) {
  if (!p.options.backgroundSounds) return;
  if (p.aircraft.boeing737 && IsTrue(p.Mode().TakeOff) && p.now.RadioAltitude < Ft(2950)) return;
  if (p.now.RadioAltitude > Ft(950)) p.instructor.CheckLocation(p, false);
  if (p.now.RadioAltitude > Ft(950)) p.instructor.RandomInstructorRemark(p);
}

bool AutopilotAllowed(const PollContext& p) {
  const Currency ra = p.now.RadioAltitude;
  const FlightMode& mode = p.Mode();
  if (!p.Heavy()) return IsTrue(mode.Cruise) && ra > Ft(950);
  return (IsTrue(mode.TakeOff) && ra > Ft(600)) || IsTrue(mode.Cruise) || (IsTrue(mode.Landing) && ra > Ft(900));
}

void AutopilotUse(PollContext& p) {
  if (AutopilotAllowed(p)) return;
  if (IsTrue(p.now.AutopilotMaster) && !IsTrue(p.prev.AutopilotMaster))
    p.sound.DisplayFSMessage("Do you *want* AutoPilot on?", 4);
  if (!IsTrue(p.now.AutopilotMaster)) return;
  Integer& used = p.Record().AutopilotUsed;
  const Integer before = used;
  flight::Raise(used);
  if (used == kAutopilotPenaltyPolls && before != used) p.sound.DisplayFSMessage("Score loses 33% due to AutoPilot.", 8);
}

const CheckRow kGearUpRows[] = {
    {"positive rate, gear up",
     [](const PollContext& p) {
       return p.Heavy() && IsTrue(p.Mode().TakeOff) && p.Rose(10) && p.now.RadioAltitude > Ft(50) &&
              p.now.RadioAltitude < Ft(700) && IsTrue(p.now.GearDown);
     },
     Perhaps("PositiveRateGearUP.wav", 102, 60, 4)},
};

}  // namespace

void InFlightServices(PollContext& p) {
  DamageSound(p, &FlightRecord::FlapSpeedExceeded);
  DamageSound(p, &FlightRecord::GearSpeedExceeded);
  FuelLeak(p);
  Waypoints(p);
  BackgroundChatter(p);
  AutopilotUse(p);
  RunRows(p, kGearUpRows, Run::All);
  p.instructor.AdviseFlightCessna(p);
}

}  // namespace vantorra
