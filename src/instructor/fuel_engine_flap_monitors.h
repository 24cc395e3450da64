#pragma once
// The fuel call-outs of the Cessnas and the Boeing 737, the mixture at engine start, the
// engines' balance, an engine lost in flight and the flap-speed monitor.
#include <cstddef>

#include "monitor/poll_context.h"

namespace vantorra::instructor {

void AnnounceFuelC172(PollContext& p);  // also for the Cessna 152, with the same files
void AnnounceFuel737(PollContext& p);
void CheckMixtureForStart(PollContext& p);
void CheckEngineBalance(PollContext& p);
void AnnounceEngineLossAirborne(PollContext& p);
void CheckFlapSpeeds(PollContext& p);

// The flap lever past a notch of the aircraft's flap table: past the up position for notch 0,
// else more than a margin past the notch's position. A notch's speed holds up to that point.
bool FlapsPastNotch(Long lever, size_t notch);

}  // namespace vantorra::instructor
