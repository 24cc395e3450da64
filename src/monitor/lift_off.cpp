// The lift-off: the touchdown state cleared for the next landing and, leaving the ground from
// Taxiing, Take Off or a touch-and-go, the flight timer started and Take Off mode set.
#include "core/display_messages.h"
#include "core/sim_clock.h"
#include "flight/flight_record.h"
#include "monitor/flight_modes.h"
#include "monitor/steps.h"
#include "simlink/snapshot_clock.h"

namespace vantorra {

void LiftOff(PollContext& p) {
  if (p.OnGround()) return;
  auto& t = p.flight.touchdown;
  p.flight.monitor.WasTouchAndGo = t.TouchAndGo;
  t.TouchAndGo = False;
  t.TouchdownHandled = 0;
  t.AwaitingTouchdown = 1;
  t.TouchedDown = False;
  FlightMode& mode = p.Mode();
  if (p.prev.OnGround == 1 &&
      (IsTrue(p.flight.monitor.WasTouchAndGo) || IsTrue(mode.Taxiing) || IsTrue(mode.TakeOff))) {
    StartFlightTimer(p.flight.timers.FlightTimerStart, ClockStamp(p.now));
    if (!IsTrue(mode.TakeOff)) p.sound.DisplayFSMessage("Take Off...", 3);
    SetPhase(mode, Phase::TakeOff);
    p.Record().CompleteFlight = True;
  }
}

}  // namespace vantorra
