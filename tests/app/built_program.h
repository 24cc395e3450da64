#pragma once
// The built program, started from outside under the offscreen platform with the arguments
// given, and ended (by SIGKILL if need be) with the object. Header only.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vantorra::testsupport {

class BuiltProgram {
 public:
  // `output`: a file that takes what the program prints (its output and its errors); empty for
  // this process's own.
  explicit BuiltProgram(std::vector<std::string> arguments, const std::string& output = "") {
    arguments.insert(arguments.begin(), VANTORRA_PROGRAM_BINARY);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    if (posix_spawn(&pid_, VANTORRA_PROGRAM_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~BuiltProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  BuiltProgram(const BuiltProgram&) = delete;
  BuiltProgram& operator=(const BuiltProgram&) = delete;

  pid_t pid() const { return pid_; }
  std::string Region() const {
    char name[40];
    std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(pid_));
    return name;
  }
  bool HasRegion() const {
    const int fd = shm_open(Region().c_str(), O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
  }
  // True once the program has ended, its wait status in status.
  bool Ended(int& status) {
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }
  // Sends the signal and waits up to limitMs for the end; the time it took, or nullopt.
  std::optional<std::chrono::milliseconds> Stop(int signal, int limitMs, int& status) {
    using Clock = std::chrono::steady_clock;
    const auto sent = Clock::now();
    kill(pid_, signal);
    while (Clock::now() - sent < std::chrono::milliseconds(limitMs)) {
      if (Ended(status)) return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace vantorra::testsupport
