/*
 * Implements the folder choice and checks, the region-name check and the descriptor-only reads and
 * writes of the region used by both sides of the link.
 */
#include "platform/link_wire.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vantorra::platform {

std::string LinkFolder() {
  // An empty variable counts as unset and falls through to the next choice.
  if (const char* dir = std::getenv("VANTORRA_SIM_DIR"); dir && *dir) return dir;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/vantorra-sim";
  return "/tmp/vantorra-sim-" + std::to_string(getuid());
}

bool LinkFolderIsPrivate(const std::string& folder) {
  struct stat st {};
  if (lstat(folder.c_str(), &st) != 0) return false;
  // lstat rather than stat, so a symlink pointing at a directory is refused instead of followed.
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> PrepareLinkFolder(const std::string& folder) {
  // EEXIST is not a failure here; the checks below decide whether the existing entry will do.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return "cannot create " + folder + ": " + std::strerror(errno);
  struct stat st {};
  if (lstat(folder.c_str(), &st) != 0) return "cannot examine " + folder + ": " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
  if (st.st_uid != getuid()) return folder + " belongs to another user";
  // A folder already at 0700 is left alone; any other mode of ours, such as 0755, is reset to
  // 0700.
  if ((st.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0)
    return "cannot restrict " + folder + ": " + std::strerror(errno);
  return std::nullopt;
}

bool IsLinkRegionName(const std::string& name) {
  static constexpr std::string_view kPrefix = "FSASMLIB:IPC:";
  // At most 23 characters, so the name fits the frame's 24-byte name field.
  if (name.size() >= kLinkNameSize || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  size_t i = kPrefix.size();
  const size_t pidStart = i;
  while (i < name.size() && ((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'A' && name[i] <= 'F'))) ++i;
  // The pid needs at least one uppercase hex digit followed by a colon: "FSASMLIB:IPC:1A2B:7"
  // passes, while a lowercase pid or an empty counter fails.
  if (i == pidStart || i >= name.size() || name[i] != ':') return false;
  ++i;
  const size_t counterStart = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  return i > counterStart && i == name.size();
}

bool LinkRegionWhole(int fd) {
  struct stat st {};
  // The size must match exactly, so a region shrunk or grown by another holder of the name reads
  // as not whole.
  return fstat(fd, &st) == 0 && st.st_size == off_t{kLinkRegionSize};
}

bool ReadLinkRegion(int fd, uint8_t* bytes, size_t size) {
  for (size_t done = 0; done < size;) {
    // pread at explicit offsets leaves the descriptor's own position out of play; a zero return
    // means the region ended before size bytes.
    const ssize_t got = pread(fd, bytes + done, size - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

bool WriteLinkRegion(int fd, const uint8_t* bytes, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t put = pwrite(fd, bytes + done, size - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    // A zero or failed write stops the copy; only EINTR is retried.
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

}  // namespace vantorra::platform
