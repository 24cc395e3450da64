// The built program probed from outside: a stop signal while it waits for a silent simulator and
// while a message box is open ends it in order within moments; a program folder whose name
// Windows-1252 cannot spell is used as it is; a file-size limit fails its writes, not the program
// nor the runners that stand in for it in the tests.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "built_program.h"
#include "support/standin.h"
#include "support/temp_folder.h"
#include "tools/long_link_tries.h"

using namespace vantorra;
using Program = testsupport::BuiltProgram;

namespace {

namespace fs = std::filesystem;

// The signals that end the program, each in its own run.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The bound on the time from the signal (kill) to the program's exit as waitpid sees it: the
// program's own end included (its end hooks, its region removed, Qt torn down). It lies far beyond
// what that takes on a busy machine, and far short of the wait the signal comes in (a try of the
// link of ten minutes, or a message box that is never answered): a program that acts on the
// signal only once that wait is over cannot end within it.
constexpr int kPromptEndMs = 10000;
// How long a program that does not end is waited for before it is killed: a program that lets
// the link's try run out is killed, not waited for.
constexpr int kEndLimitMs = 60000;
static_assert(kPromptEndMs * 10 <= testsupport::kLongLinkTryMs && kEndLimitMs < testsupport::kLongLinkTryMs);

}  // namespace

// While the program waits for the answer of a simulator that does not answer, a stop signal ends
// it at once, not when the try is over; its settings, not read yet, stay as they were, and its
// region goes. The program here is the one whose every try waits ten minutes, and the signal
// comes only once the simulator has its first message and the program sleeps in the wait for the
// answer (nothing else puts it there between the two): inside the try.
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

    Program program({"--program-folder", home.Folder() + "program"}, testsupport::ProgramStart().Binary(VANTORRA_LONG_LINK_TRIES_BINARY));
    ASSERT_GT(program.pid(), 0);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return server->FramesReceived() > 0 && program.MainThreadInPoll() && program.HasRegion(); }));
    int status = 0;
    const auto took = program.Stop(signal, kEndLimitMs, status);
    ASSERT_TRUE(took) << "still running " << kEndLimitMs / 1000 << " s after the signal";
    std::printf("%s: the program ended %.3f s after the signal\n", sigabbrev_np(signal), took->count() / 1000.0);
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
  // The box is up once the program, past the copy, sleeps in the box's wait for an answer.
  ASSERT_TRUE(testsupport::WaitFor([&] { return program.MainThreadInPoll(); }));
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
  Program program({"--program-folder", folder.string()}, testsupport::ProgramStart().FileSizeLimit(kLimit));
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

// The runners that stand in for the program in the tests (vantorra-headless, and monitor-trace
// beside the stand-in) take the file-size limit as the program does: the writes past it fail and
// are told in a box, and the runner carries on to its own end instead of dying of the signal at
// the limit in the middle of the run under test.
TEST(RunnerUnderAFileSizeLimit, FailsTheWritesPastItAndCarriesOn) {
  constexpr rlim_t kLimit = 64 * 1024;
  struct Runner {
    const char* binary;
    std::vector<std::string> steps;
  };
  for (const Runner& runner : {Runner{VANTORRA_HEADLESS_BINARY, {"--print", "lblSim"}},
                               Runner{VANTORRA_MONITOR_TRACE_BINARY, {"--polls", "1"}}}) {
    SCOPED_TRACE(runner.binary);
    testsupport::SimFolder simFolder;  // no simulator in it
    testsupport::TempFolder home;
    const fs::path folder = home.Root() / "program";
    std::vector<std::string> arguments = {"--program-folder", folder.string()};
    arguments.insert(arguments.end(), runner.steps.begin(), runner.steps.end());
    Program program(arguments, testsupport::ProgramStart()
                                   .Binary(runner.binary)
                                   .PrintingTo(home.Path("output"))
                                   .FileSizeLimit(kLimit));
    ASSERT_GT(program.pid(), 0);
    const testsupport::ProcessEnd end = program.AwaitEnd(std::chrono::milliseconds(kEndLimitMs));
    ASSERT_TRUE(end.ended) << "still running " << kEndLimitMs / 1000 << " s after its start";
    ASSERT_TRUE(WIFEXITED(end.status)) << "ended by signal " << (WIFSIGNALED(end.status) ? WTERMSIG(end.status) : 0);
    EXPECT_EQ(WEXITSTATUS(end.status), 0);

    const std::string output = home.Read("output");
    EXPECT_NE(output.find("MessageBox: Cannot write " + folder.string() + "/"), std::string::npos) << output;
    EXPECT_NE(output.find(": File too large"), std::string::npos) << output;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
      if (entry.is_regular_file()) {
        EXPECT_LE(entry.file_size(), kLimit) << entry.path();
      }
    }
  }
}
