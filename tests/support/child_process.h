#pragma once
// A built program started as a child process as from a shell in the foreground, whatever this
// process does with its signals: the stop signals and SIGXFSZ at their defaults and none blocked.
// Header only.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <string>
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
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

}  // namespace vantorra::testsupport
