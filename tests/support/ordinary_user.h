#pragma once
// For the object's lifetime, files are opened as an ordinary user opens them, also when the tests
// run as the superuser, who reads and writes every file whatever its mode: the effective user and
// group become nobody's (65534), and the folder handed over becomes theirs with everything in it.
// As an ordinary user nothing changes. ReachableCopies puts what such a user runs where the user
// can reach it. Header only.
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "support/temp_folder.h"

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

// Copies of what a test runs as another user (a program, its plugins, its data) in a temporary
// folder every user may enter and read: the build tree and the sources may lie in a home others
// cannot enter (root's, mode 0700), out of that user's reach.
class ReachableCopies {
 public:
  // Copies the file or folder `from` to `relative` in the folder; the copy's path. Every user may
  // read the copies and enter their folders (whatever the umask), and run a copy its owner may run.
  std::string Copy(const std::filesystem::path& from, const std::string& relative) const {
    namespace fs = std::filesystem;
    const fs::path to = folder_.Root() / relative;
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
    OpenToEveryone(folder_.Root());
    for (auto it = fs::recursive_directory_iterator(folder_.Root()); it != fs::recursive_directory_iterator(); ++it)
      OpenToEveryone(it->path());
    return to.string();
  }

 private:
  static void OpenToEveryone(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return;
    const bool runs = fs::is_directory(status) || (status.permissions() & fs::perms::owner_exec) != fs::perms::none;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                              (runs ? fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec
                                    : fs::perms::none),
                    fs::perm_options::add);
  }

  TempFolder folder_{"vantorra-reachable"};
};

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
