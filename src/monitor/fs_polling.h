#pragma once
// The flight monitor's poll, run by the main window's poll timer every 500 ms.
//
// While unlinked, a poll closes and re-opens the simulator link. While linked and a session is
// monitored (the caption of cmdConnect is not "Connect"), it reads the whole simulator state
// in one batch, together with every write queued since the last batch, counts the poll,
// decodes into the current snapshot slot, updates the status labels and swaps the slots. A
// poll whose read cannot be queued or whose batch fails is counted as failed and decodes and
// swaps nothing; at the tenth failure the link is taken as lost.
#include "core/types.h"

namespace vantorra {

// Failed polls since start or since the link was last taken as lost; successes do not clear it.
extern Long ReadErrorCount;
inline constexpr Long kReadErrorLimit = 10;

// One poll. A poll started while one runs (from a nested event loop) is skipped. A run-time
// failure is reported with "FSPolling" and ends the program.
void FSPolling();

}  // namespace vantorra
