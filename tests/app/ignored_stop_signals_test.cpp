// The built program started with stop signals ignored, as a script's background job starts with
// SIGINT ignored and nohup with SIGHUP: they stay ignored, so neither is taken as a stop, while
// SIGTERM still ends the program in order. The dispositions are read where the system keeps them
// (/proc/<pid>/status), once the main window is there (seen through the box watch): the handlers
// are installed long before.
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "box_watched_program.h"

using namespace vantorra;

namespace {

constexpr int kShowLimitMs = 180000;
constexpr int kEndLimitMs = 60000;

// The signal masks of /proc/<pid>/status by name (SigIgn, SigCgt, SigPnd, ShdPnd).
std::map<std::string, uint64_t> SignalMasks(pid_t pid) {
  std::map<std::string, uint64_t> masks;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || !line.starts_with("S")) continue;
    const std::string name = line.substr(0, colon);
    if (name != "SigIgn" && name != "SigCgt" && name != "SigPnd" && name != "ShdPnd") continue;
    masks[name] = std::stoull(line.substr(colon + 1), nullptr, 16);
  }
  return masks;
}

bool Has(uint64_t mask, int signal) { return (mask >> (signal - 1)) & 1u; }

}  // namespace

TEST(IgnoredStopSignals, StayIgnoredAndSIGTERMStillEndsTheProgram) {
  const testsupport::BoxWatchCopies copies;
  testsupport::SimFolder simFolder;  // no simulator in it
  testsupport::TempFolder home;
  home.Write("program/settings.ini", "[Misc]\r\nTransitionAltitude=6000\r\n");
  if (!testsupport::HandedToAnOrdinaryUser(home, simFolder))
    GTEST_SKIP() << "the superuser cannot hand the program's folders to an ordinary user here";

  testsupport::BoxWatchedProgram program(copies, home, {.userAway = false, .ignored = {SIGINT, SIGHUP}});
  ASSERT_GT(program.pid(), 0);
  const auto watched = [&] { return home.Read("watched.txt"); };
  ASSERT_TRUE(testsupport::WaitFor(
      [&] { return watched().find("window vantorra::view::MainWindow") != std::string::npos; }, kShowLimitMs))
      << "no main window within " << kShowLimitMs / 1000 << " s\n" << watched() << home.Read("output.txt");

  const auto masks = SignalMasks(program.pid());
  ASSERT_EQ(masks.size(), 4u);
  for (int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_TRUE(Has(masks.at("SigIgn"), signal));
    EXPECT_FALSE(Has(masks.at("SigCgt"), signal));
  }
  EXPECT_TRUE(Has(masks.at("SigCgt"), SIGTERM));
  EXPECT_FALSE(Has(masks.at("SigIgn"), SIGTERM));

  // An ignored signal is dropped as it is sent: nothing of it is left to act on.
  program.Signal(SIGINT);
  program.Signal(SIGHUP);
  const auto after = SignalMasks(program.pid());
  for (int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_FALSE(Has(after.at("SigPnd"), signal));
    EXPECT_FALSE(Has(after.at("ShdPnd"), signal));
  }
  int status = -1;
  EXPECT_FALSE(program.Ended(status)) << "wait status " << status;

  const auto end = program.Stop(SIGTERM, kEndLimitMs, status);
  ASSERT_TRUE(end) << "still running " << kEndLimitMs / 1000 << " s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_NE(home.Read("program/settings.ini").find("[Pilot]"), std::string::npos) << "saved in the stop";
}
