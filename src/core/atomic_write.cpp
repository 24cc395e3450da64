#include "core/atomic_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>

#include "core/disk_names.h"
#include "core/runtime_fault.h"

namespace vantorra {
namespace fs = std::filesystem;

namespace {

// The fault names the file the program meant to write and the system's reason.
[[noreturn]] void RaiseForErrno(int error, const fs::path& target) {
  const std::string text = "Cannot write " + ProgramText(target) + ": " + std::system_category().message(error);
  switch (error) {
    case ENOENT:
    case ENOTDIR: throw RuntimeFault(fault::PathNotFound, text);
    case EACCES:
    case EPERM:
    case EROFS: throw RuntimeFault(fault::PermissionDenied, text);
    default: throw RuntimeFault(fault::PathFileAccess, text);
  }
}

// Temporary files of a target are named ".<name>.tmp-<maker's process id>-<counter>".
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().native() + ".tmp-"; }

// The process id in a temporary file's name, or 0 when the name is not one of the target's.
pid_t MakerOf(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return 0;
  const std::string rest = name.substr(prefix.size());
  const size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 9) return 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != dash && !std::isdigit(static_cast<unsigned char>(rest[i]))) return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Removes the temporary files a write of the same target left when its process ended half-way
// (killed, or the machine went down). Those of a process still running are its own business.
void RemoveLeftoverTemporaries(const fs::path& folder, const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const pid_t maker = MakerOf(it->path().filename().native(), prefix);
    if (maker <= 0 || maker == getpid()) continue;
    if (::kill(maker, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// Owns the temporary file until it has been renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& folder, const fs::path& target, mode_t mode) : target_(target) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = folder / (TemporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(counter++));
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) RaiseForErrno(errno, target_);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        RaiseForErrno(errno, target_);
      }
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  void Close() {
    if (::fsync(fd_) != 0 && errno != EINVAL) RaiseForErrno(errno, target_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) RaiseForErrno(errno, target_);
  }

  void RenameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) RaiseForErrno(errno, target_);
    path_.clear();
  }

  void ChangeMode(mode_t mode) {
    if (::fchmod(fd_, mode) != 0) RaiseForErrno(errno, target_);
  }

 private:
  fs::path target_;
  fs::path path_;
  int fd_ = -1;
};

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFileContents(const fs::path& target, std::string_view bytes, bool replace) {
  fs::path destination = target;
  std::error_code ec;
  // Writing through a link replaces the file it points to, not the link.
  if (fs::is_symlink(destination, ec)) {
    const fs::path resolved = fs::weakly_canonical(destination, ec);
    if (!ec) destination = resolved;
  }
  if (!destination.has_filename()) RaiseForErrno(EISDIR, destination);
  const fs::file_status existing = fs::status(destination, ec);
  if (fs::is_directory(existing)) RaiseForErrno(EISDIR, destination);
  const bool exists = fs::exists(existing);
  if (exists && !replace) RaiseForErrno(EEXIST, destination);
  // The rename needs only the folder's permission, so it would replace a read-only file as well:
  // a file the user may not write is refused as writing into it would be.
  if (exists && ::faccessat(AT_FDCWD, destination.c_str(), W_OK, AT_EACCESS) != 0) RaiseForErrno(errno, destination);

  const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
  RemoveLeftoverTemporaries(folder, destination);
  TemporaryFile temporary(folder, destination, 0666);
  if (exists) temporary.ChangeMode(static_cast<mode_t>(existing.permissions()) & 07777);
  temporary.Write(bytes);
  temporary.Close();
  temporary.RenameTo(destination);
  SyncFolder(folder);
}

}  // namespace vantorra
