#pragma once
// The flight monitor's poll, run by the main window's poll timer every 500 ms.
//
// While unlinked, a poll closes and re-opens the simulator link. While linked and a session is
// monitored (the caption of cmdConnect is not "Connect"), it reads the whole simulator state
// in one batch, together with every write queued since the last batch, counts the poll,
// decodes into the current snapshot slot, runs the flight checks and swaps the slots. A
// poll whose read cannot be queued or whose batch fails is counted as failed and decodes and
// swaps nothing; at the tenth failure the link is taken as lost.
#include <functional>

#include "core/types.h"

namespace vantorra {

// The poll counts itself in the flight state's monitor group: PollCount, advanced before each
// decode, and ReadErrorCount, the failed polls; at the tenth failure the link is taken as lost.
inline constexpr Long kReadErrorLimit = 10;

// What a monitored poll does after the decode: the every-poll section, the ready gate and the
// ready section, the swap of the slots and a restart asked for during the poll.
void MonitorDecodedPoll();

// One poll, run through RunPoll. A run-time failure is reported with "FSPolling" and ends the
// program.
void FSPolling();

// Runs poll unless a poll is running already: a message box or window opened during a poll runs
// a nested event loop, in which the poll timer fires again; that inner poll is skipped. The one
// guard of the poll path.
void RunPoll(const std::function<void()>& poll);

}  // namespace vantorra
