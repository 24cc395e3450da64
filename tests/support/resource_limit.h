#pragma once
// A resource limit lowered for the object's lifetime, so that opening or writing a file fails the
// way a full disk or an exhausted process would make it fail (root included). Header only.
#include <sys/resource.h>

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

}  // namespace vantorra::testsupport
