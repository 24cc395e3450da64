// The built program, run as an ordinary user, that cannot save settings.ini when it is stopped
// (a read-only file, or a program folder made read-only while it runs, where the new text's
// temporary file cannot be made): a box names the file and says that the session's settings were
// not saved, and the program ends as asked, with status 0. The file stays as it was. What the
// program shows is seen through the box watch (tests/tools/box_watch.cpp).
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "box_watched_program.h"

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

// Bounds that only keep a program that never gets there from hanging the run: a busy machine
// takes many seconds to start a program.
constexpr int kShowLimitMs = 180000;
constexpr int kEndLimitMs = 60000;

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

struct ExitCase {
  const char* what;
  fs::perms settingsMode;
  bool folderReadOnly;  // made so once the main window is there
};

const ExitCase kExitCases[] = {
    {"a read-only settings.ini", kReadOnly, false},
    {"a read-only program folder", fs::perms::owner_read | fs::perms::owner_write, true},
};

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

    testsupport::BoxWatchedProgram program(copies, home);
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
    if (c.folderReadOnly) fs::permissions(home.Path("program"), kReadOnlyFolder);

    const bool stopped = program.Stop(SIGTERM, kEndLimitMs, status).has_value();
    fs::permissions(home.Path("program"), fs::perms::owner_all);
    ASSERT_TRUE(stopped) << "still running " << kEndLimitMs / 1000 << " s after the signal\n" << watched();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    const std::string atTheEnd = watched().substr(shownBefore);
    const std::string box = "box Cannot write " + settings +
                            ": Permission denied\\r\\n\\r\\nThe settings of this session were not saved.\n";
    const size_t boxAt = atTheEnd.find(box);
    ASSERT_NE(boxAt, std::string::npos) << atTheEnd;
    // Nothing opens over the stop's box, whether the start was finished before the signal or not.
    const std::string linesAfterTheBox = "\n" + atTheEnd.substr(boxAt + box.size());
    EXPECT_EQ(linesAfterTheBox.find("\nwindow "), std::string::npos) << atTheEnd;
    EXPECT_EQ(linesAfterTheBox.find("\nbox "), std::string::npos) << atTheEnd;
    EXPECT_EQ(home.Read("program/settings.ini"), old);
    EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all, c.settingsMode);
  }
}
