/*
 * Starts a private pulseaudio process with its own home and runtime folder, waits for its socket
 * to appear, then sets PULSE_SERVER so later clients in this process connect to it. The destructor
 * stops that process and deletes the folder. The folder and the running flag live at namespace
 * scope, so the static Running() and Folder() report on the one server that Start() launched. The
 * pid belongs to the instance. Start() has to run before any client looks for a server, because
 * the variable is set only after the socket exists.
 */
#include "audio/sound_server.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vantorra::testsupport {
namespace {

bool running = false;
std::string folder;

}  // namespace

bool SoundServer::Start() {
  // mkdtemp rewrites the trailing XXXXXX in place, so the string's own buffer becomes the folder
  // name. If it fails, nothing is recorded and Running() stays false.
  std::string pattern = (std::filesystem::temp_directory_path() / "vantorra-sound-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return false;
  folder = pattern;
  const std::string socket = folder + "/native";

  std::vector<std::string> args = {"pulseaudio",
                                   "-n",
                                   "--daemonize=no",
                                   "--exit-idle-time=-1",
                                   "--use-pid-file=no",
                                   "--log-target=file:" + folder + "/log",
                                   "--load=module-null-sink sink_name=vantorra sink_properties=device.description=Vantorra",
                                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket};
  std::vector<std::string> env;
  // Every inherited variable is copied except HOME and XDG_RUNTIME_DIR. The two values pushed
  // below are then the only ones the child sees, and both point into the temporary folder.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) env.push_back(entry);
  }
  env.push_back("HOME=" + folder);
  env.push_back("XDG_RUNTIME_DIR=" + folder);
  // The argv and envp pointers point into args and env, so those vectors must outlive the spawn.
  // Each array ends with the null pointer that posix_spawnp needs.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  if (posix_spawnp(&pid, "pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  pid_ = pid;
  // The loop waits 50 ms up to 1200 times, about 60 s in all, for the socket file.
  for (int i = 0; i < 1200 && !std::filesystem::exists(socket); ++i) {  // up to a minute on a busy machine
    int status = 0;
    // A child that has already exited is reaped here. pid_ is cleared so the destructor does not
    // signal a pid that may since belong to another process.
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // On a timeout pid_ stays set, so the destructor still terminates the process.
  if (!std::filesystem::exists(socket)) return false;
  setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
  running = true;
  return true;
}

SoundServer::~SoundServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (!folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
}

bool SoundServer::Running() { return running; }
std::string SoundServer::Folder() { return folder; }

}  // namespace vantorra::testsupport
