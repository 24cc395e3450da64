/*
 * Turns the three stop signals into flags and readable pipe ends, and runs the stop action from
 * ordinary code. The handler marks the first signal in stopPipe and the second in repeatPipe;
 * later signals change nothing. Here, only ClearStopRequest drains the read ends, so every watcher
 * keeps finding them readable. ActOnStopRequest keeps the action from running inside itself, and
 * WindowsMayOpen lets only that running action open windows.
 */
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace vantorra::platform {
namespace {

// One pipe for the request, one for its repetition. The byte written stays in its pipe: every
// later wait sees it too.
int stopPipe[2] = {-1, -1};
int repeatPipe[2] = {-1, -1};
volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t stopRepeated = 0;
std::function<void()>& StopAction() {
  static std::function<void()> action;
  return action;
}
bool acting = false;

// The flag is set before the write, so StopRequested holds even if the write fails.
void Mark(volatile std::sig_atomic_t& flag, int descriptor) {
  flag = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(descriptor, &byte, 1);
}

// Only async-signal-safe work here.
void OnStopSignal(int) {
  // errno is restored so that the interrupted code does not see a value left by the write.
  const int savedErrno = errno;
  if (!stopRequested) {
    Mark(stopRequested, stopPipe[1]);
  } else if (!stopRepeated) {
    Mark(stopRepeated, repeatPipe[1]);
  }
  errno = savedErrno;
}

void Drain(int descriptor) {
  char byte;
  while (descriptor >= 0 && read(descriptor, &byte, 1) == 1) {
  }
}

}  // namespace

void WatchStopSignals() {
  if (stopPipe[0] >= 0) return;
  // Non-blocking ends keep the handler's write and Drain's reads from blocking; close-on-exec
  // keeps child programs from inheriting them.
  if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (pipe2(repeatPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    // If the second pipe fails, the first is closed and reset to -1, so a later call passes the
    // early return and tries again.
    close(stopPipe[0]);
    close(stopPipe[1]);
    stopPipe[0] = stopPipe[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets interrupted system calls resume instead of failing with EINTR; waiters notice
  // the stop through the descriptors instead.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction atStart {};
    // A signal whose inherited disposition is SIG_IGN keeps it, so it gets no handler.
    if (sigaction(signal, nullptr, &atStart) == 0 && atStart.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int StopSignalDescriptor() { return stopPipe[0]; }

bool StopRequested() { return stopRequested != 0; }

int RepeatedStopDescriptor() { return repeatPipe[0]; }

bool StopRepeated() { return stopRepeated != 0; }

void SetStopAction(std::function<void()> action) { StopAction() = std::move(action); }

void ActOnStopRequest() {
  // The guard makes a nested call, such as from a wait inside the stop action, return at once
  // instead of running the action again.
  if (!stopRequested || acting || !StopAction()) return;
  struct Acting {
    Acting() { acting = true; }
    ~Acting() { acting = false; }  // also when a test's stop action throws instead of ending
  } running;
  StopAction()();
}

bool StopUnderWay() { return acting; }

bool WindowsMayOpen() { return !stopRequested || acting; }

// Behaves like a signal: the first call requests a stop, the second repeats it, and later calls do
// nothing.
void RequestStop() { OnStopSignal(0); }

// Empties both pipes so their descriptors stop being readable, then clears both flags.
void ClearStopRequest() {
  Drain(stopPipe[0]);
  Drain(repeatPipe[0]);
  stopRequested = 0;
  stopRepeated = 0;
}

}  // namespace vantorra::platform
