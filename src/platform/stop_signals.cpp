#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace vantorra::platform {
namespace {

int stopPipe[2] = {-1, -1};
volatile std::sig_atomic_t stopRequested = 0;
std::function<void()>& StopAction() {
  static std::function<void()> action;
  return action;
}
bool acting = false;

// Only async-signal-safe work here. The byte stays in the pipe: every later wait sees it too.
void OnStopSignal(int) {
  const int savedErrno = errno;
  if (!stopRequested) {
    stopRequested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

void WatchStopSignals() {
  if (stopPipe[0] >= 0) return;
  if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignalDescriptor() { return stopPipe[0]; }

bool StopRequested() { return stopRequested != 0; }

void SetStopAction(std::function<void()> action) { StopAction() = std::move(action); }

void ActOnStopRequest() {
  if (!stopRequested || acting || !StopAction()) return;
  acting = true;
  StopAction()();
  acting = false;
}

void RequestStop() { OnStopSignal(0); }

void ClearStopRequest() {
  char byte;
  while (stopPipe[0] >= 0 && read(stopPipe[0], &byte, 1) == 1) {
  }
  stopRequested = 0;
}

}  // namespace vantorra::platform
