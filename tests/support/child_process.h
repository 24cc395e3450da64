#pragma once
// A built program started as a child process as from a shell in the foreground, whatever this
// process does with its signals: the stop signals and SIGXFSZ at their defaults and none blocked,
// unless it is to start with some ignored, as a script's background job does; and the waits for a
// child's end. Header only.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/resource_limit.h"

extern char** environ;

namespace vantorra::testsupport {

// How the child is started, beyond its arguments.
struct ChildStart {
  // No file it writes may grow beyond this many bytes (ulimit -f), and it leaves no core file.
  std::optional<rlim_t> fileSizeLimit;
  // Its standard output and its standard error go to these descriptors instead of this
  // process's (-1).
  int outputTo = -1;
  int errorsTo = -1;
  // Stop signals it starts with ignored, as a script's background job starts with SIGINT ignored
  // and one started by nohup with SIGHUP.
  std::vector<int> ignored;
};

// Starts arguments[0] with the arguments; its process id, or -1 when it could not be started.
inline pid_t StartChild(std::vector<std::string> arguments, const ChildStart& start = {}) {
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) sigaddset(&defaults, signal);
  for (int signal : start.ignored) sigdelset(&defaults, signal);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (start.outputTo >= 0) posix_spawn_file_actions_adddup2(&actions, start.outputTo, STDOUT_FILENO);
  if (start.errorsTo >= 0) posix_spawn_file_actions_adddup2(&actions, start.errorsTo, STDERR_FILENO);
  pid_t pid = -1;
  {
    // The child takes this process's limits with it: they are lowered here for its start only.
    std::optional<ResourceLimit> noCoreFile;
    std::optional<ResourceLimit> smallFiles;
    if (start.fileSizeLimit) {
      noCoreFile.emplace(RLIMIT_CORE, 0);
      smallFiles.emplace(RLIMIT_FSIZE, *start.fileSizeLimit);
    }
    // So are the signals it is to ignore: an ignored signal stays ignored across exec.
    std::vector<struct sigaction> before(start.ignored.size());
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (size_t i = 0; i < start.ignored.size(); ++i) sigaction(start.ignored[i], &ignore, &before[i]);
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
    for (size_t i = 0; i < start.ignored.size(); ++i) sigaction(start.ignored[i], &before[i], nullptr);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// Waits until the condition holds; false when it still does not after `ms`. The default bound
// only keeps a condition that never comes from hanging the run.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 60000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// How a process ended after a signal: on its own within the bound or not, its wait status, and
// the seconds from the signal to its end.
struct ProcessEnd {
  bool ended = false;
  int status = 0;
  double seconds = 0;
};

// Waits up to `bound` for the child `pid` to end; one still running then is killed and reported
// as not ended. The seconds are counted from the call.
inline ProcessEnd AwaitEnd(pid_t pid, std::chrono::milliseconds bound) {
  ProcessEnd end;
  const auto from = std::chrono::steady_clock::now();
  end.ended = WaitFor([&] { return waitpid(pid, &end.status, WNOHANG) == pid; }, static_cast<int>(bound.count()));
  end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  if (!end.ended) {
    ::kill(pid, SIGKILL);
    waitpid(pid, &end.status, 0);
  }
  return end;
}

// Sends `signal` to the child `pid` and waits up to `bound` for it to end (AwaitEnd).
inline ProcessEnd SignalAndAwaitEnd(pid_t pid, int signal, std::chrono::milliseconds bound) {
  ::kill(pid, signal);
  return AwaitEnd(pid, bound);
}

// A child process this process started. The object's end leaves it to the class that owns it.
class ChildProcess {
 public:
  pid_t pid() const { return pid_; }
  // Sends `signal` and returns at once.
  void Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  // Whether the child has ended, its wait status then in `status`, or never started (status -1).
  bool Ended(int& status) {
    status = -1;
    if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }
  // Waits up to `bound` for the child to end (AwaitEnd).
  ProcessEnd AwaitEnd(std::chrono::milliseconds bound) {
    if (pid_ <= 0) return {};
    const ProcessEnd end = testsupport::AwaitEnd(pid_, bound);
    pid_ = -1;
    return end;
  }
  // Sends `signal` and waits up to `bound` for the child to end (AwaitEnd).
  ProcessEnd Stop(int signal, std::chrono::milliseconds bound) {
    Signal(signal);
    return AwaitEnd(bound);
  }

 protected:
  ChildProcess() = default;
  ~ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid_ = -1;
};

}  // namespace vantorra::testsupport
