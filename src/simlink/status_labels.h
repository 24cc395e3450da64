#pragma once
// The live status of a monitored session on the main window: the aircraft, the link and the
// simulator's clock, updated at every successful monitored poll (also while the simulator is
// paused), and the flight track recorded alongside.
#include <string>

#include "core/types.h"

namespace vantorra {

// Labels from the current snapshot, then a track point when one is due at this count of
// monitored polls. A failure is reported
// with "UpdateStats" and ends the program.
void UpdateStats(Long pollCount);

// "07:03:09": each part with at least two digits.
std::string ClockLabelText(Integer hour, Integer minute, Integer second);

}  // namespace vantorra
