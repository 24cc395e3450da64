// The built program probed from outside: a stop signal while it waits for a silent simulator and
// while a message box is open ends it in order within moments; a program folder whose name
// Windows-1252 cannot spell is used as it is.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "built_program.h"
#include "support/standin.h"
#include "support/temp_folder.h"

using namespace vantorra;
using Program = testsupport::BuiltProgram;

namespace {

namespace fs = std::filesystem;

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
