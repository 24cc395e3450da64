// The built program, run as an ordinary user, with a file it reads at the start that it cannot read
// (the start-up scenario, settings.ini): a box names the file and the reason, the main window is
// there once the box is answered, and the program runs on until it is stopped as usual. What the
// program shows is seen through the box watch, a Qt plugin loaded into it (tests/tools/box_watch.cpp),
// which answers each box as a cautious user. The program and the plugin run from copies that user
// can reach: the build tree may lie in a home others cannot enter.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "box_watched_program.h"

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

// The lines the box watch has written so far.
std::vector<std::string> WatchedLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first box's line, or lines.end().
std::vector<std::string>::const_iterator FirstBox(const std::vector<std::string>& lines) {
  return std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("box "); });
}

// Whether the main window is there after the first box: shown after it, or on the screen once a
// box was answered (what comes next, another box or the tip of the day, may come up before the
// watch looks).
bool MainWindowAfterTheFirstBox(const std::vector<std::string>& lines) {
  const auto box = FirstBox(lines);
  return box != lines.end() && std::any_of(box, lines.end(), [](const std::string& line) {
           return line == "window vantorra::view::MainWindow" ||
                  (line.starts_with("after the box ") && line.find("vantorra::view::MainWindow") != std::string::npos);
         });
}

// Bounds that only keep a program that never gets there from hanging the run: a busy machine
// takes many seconds to start a program.
constexpr int kShowLimitMs = 180000;
constexpr int kEndLimitMs = 60000;

// A start-up file the program cannot read, as the test sets it up in the program folder.
struct StartupCase {
  const char* what;
  // Writes the files and makes one unreadable; returns its path.
  std::string (*setUp)(const testsupport::TempFolder& home);
  const char* notDone;  // the box's last line
  // What the stop leaves in the program folder.
  void (*checkAfterTheStop)(const testsupport::TempFolder& home, const std::string& unreadable);
};

const StartupCase kStartupCases[] = {
    {"the start-up scenario",
     [](const testsupport::TempFolder& home) {
       const std::string scenario = home.Write("program/Scenarios/Locked.scn", "[specific approach]\r\nICAO=KOSH\r\n");
       home.Write("program/settings.ini", "[Misc]\r\nAutoLoadScenarioFileName=" + scenario + "\r\n");
       fs::permissions(scenario, fs::perms::none);
       return scenario;
     },
     "The scenario was not loaded.",
     // Its settings saved, the start-up scenario still named there; the scenario as it was.
     [](const testsupport::TempFolder& home, const std::string& scenario) {
       const std::string saved = home.Read("program/settings.ini");
       EXPECT_NE(saved.find("[Pilot]"), std::string::npos) << "not written by the program: " << saved;
       EXPECT_NE(saved.find("AutoLoadScenarioFileName=" + scenario + "\r\n"), std::string::npos) << saved;
       EXPECT_EQ(fs::status(scenario).permissions() & fs::perms::all, fs::perms::none);
     }},
    {"settings.ini, which could be written",
     [](const testsupport::TempFolder& home) {
       const std::string settings = home.Write("program/settings.ini", "[Misc]\r\nTransitionAltitude=6000\r\n");
       fs::permissions(settings, fs::perms::owner_write);
       return settings;
     },
     "The settings were not loaded: the program starts with its defaults and leaves the file as it is.",
     // The settings left as they were, not saved over with the defaults (read once the mode lets
     // their owner read them: the test may run as that owner).
     [](const testsupport::TempFolder& home, const std::string& settings) {
       EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all, fs::perms::owner_write);
       fs::permissions(settings, fs::perms::owner_read);
       EXPECT_EQ(home.Read("program/settings.ini"), "[Misc]\r\nTransitionAltitude=6000\r\n");
     }},
};

}  // namespace

TEST(UnreadableStartupFile, IsNamedInABoxAndTheProgramRunsOn) {
  const testsupport::BoxWatchCopies copies;
  for (const StartupCase& c : kStartupCases) {
    SCOPED_TRACE(c.what);
    testsupport::SimFolder simFolder;  // no simulator in it
    testsupport::TempFolder home;
    const std::string unreadable = c.setUp(home);
    if (!testsupport::HandedToAnOrdinaryUser(home, simFolder))
      GTEST_SKIP() << "the superuser cannot hand the program's folders to an ordinary user here";

    testsupport::BoxWatchedProgram program(copies, home);
    const std::string& watched = program.watched;
    ASSERT_GT(program.pid(), 0);

    // The main window after the first box, or the program's end.
    int status = -1;
    bool ended = false;
    const bool windowAfterTheBox = testsupport::WaitFor(
        [&] { return MainWindowAfterTheFirstBox(WatchedLines(watched)) || (ended = program.Ended(status)); }, kShowLimitMs);
    const auto lines = WatchedLines(watched);
    std::string shown;  // for the messages of a failure
    for (const auto& line : lines) shown += "\n  " + line;
    const auto box = FirstBox(lines);
    ASSERT_NE(box, lines.end()) << home.Read("output.txt") << shown;
    EXPECT_EQ(*box, "box Cannot read " + unreadable + ": Permission denied\\r\\n\\r\\n" + c.notDone) << shown;
    ASSERT_FALSE(ended) << "the program ended after the box, wait status " << status << shown;
    ASSERT_TRUE(windowAfterTheBox) << "no main window within " << kShowLimitMs / 1000 << " s" << shown;

    // It runs on: a stop signal ends it as it ends a program at work.
    EXPECT_FALSE(program.Ended(status)) << "wait status " << status;
    ASSERT_TRUE(program.Stop(SIGTERM, kEndLimitMs, status))
        << "still running " << kEndLimitMs / 1000 << " s after the signal";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    c.checkAfterTheStop(home, unreadable);
  }
}
