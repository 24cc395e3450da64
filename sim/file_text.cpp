#include "file_text.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

namespace vantorra::sim {
namespace fs = std::filesystem;

namespace {

// A path's temporary files are named ".<name>.tmp-<writer's process id>-<count>".
std::string TemporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".tmp-"; }

// The writer's process id in the name of one of the path's temporary files; 0 for another name.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc{} || end == name.data() + name.size() || *end != '-') return 0;
  return pid;
}

// Removes the path's temporary files whose writers have ended; a running writer's are its own.
void RemoveLeftTemporaries(const fs::path& path) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string prefix = TemporaryPrefix(path);
  std::error_code code;
  for (auto it = fs::directory_iterator(folder, code); !code && it != fs::directory_iterator(); it.increment(code)) {
    const pid_t writer = WriterOf(it->path().filename().string(), prefix);
    if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFileText(const fs::path& path, std::string_view text, std::error_code& error) {
  RemoveLeftTemporaries(path);
  static std::atomic<unsigned> count{0};
  fs::path temporary;
  int fd = -1;
  do {  // a name a process of the same id left, when it ended part-way, is passed over
    temporary = path.parent_path() / (TemporaryPrefix(path) + std::to_string(getpid()) + "-" + std::to_string(count++));
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) {
    error.assign(errno, std::system_category());
    return false;
  }
  // Synced before the rename: not even the machine's end shows the new name empty.
  bool written = WriteAll(fd, text) && (fsync(fd) == 0 || errno == EINVAL);
  if (!written) error.assign(errno, std::system_category());
  if (close(fd) != 0 && written) {
    error.assign(errno, std::system_category());
    written = false;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    error.assign(errno, std::system_category());
    written = false;
  }
  if (!written) unlink(temporary.c_str());
  return written;
}

}  // namespace vantorra::sim
