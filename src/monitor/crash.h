#pragma once
// The reaction to a crash, shared by the crash tests of the poll and the touchdown handling.
#include "monitor/poll_context.h"

namespace vantorra {

// CrashDetected, the crash message (on water its own), the record marked crashed, and the
// automatic disconnection.
void ReactToCrash(PollContext& p);

// Only after the monitoring start: the run ends, the log-book page says why, and the crash
// report is built.
void AutoDisconnectAfterCrash(PollContext& p);

}  // namespace vantorra
