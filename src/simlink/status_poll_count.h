#pragma once
// The count of monitored polls: successful polls of a monitored session since the program
// started. The poll driver advances it before each decode; it is not cleared at connect, so
// intervals counted in polls (every 20 polls a track point, message intervals, reminders) run
// on across sessions. 30 polls are 15 seconds.
#include "core/types.h"

namespace vantorra {

extern Long PollCount;

}  // namespace vantorra
