#pragma once
// For the object's lifetime, files are opened as an ordinary user opens them, also when the tests
// run as the superuser, who reads and writes every file whatever its mode: the effective user and
// group become nobody's (65534), and the folder handed over becomes theirs with everything in it.
// As an ordinary user nothing changes. Header only.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vantorra::testsupport {

// The user and group an ordinary user's files and processes get here: nobody's.
inline constexpr uid_t kNobody = 65534;

// Makes the folder, with everything in it, nobody's; false when that failed.
inline bool HandToNobody(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  bool handed = ::lchown(folder.c_str(), kNobody, kNobody) == 0;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    handed = handed && ::lchown(it->path().c_str(), kNobody, kNobody) == 0;
  return handed && !ec;
}

class OrdinaryUser {
 public:
  explicit OrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) {
      active_ = true;
      return;
    }
    if (!HandToNobody(folder) || ::setegid(kNobody) != 0) return;
    if (::seteuid(kNobody) != 0) {
      [[maybe_unused]] const int restored = ::setegid(0);
      return;
    }
    switched_ = active_ = true;
  }
  ~OrdinaryUser() {
    if (!switched_) return;
    [[maybe_unused]] const int user = ::seteuid(0);  // first: only the superuser may change the group back
    [[maybe_unused]] const int group = ::setegid(0);
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  // False when the superuser could not become an ordinary user (no right to change the ids).
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool switched_ = false;
};

}  // namespace vantorra::testsupport
