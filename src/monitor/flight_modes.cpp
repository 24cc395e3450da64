/*
 * Sets and reads the four phase flags of FlightMode. SetPhase leaves exactly one flag set, and
 * SwitchedOnThisPoll compares against the previous mode copy.
 */
#include "monitor/flight_modes.h"
#include "core/display_messages.h"

namespace vantorra {

void SetPhase(FlightMode& mode, Phase phase) {
  mode.Taxiing = ToBoolean(phase == Phase::Taxiing);
  mode.TakeOff = ToBoolean(phase == Phase::TakeOff);
  mode.Cruise = ToBoolean(phase == Phase::Cruise);
  mode.Landing = ToBoolean(phase == Phase::Landing);
}

bool SwitchedOnThisPoll(const PollContext& p, Boolean FlightMode::*flag) {
  return IsTrue(p.Mode().*flag) && p.Mode().*flag != p.PreviousMode().*flag;
}

void InitialFlightMode(PollContext& p) {
  if (p.OnGround()) {
    SetPhase(p.Mode(), Phase::Taxiing);
    p.sound.DisplayFSMessage("Taxiing...", 7);
  } else if (p.now.RadioAltitude <= Ft(1000)) {
    SetPhase(p.Mode(), Phase::Landing);
    p.sound.DisplayFSMessage("Landing...", 7);
    p.flight.mode.FlightModeStartTime = CCur(p.FlightTime());
  } else {
    SetPhase(p.Mode(), Phase::Cruise);
    p.sound.DisplayFSMessage("Cruise...", 7);
  }
}

}  // namespace vantorra
