// A new monitoring run asked for: the instrument lights switched on, or with "Repeat after
// landing" the aircraft come to a stop on the ground.
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Byte kInstrumentLights = 0x20;
constexpr Long kLeastRestartPolls = 7;

}  // namespace

// The restart is carried out at the end of the poll (after the swap), so that a flight
// ending in this poll is still ended and evaluated before the new run clears the records.
void Restarts(PollContext& p) {
  if (p.pollCount < kLeastRestartPolls) return;
  const bool lightsOn = (p.now.Lights & kInstrumentLights) != 0 && (p.prev.Lights & kInstrumentLights) == 0;
  const bool justStopped = p.options.repeatAfterLanding && p.OnGround() && p.now.GroundSpeed < 1 &&
                           p.prev.GroundSpeed >= 1;
  if (lightsOn || justStopped) p.flight.monitor.RestartPending = True;
}

}  // namespace vantorra
