#include "stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>

namespace vantorra::sim {

sigset_t BlockStopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return stopSignals;
}

void EndOnStopSignal(const sigset_t& stopSignals, const SimServer& server) {
  int signal = 0;
  while (sigwait(&stopSignals, &signal) != 0) {
  }
  // Not SimServer::Stop, which joins the serving thread and so waits for the world to be free.
  if (!server.SocketPath().empty()) unlink(server.SocketPath().c_str());
  std::_Exit(0);
}

}  // namespace vantorra::sim
