#pragma once
// The flap speeds: the flap lever against the aircraft's flap table and the airspeed. The first
// notch over its speed is the finding, asked for and counted here.
// Split family: the words that follow a finding advise, and are the instructor's
// (instructor/fuel_engine_flap_monitors.h).
#include <cstddef>

#include "core/types.h"
#include "monitor/poll_context.h"

namespace vantorra {

// The flap lever past a notch of the aircraft's flap table: past the up position for notch 0,
// else more than a margin past the notch's position. A notch's speed holds up to that point.
bool FlapsPastNotch(const AircraftFigures& figures, Long lever, size_t notch);

// The finding, then the instructor's words for its notch.
void FlapSpeedLimits(PollContext& p);

}  // namespace vantorra
