// The built program probed from outside: a stop signal while it waits for a silent simulator and
// while a message box is open ends it in order within moments; a program folder whose name
// Windows-1252 cannot spell is used as it is.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/standin.h"
#include "support/temp_folder.h"

extern char** environ;

using namespace vantorra;
using Clock = std::chrono::steady_clock;

namespace {

namespace fs = std::filesystem;

// The built program, started with the arguments and ended (by SIGKILL if need be) with the object.
// With `fileSizeLimit` it may make no file longer than that (as under "ulimit -f"), the signal at
// the limit left at its default as a shell leaves it, and no core file.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    arguments.insert(arguments.begin(), VANTORRA_PROGRAM_BINARY);
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!fileSizeLimit) {
      if (posix_spawn(&pid_, VANTORRA_PROGRAM_BINARY, nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {  // only calls safe between fork and exec
      signal(SIGXFSZ, SIG_DFL);
      const rlimit noCore{0, 0};
      rlimit size{};
      getrlimit(RLIMIT_FSIZE, &size);
      size.rlim_cur = *fileSizeLimit;
      if (setrlimit(RLIMIT_CORE, &noCore) == 0 && setrlimit(RLIMIT_FSIZE, &size) == 0)
        execv(VANTORRA_PROGRAM_BINARY, argv.data());
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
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
  // Sends the signal and waits up to limitMs for the end; the time it took, or nullopt.
  std::optional<std::chrono::milliseconds> Stop(int signal, int limitMs, int& status) {
    const auto sent = Clock::now();
    kill(pid_, signal);
    while (Clock::now() - sent < std::chrono::milliseconds(limitMs)) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

// The signals that end the program, each in its own run.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// How soon after the signal the program is to have ended: far beyond what a busy machine takes
// to end a program that acts on the signal, far short of the wait it interrupts (the silent
// simulator's 23 s of tries, or a message box that is never answered).
constexpr int kPromptEndMs = 10000;
// How long a program that does not end is waited for before it is killed.
constexpr int kEndLimitMs = 60000;

}  // namespace

// While the program waits for a simulator that does not answer (about 23 s of tries), a stop
// signal ends it at once; its settings, not read yet, stay as they were, and its region goes.
TEST(ProgramStop, DuringTheWaitForASilentSimulator) {
  for (int signal : kStopSignals) {
    SCOPED_TRACE(strsignal(signal));
    testsupport::SimFolder simFolder;
    sim::ServerOptions options;
    options.answer = sim::AnswerMode::None;
    const auto server = testsupport::StartServer(simFolder, options);
    ASSERT_TRUE(server);
    testsupport::TempFolder home;
    const std::string settings = "[FS Folders]\r\nFS2004=" + home.Folder() + "fs9/\r\n";
    home.Write("program/settings.ini", settings);

    Program program({"--program-folder", home.Folder() + "program"});
    ASSERT_GT(program.pid(), 0);
    ASSERT_TRUE(testsupport::WaitFor([&] { return server->FramesReceived() > 0 && program.HasRegion(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    const auto took = program.Stop(signal, kEndLimitMs, status);
    ASSERT_TRUE(took) << "still running " << kEndLimitMs / 1000 << " s after the signal";
    EXPECT_LT(took->count(), kPromptEndMs);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_FALSE(program.HasRegion());
    EXPECT_EQ(home.Read("program/settings.ini"), settings);
    shm_unlink(program.Region().c_str());
  }
}

// A message box open after the settings were read (the module copied into FS2004, asking for a
// restart): a stop signal ends the program at once, its settings saved.
TEST(ProgramStop, WhileAMessageBoxIsOpen) {
  testsupport::SimFolder simFolder;  // no simulator in it
  testsupport::TempFolder home;
  home.MakeFolder("fs9/modules");
  home.Write("program/settings.ini", "[FS Folders]\r\nFS2004=" + home.Folder() + "fs9/\r\n");

  Program program({"--program-folder", home.Folder() + "program"});
  ASSERT_GT(program.pid(), 0);
  ASSERT_TRUE(testsupport::WaitFor([&] { return home.Exists("fs9/modules/fsuipc.dll"); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the box is up
  int status = 0;
  const auto took = program.Stop(SIGTERM, kEndLimitMs, status);
  ASSERT_TRUE(took) << "still running " << kEndLimitMs / 1000 << " s after the signal";
  EXPECT_LT(took->count(), kPromptEndMs);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  const std::string saved = home.Read("program/settings.ini");
  EXPECT_NE(saved.find("FS2004=" + home.Folder() + "fs9/\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[Pilot]"), std::string::npos) << "not written by the program: " << saved;
}

// A program folder under a name Windows-1252 cannot spell (a Cyrillic user name) is used as it
// is: the shipped files land there, not in a folder of question marks.
TEST(ProgramFolderName, OutsideWindows1252IsUsedAsItIs) {
  testsupport::SimFolder simFolder;
  testsupport::TempFolder home;
  const std::string folder = home.Folder() + "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";  // "Pilot" in Cyrillic
  setenv("VANTORRA_HOME", folder.c_str(), 1);
  Program program({});
  unsetenv("VANTORRA_HOME");
  ASSERT_GT(program.pid(), 0);
  EXPECT_TRUE(testsupport::WaitFor([&] { return fs::exists(folder + "/text/english.txt"); }));
  int status = 0;
  program.Stop(SIGTERM, kEndLimitMs, status);
  for (const auto& entry : fs::directory_iterator(home.Root()))
    EXPECT_EQ(entry.path().filename().string().find('?'), std::string::npos) << entry.path();
}

// Under a file-size limit (ulimit -f) the program is not ended by the signal at the limit: a copy
// past it fails, the file left out whole rather than in part and no temporary file left behind,
// and the program carries on to an orderly end.
TEST(ProgramUnderAFileSizeLimit, FailsTheWritesPastItAndCarriesOn) {
  constexpr rlim_t kLimit = 64 * 1024;
  const fs::path data = fs::path(VANTORRA_SOURCE_DIR) / "data";
  std::vector<fs::path> tooLarge;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.is_regular_file() && entry.file_size() > kLimit) tooLarge.push_back(entry.path().lexically_relative(data));
  ASSERT_FALSE(tooLarge.empty()) << "no shipped file is larger than the limit";

  testsupport::SimFolder simFolder;  // no simulator in it
  testsupport::TempFolder home;
  const fs::path folder = home.Root() / "program";
  Program program({"--program-folder", folder.string()}, kLimit);
  ASSERT_GT(program.pid(), 0);
  // Copying the shipped files comes after the stop signals are watched.
  ASSERT_TRUE(testsupport::WaitFor([&] { return fs::exists(folder / "text" / "english.txt"); }));
  int status = 0;
  ASSERT_TRUE(program.Stop(SIGTERM, kEndLimitMs, status)) << "still running " << kEndLimitMs / 1000 << " s after the signal";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);

  for (const fs::path& name : tooLarge) EXPECT_FALSE(fs::exists(folder / name)) << name;
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read(folder / "text" / "english.txt"), read(data / "text" / "english.txt"));
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}
