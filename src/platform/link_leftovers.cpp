/*
 * Scans the system's shared-memory folder for names that pass IsLinkRegionName, reads the maker's
 * process id out of each, and unlinks those whose maker no longer runs, provided the entry is a
 * regular file of this user.
 */
#include "platform/link_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/link_wire.h"

namespace vantorra::platform {
namespace {

// The process id a region name carries ("FSASMLIB:IPC:<hex pid>:<n>").
pid_t MakerOf(const std::string& name) {
  // Skips past the second colon: for "FSASMLIB:IPC:1A2B:0" start points at '1', and strtoul stops
  // at the next colon, giving 0x1A2B.
  const size_t start = name.find(':', name.find(':') + 1) + 1;
  return static_cast<pid_t>(std::strtoul(name.c_str() + start, nullptr, 16));
}

// Signal 0 only probes; EPERM means the process exists under another user, so only ESRCH counts as
// gone.
bool Runs(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH); }

}  // namespace

int RemoveLeftoverLinkRegions() {
  DIR* folder = opendir("/dev/shm");  // where the system keeps its shared-memory objects
  if (!folder) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsLinkRegionName(name) || Runs(MakerOf(name))) continue;
    struct stat st {};
    // Not following links and checking the owner keeps the unlink to this user's own objects.
    if (fstatat(dirfd(folder), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != getuid())
      continue;
    if (shm_unlink(LinkRegionObjectName(name).c_str()) == 0) ++removed;
  }
  closedir(folder);
  return removed;
}

}  // namespace vantorra::platform
