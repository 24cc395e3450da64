// The built program, run as an ordinary user, with a start-up scenario it cannot read: a box names
// the file and the reason, the main window is there once the box is answered, and the program runs
// on until it is stopped as usual. What the program shows is seen through the box watch, a Qt
// plugin loaded into it (tests/tools/box_watch.cpp), which answers each box as a cautious user.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "built_program.h"
#include "support/environment_value.h"
#include "support/ordinary_user.h"
#include "support/standin.h"
#include "support/temp_folder.h"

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

bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// Bounds that only keep a program that never gets there from hanging the run: a busy machine
// takes many seconds to start a program.
constexpr int kShowLimitMs = 180000;
constexpr int kEndLimitMs = 60000;

}  // namespace

TEST(UnreadableStartupScenario, IsNamedInABoxAndTheProgramRunsOn) {
  testsupport::SimFolder simFolder;  // no simulator in it
  testsupport::TempFolder home;
  const std::string scenario = home.Write("program/Scenarios/Locked.scn", "[specific approach]\r\nICAO=KOSH\r\n");
  home.Write("program/settings.ini", "[Misc]\r\nAutoLoadScenarioFileName=" + scenario + "\r\n");
  fs::permissions(scenario, fs::perms::none);
  if (geteuid() == 0 && !(testsupport::HandToNobody(home.Root()) && testsupport::HandToNobody(simFolder.path())))
    GTEST_SKIP() << "the superuser cannot hand the program's folders to an ordinary user here";

  const std::string watched = home.Path("watched.txt");
  testsupport::EnvironmentValue pluginFolder("QT_PLUGIN_PATH", VANTORRA_BOX_WATCH_PLUGINS);
  testsupport::EnvironmentValue plugins("QT_QPA_GENERIC_PLUGINS", "vantorra-box-watch");
  testsupport::EnvironmentValue watchFile("VANTORRA_BOX_WATCH_FILE", watched);
  testsupport::BuiltProgram program({"--program-folder", home.Folder() + "program"},
                                    testsupport::ProgramStart().AsOrdinaryUser().PrintingTo(home.Path("output.txt")));
  ASSERT_GT(program.pid(), 0);

  // The first box answered, or the program's end.
  const auto answered = [&] {
    const auto lines = WatchedLines(watched);
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return StartsWith(line, "after the box "); });
  };
  int status = -1;
  bool ended = false;
  ASSERT_TRUE(testsupport::WaitFor([&] { return answered() || (ended = program.Ended(status)); }, kShowLimitMs))
      << "no box was answered within " << kShowLimitMs / 1000 << " s: " << home.Read("output.txt");
  const auto lines = WatchedLines(watched);
  std::string shown;  // for the messages of a failure
  for (const auto& line : lines) shown += "\n  " + line;
  const auto box = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return StartsWith(line, "box "); });
  ASSERT_NE(box, lines.end()) << home.Read("output.txt") << shown;
  EXPECT_EQ(*box, "box Cannot read " + scenario + ": Permission denied\\r\\n\\r\\nThe scenario was not loaded.") << shown;
  ASSERT_FALSE(ended) << "the program ended after the box, wait status " << status << shown;
  // What comes next (the tip of the day) may come up before the watch looks again.
  const auto after = std::find_if(box, lines.end(), [](const std::string& line) { return StartsWith(line, "after the box "); });
  ASSERT_NE(after, lines.end()) << shown;
  EXPECT_NE(after->find("vantorra::view::MainWindow"), std::string::npos) << shown;

  // It runs on: a stop signal ends it as it ends a program at work, its settings saved, the
  // start-up scenario still named there, and the scenario left as it was.
  EXPECT_FALSE(program.Ended(status)) << "wait status " << status;
  ASSERT_TRUE(program.Stop(SIGTERM, kEndLimitMs, status)) << "still running " << kEndLimitMs / 1000 << " s after the signal";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  const std::string saved = home.Read("program/settings.ini");
  EXPECT_NE(saved.find("[Pilot]"), std::string::npos) << "not written by the program: " << saved;
  EXPECT_NE(saved.find("AutoLoadScenarioFileName=" + scenario + "\r\n"), std::string::npos) << saved;
  EXPECT_EQ(fs::status(scenario).permissions() & fs::perms::all, fs::perms::none);
}
