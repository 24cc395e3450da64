#pragma once
// The built program, started from outside as from a shell (StartChild) under the offscreen
// platform with the arguments given, and ended (by SIGKILL if need be) with the object. Header
// only.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/ordinary_user.h"

namespace vantorra::testsupport {

// The built program laid out as installed, bin/NAME beside share/vantorra/ (its data), where an
// ordinary user can run it (ReachableCopies).
class ReachableProgram {
 public:
  explicit ReachableProgram(const char* binary = VANTORRA_PROGRAM_BINARY)
      : binary_(copies_.Copy(binary, "bin/" + std::filesystem::path(binary).filename().string())) {
    copies_.Copy(VANTORRA_SOURCE_DIR "/data", "share/vantorra");
  }
  const std::string& Binary() const { return binary_; }
  // Copies a folder of Qt plugins (one that holds "generic/", say) beside it; the copy's path,
  // for QT_PLUGIN_PATH.
  std::string Plugins(const std::string& folder) const { return copies_.Copy(folder, "plugins"); }

 private:
  ReachableCopies copies_;
  std::string binary_;
};

// How the built program is started, beyond its arguments.
struct ProgramStart {
  // VANTORRA_PROGRAM_BINARY, or another build of it (VANTORRA_LONG_LINK_TRIES_BINARY).
  const char* binary = VANTORRA_PROGRAM_BINARY;
  // A file that takes what the program prints (its output and its errors); empty for this
  // process's own.
  std::string output;
  // No file it writes may grow beyond this many bytes (ulimit -f), and it leaves no core file.
  std::optional<rlim_t> fileSizeLimit;
  // It runs as an ordinary user, nobody (through setpriv), when this process is the superuser, who
  // reads and writes every file whatever its mode; the files it needs must be nobody's
  // (HandToNobody). An ordinary user starts it as that user.
  bool ordinaryUser = false;
  // Stop signals it starts with ignored (ChildStart::ignored).
  std::vector<int> ignored;

  ProgramStart& Binary(const char* path) { return binary = path, *this; }
  ProgramStart& PrintingTo(std::string file) { return output = std::move(file), *this; }
  ProgramStart& FileSizeLimit(rlim_t bytes) { return fileSizeLimit = bytes, *this; }
  ProgramStart& Ignoring(std::vector<int> signals) { return ignored = std::move(signals), *this; }
  // The copy is what runs: the build tree may be out of that user's reach.
  ProgramStart& AsOrdinaryUser(const ReachableProgram& copy) {
    binary = copy.Binary().c_str();
    return ordinaryUser = true, *this;
  }
};

class BuiltProgram : public ChildProcess {
 public:
  explicit BuiltProgram(std::vector<std::string> arguments, const ProgramStart& start = {}) {
    arguments.insert(arguments.begin(), start.binary);
    if (start.ordinaryUser && geteuid() == 0)
      arguments.insert(arguments.begin(), {"/usr/bin/setpriv", "--reuid=" + std::to_string(kNobody),
                                           "--regid=" + std::to_string(kNobody), "--clear-groups"});
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ChildStart child;
    child.fileSizeLimit = start.fileSizeLimit;
    child.ignored = start.ignored;
    const int output = start.output.empty() ? -1 : open(start.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    child.outputTo = child.errorsTo = output;
    pid_ = started_ = StartChild(std::move(arguments), child);
    if (output >= 0) close(output);
  }
  ~BuiltProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Its link's shared region, named by its process id: also once it has ended.
  std::string Region() const {
    char name[40];
    std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(started_));
    return name;
  }
  bool HasRegion() const {
    const int fd = shm_open(Region().c_str(), O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
  }
  // Whether its main thread, the one that talks to the simulator, sleeps in poll(2) or ppoll(2):
  // /proc names the system call a sleeping thread is in ("running" for one that runs).
  bool MainThreadInPoll() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/syscall");
    long call = -1;
    if (!(file >> call)) return false;
#ifdef SYS_poll
    if (call == SYS_poll) return true;
#endif
    return call == SYS_ppoll;
  }
  // Sends the signal and waits up to limitMs for the end; the time it took, or nullopt (the
  // program then killed).
  std::optional<std::chrono::milliseconds> Stop(int signal, int limitMs, int& status) {
    const ProcessEnd end = ChildProcess::Stop(signal, std::chrono::milliseconds(limitMs));
    status = end.status;
    if (!end.ended) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(end.seconds));
  }

 private:
  pid_t started_ = -1;
};

}  // namespace vantorra::testsupport
