#pragma once
// End-to-end fixtures: a private simulator folder per test (exported as VANTORRA_SIM_DIR), the
// stand-in's server in-process or the built stand-in as a child process, and link timings with
// short pauses.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server.h"
#include "simlink/sim_link.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

class SimFolder {
 public:
  SimFolder() { setenv("VANTORRA_SIM_DIR", path_.c_str(), 1); }
  ~SimFolder() { unsetenv("VANTORRA_SIM_DIR"); }
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_{"vsim"};
  std::string path_ = folder_.Root().string();
};

// Link timings for tests: `answerMs` for each attempt, short pauses. The default answer time lies
// far beyond any delay a busy machine makes, so only a peer that never answers runs into it; a
// test of the time-out itself gives a short one to a peer that cannot answer in time.
constexpr int kPatientAnswerMs = 30000;
inline void FastLinkTimings(int answerMs = kPatientAnswerMs) { SetSimLinkTimingsForTest({answerMs, 2, 1}); }

// The stand-in's server on a thread of this process, serving simDir over `world` (not owned;
// nullptr for its own). nullptr, with the reason in error, when it does not start.
inline std::unique_ptr<sim::SimServer> StartStandIn(const std::string& simDir, sim::World* world,
                                                    sim::ServerOptions options, std::string& error) {
  options.simDir = simDir;
  auto server = std::make_unique<sim::SimServer>(options);
  if (world) server->SetWorld(world);
  if (!server->Start(error)) return nullptr;
  return server;
}

// The same in a test's folder; a server that does not start fails the test.
inline std::unique_ptr<sim::SimServer> StartServer(const SimFolder& folder, sim::ServerOptions options = {},
                                                   sim::World* world = nullptr) {
  std::string error;
  auto server = StartStandIn(folder.path(), world, options, error);
  EXPECT_TRUE(server) << error;
  return server;
}

// True when something accepts connections at the socket path.
inline bool Answers(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return ok;
}

// How the built stand-in is started, beyond its arguments.
struct StandInStart {
  // No file it writes may grow beyond this many bytes (ulimit -f), and it leaves no core file.
  std::optional<rlim_t> fileSizeLimit;
  // Its standard error goes to Errors() instead of this process's.
  bool keepErrors = false;
};

// The built stand-in (or a copy of it at `binary`) as a child process, started as from a shell
// (StartChild): SIGXFSZ at its default, so a file-size limit ends it unless it sees to that
// itself.
class StandInProcess : public ChildProcess {
 public:
  StandInProcess(const SimFolder& folder, std::vector<std::string> args, std::string binary = VANTORRA_SIM_BINARY,
                 const StandInStart& start = {})
      : folder_(folder.path()) {
    args.insert(args.begin(), {binary, "--sim-dir", folder_});
    ChildStart child;
    child.fileSizeLimit = start.fileSizeLimit;
    int errors[2] = {-1, -1};
    if (start.keepErrors && pipe2(errors, O_CLOEXEC) == 0) {
      child.errorsTo = errors[1];
      errors_ = errors[0];
    }
    pid_ = StartChild(std::move(args), child);
    if (errors[1] >= 0) close(errors[1]);
  }
  ~StandInProcess() {
    Kill(SIGTERM);
    if (errors_ >= 0) close(errors_);
  }
  bool WaitUntilListening(const char* name = "UIPCMAIN") {
    const std::string socket = folder_ + "/" + name;
    return pid_ > 0 && WaitFor([&] { return Answers(socket); });
  }
  void Kill(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  // All it wrote to its standard error (keepErrors); read to the end, so only once it has ended.
  std::string Errors() const {
    std::string text;
    char buffer[512];
    for (ssize_t n; errors_ >= 0 && (n = read(errors_, buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    return text;
  }

 private:
  std::string folder_;
  int errors_ = -1;
};

}  // namespace vantorra::testsupport
