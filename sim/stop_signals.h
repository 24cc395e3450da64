#pragma once
// How the stand-in ends: SIGINT or SIGTERM ends the process at once, whatever its server is doing.
// The server's thread may be inside a batch that holds the world for long; it is not waited for.
// The socket file is removed and the process exits; the kernel closes the connections, and the
// client finds its simulator gone.
#include <csignal>

#include "server.h"

namespace vantorra::sim {

// Blocks SIGINT and SIGTERM in the calling thread and in the threads it starts from then on, so
// that only EndOnStopSignal takes them: call it before the server or any other thread starts.
sigset_t BlockStopSignals();

// Waits for SIGINT or SIGTERM, then removes the server's socket file and ends the process with
// status 0.
[[noreturn]] void EndOnStopSignal(const sigset_t& stopSignals, const SimServer& server);

}  // namespace vantorra::sim
