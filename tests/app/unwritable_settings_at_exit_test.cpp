// The built program, run as an ordinary user, that cannot save settings.ini when it is stopped
// (a read-only file, or a program folder made read-only while it runs, where the new text's
// temporary file cannot be made): a box names the file and says that the session's settings were
// not saved, the same text goes to stderr, and the program ends as asked, with status 0, whether
// the box is answered, left unanswered (it closes by itself) or followed by a second stop signal
// (it closes at once). The file stays as it was, and no temporary file is left beside it. What the
// program shows is seen through the box watch (tests/tools/box_watch.cpp).
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "box_watched_program.h"
#include "platform/dialogs.h"

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

// Bounds that only keep a program that never gets there from hanging the run: a busy machine
// takes many seconds to start a program.
constexpr int kShowLimitMs = 180000;
constexpr int kEndLimitMs = 60000;
static_assert(std::chrono::milliseconds(kEndLimitMs) > 4 * platform::kStopBoxShownFor,
              "a box left unanswered closes by itself well within the bound");

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;

// What the user does once the stop's box is up.
enum class User { Answers, IsAway, StopsAgain };

struct ExitCase {
  const char* what;
  fs::perms settingsMode;
  bool folderReadOnly;  // made so once the main window is there
  User user;
  int secondSignal = 0;
};

const ExitCase kExitCases[] = {
    {"a read-only settings.ini, the box answered", kReadOnly, false, User::Answers},
    {"a read-only program folder, the box answered", kReadWrite, true, User::Answers},
    {"a read-only settings.ini, nobody to answer the box", kReadOnly, false, User::IsAway},
    {"a read-only program folder, nobody to answer the box", kReadWrite, true, User::IsAway},
    {"a read-only program folder, SIGINT while the box is up", kReadWrite, true, User::StopsAgain, SIGINT},
    {"a read-only settings.ini, SIGTERM again while the box is up", kReadOnly, false, User::StopsAgain, SIGTERM},
};

std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(UnwritableSettingsAtExit, IsNamedInABoxAndTheProgramEndsAsAsked) {
  const testsupport::BoxWatchCopies copies;
  for (const ExitCase& c : kExitCases) {
    SCOPED_TRACE(c.what);
    testsupport::SimFolder simFolder;  // no simulator in it
    testsupport::TempFolder home;
    const std::string old = "[Misc]\r\nTransitionAltitude=6000\r\n";
    const std::string settings = home.Write("program/settings.ini", old);
    fs::permissions(settings, c.settingsMode);
    if (!testsupport::HandedToAnOrdinaryUser(home, simFolder))
      GTEST_SKIP() << "the superuser cannot hand the program's folders to an ordinary user here";

    testsupport::BoxWatchedProgram program(copies, home, {.userAway = c.user != User::Answers, .ignored = {}});
    ASSERT_GT(program.pid(), 0);
    const auto watched = [&] { return home.Read("watched.txt"); };
    int status = -1;
    bool ended = false;
    const bool shown = testsupport::WaitFor(
        [&] {
          return watched().find("window vantorra::view::MainWindow") != std::string::npos ||
                 (ended = program.Ended(status));
        },
        kShowLimitMs);
    ASSERT_FALSE(ended) << "wait status " << status << "\n" << home.Read("output.txt") << watched();
    ASSERT_TRUE(shown) << "no main window within " << kShowLimitMs / 1000 << " s\n" << watched();
    const size_t shownBefore = watched().size();
    const std::vector<std::string> entriesBefore = FolderEntries(home.Path("program"));
    if (c.folderReadOnly) fs::permissions(home.Path("program"), kReadOnlyFolder);

    const std::string box = "box Cannot write " + settings +
                            ": Permission denied\\r\\n\\r\\nThe settings of this session were not saved.\n";
    program.Signal(SIGTERM);
    if (c.user == User::StopsAgain) {
      ASSERT_TRUE(testsupport::WaitFor([&] { return watched().find(box, shownBefore) != std::string::npos; },
                                       kEndLimitMs))
          << "no box within " << kEndLimitMs / 1000 << " s of the signal\n" << watched();
      program.Signal(c.secondSignal);
    }
    const testsupport::ProcessEnd end = program.AwaitEnd(std::chrono::milliseconds(kEndLimitMs));
    fs::permissions(home.Path("program"), fs::perms::owner_all);
    ASSERT_TRUE(end.ended) << "still running " << kEndLimitMs / 1000 << " s after the signal\n" << watched();
    status = end.status;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    const std::string atTheEnd = watched().substr(shownBefore);
    const size_t boxAt = atTheEnd.find(box);
    ASSERT_NE(boxAt, std::string::npos) << atTheEnd;
    // Nothing opens over the stop's box, whether the start was finished before the signal or not.
    const std::string linesAfterTheBox = "\n" + atTheEnd.substr(boxAt + box.size());
    EXPECT_EQ(linesAfterTheBox.find("\nwindow "), std::string::npos) << atTheEnd;
    EXPECT_EQ(linesAfterTheBox.find("\nbox "), std::string::npos) << atTheEnd;
    // The box went away (answered, by itself or on the second signal) before the program ended.
    EXPECT_NE(linesAfterTheBox.find("\nclosed box\n"), std::string::npos) << atTheEnd;
    EXPECT_NE(home.Read("output.txt").find("Cannot write " + settings +
                                           ": Permission denied\r\n\r\nThe settings of this session were not saved.\n"),
              std::string::npos)
        << home.Read("output.txt");
    EXPECT_EQ(home.Read("program/settings.ini"), old);
    EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all, c.settingsMode);
    EXPECT_EQ(FolderEntries(home.Path("program")), entriesBefore) << "a temporary file left behind";
  }
}
