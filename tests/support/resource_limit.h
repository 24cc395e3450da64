#pragma once
// A resource limit lowered for the object's lifetime, so that opening or writing a file fails the
// way a full disk or an exhausted process would make it fail (root included). Header only.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace vantorra::testsupport {

// The sanitizers' own checks need free file descriptors, so running out of them cannot be
// staged under them.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kCanRunOutOfDescriptors = false;
#else
inline constexpr bool kCanRunOutOfDescriptors = true;
#endif

class ResourceLimit {
 public:
  ResourceLimit(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    setrlimit(resource_, &lowered);
  }
  ~ResourceLimit() { setrlimit(resource_, &saved_); }
  ResourceLimit(const ResourceLimit&) = delete;
  ResourceLimit& operator=(const ResourceLimit&) = delete;

 private:
  int resource_;
  rlimit saved_{};
};

// Runs `write` in a child process that may make no file longer than `bytes` and leaves no core
// file; the child's wait status (nothing when it could not be started or waited for). At the
// limit SIGXFSZ is sent: by default it ends the child as a kill would, part-way through its
// write; with `onTooLarge` SIG_IGN the write fails instead. The child exits with what `write`
// returns.
inline std::optional<int> WaitStatusUnderFileSizeLimit(rlim_t bytes, const std::function<int()>& write,
                                                       void (*onTooLarge)(int) = SIG_DFL) {
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    signal(SIGXFSZ, onTooLarge);
    ResourceLimit noCoreFile(RLIMIT_CORE, 0);
    ResourceLimit smallFiles(RLIMIT_FSIZE, bytes);
    _exit(write());
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return std::nullopt;
  return status;
}

}  // namespace vantorra::testsupport
