#include "core/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "core/runtime_fault.h"

namespace vantorra {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void RaiseForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: throw RuntimeFault(fault::PathNotFound, "Path not found");
    case EACCES:
    case EPERM:
    case EROFS: throw RuntimeFault(fault::PermissionDenied, "Permission denied");
    default: throw RuntimeFault(fault::PathFileAccess, "Path/File access error");
  }
}

// Owns the temporary file until it has been renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& folder, const fs::path& target, mode_t mode) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = folder / ("." + target.filename().native() + ".tmp-" + std::to_string(getpid()) + "-" +
                        std::to_string(counter++));
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) RaiseForErrno(errno);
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
        RaiseForErrno(errno);
      }
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  void Close() {
    if (::fsync(fd_) != 0 && errno != EINVAL) RaiseForErrno(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) RaiseForErrno(errno);
  }

  void RenameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) RaiseForErrno(errno);
    path_.clear();
  }

  void ChangeMode(mode_t mode) {
    if (::fchmod(fd_, mode) != 0) RaiseForErrno(errno);
  }

 private:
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
  if (!destination.has_filename()) RaiseForErrno(EISDIR);
  const fs::file_status existing = fs::status(destination, ec);
  if (fs::is_directory(existing)) RaiseForErrno(EISDIR);
  const bool exists = fs::exists(existing);
  if (exists && !replace) RaiseForErrno(EEXIST);

  const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
  TemporaryFile temporary(folder, destination, 0666);
  if (exists) temporary.ChangeMode(static_cast<mode_t>(existing.permissions()) & 07777);
  temporary.Write(bytes);
  temporary.Close();
  temporary.RenameTo(destination);
  SyncFolder(folder);
}

}  // namespace vantorra
