#pragma once
// The live status of a monitored session on the main window: the aircraft, the link and the
// simulator's clock, updated at every successful monitored poll (also while the simulator is
// paused).
#include <string>

#include "core/types.h"
#include "simlink/snapshot.h"

namespace vantorra {

// Labels from the poll's current snapshot. A failure is reported with "UpdateStats" and ends the
// program.
void UpdateStats(const SimSnapshot& now);

// "07:03:09": each part with at least two digits.
std::string ClockLabelText(Integer hour, Integer minute, Integer second);

}  // namespace vantorra
