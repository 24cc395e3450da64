// A stop asked for in the program's first moments, before the sound timer's first tick has
// finished the start: that tick, due in the loop of the stop's own box (the settings that could not
// be saved), would open the runway loader, load the start-up scenario and show the tip of the day
// over the box, and the program would wait on them instead of ending. Here the order is made
// certain: the stop is requested first, then each running timer of the window is handed its due
// event as an event loop hands it (QTimerEvent), through the timer driver the program runs.
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program_folder.h"
#include "app/view/qt_timer_driver.h"
#include "app_fixture.h"
#include "platform/dialogs.h"
#include "platform/file_size_limit.h"
#include "platform/stop_signals.h"
#include "support/resource_limit.h"

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

// A main window wired as the program wires it, the program's stop action without the process's
// end, and the window's timers in the program's own driver.
class StopFixture : public AppTest {
 protected:
  StopFixture() {
    Wire();
    platform::SetStopAction([this] { app::StopInOrder(f()); });
  }
  ~StopFixture() override {
    platform::SetStopAction(nullptr);
    platform::ClearStopRequest();
  }

  // Every running timer of the window comes due once.
  void EveryTimerComesDue() {
    for (QTimer* timer : timers.findChildren<QTimer*>()) {
      if (!timer->isActive()) continue;
      QTimerEvent due(timer->timerId());
      QCoreApplication::sendEvent(timer, &due);
    }
  }

  // What the first tick and the poll did, as the recording neighbours saw it.
  std::vector<std::string> StartAndPollWork() const {
    std::vector<std::string> work;
    std::copy_if(services.log.begin(), services.log.end(), std::back_inserter(work), [](const std::string& call) {
      return call == "ShowRunwayLoader" || call.rfind("LoadScenarioData", 0) == 0 || call == "ShowTipOfTheDay" ||
             call == "FSPolling";
    });
    return work;
  }

  view::QtTimerDriver timers{f()};
};

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class StopAtStart : public StopFixture {
 protected:
  StopAtStart() {
    folder.Write("settings.ini", kSettings);
    Load();
    // A simulator linked and no runways loaded: the first tick would show the runway loader too.
    f().lblSim.SetCaption("FSX");
    services.log.clear();
  }
  static constexpr const char* kSettings = "[Misc]\r\nAutoLoadScenarioFileName=/s/start.scn\r\n";
};

}  // namespace

// Without a stop, the same due events finish the start and poll: they are what a running program
// gets.
TEST_F(StopAtStart, WithoutAStopTheFirstTickFinishesTheStart) {
  ASSERT_TRUE(f().SoundTimer(0).Running());
  ASSERT_TRUE(f().FSPoll.Running());
  EveryTimerComesDue();
  std::vector<std::string> work = StartAndPollWork();
  std::sort(work.begin(), work.end());  // the two timers come due in either order
  EXPECT_EQ(work, (std::vector<std::string>{"FSPolling", "LoadScenarioData /s/start.scn", "ShowRunwayLoader",
                                            "ShowTipOfTheDay"}));
  EXPECT_TRUE(services.InOrder({"ShowRunwayLoader", "LoadScenarioData /s/start.scn", "ShowTipOfTheDay"}));
  EXPECT_EQ(services.instructor.ticks, 1);
}

// The signal in, its action not run yet (the timers came due first in the event loop's turn):
// the timers do nothing, the start is left undone.
TEST_F(StopAtStart, OnceTheStopIsRequestedTheTimersDoNothing) {
  platform::RequestStop();
  EveryTimerComesDue();
  EXPECT_TRUE(StartAndPollWork().empty()) << testing::PrintToString(services.log);
  EXPECT_EQ(services.instructor.ticks, 0);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// The stop's action with a settings.ini that cannot be written (a full disk): every timer comes
// due in the loop of the box that says so. The box is the only window, and the start is left
// undone. The box does not hold the end up: it closes by itself after a while or as soon as a
// second stop signal comes, and where that signal came before it, it does not open at all. settings.ini stays as it was, and no temporary file is left beside it.
TEST_F(StopAtStart, TheStopsBoxIsTheOnlyWindowAndDoesNotHoldTheEndUp) {
  struct Case {
    const char* what;
    int stopSignals;
    bool boxShown;
  };
  const Case cases[] = {{"one stop signal", 1, true}, {"a second signal before the box", 2, false}};
  platform::FailWritesPastTheFileSizeLimit();  // as the program does
  const std::string text = "Cannot write " + folder.Path("settings.ini") +
                           ": File too large\r\n\r\nThe settings of this session were not saved.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    capture.dialogs.shown.clear();
    int dueInTheBox = 0;
    capture.dialogs.whileABoxIsUp = [&] {
      ++dueInTheBox;
      EveryTimerComesDue();
    };
    for (int i = 0; i < c.stopSignals; ++i) platform::RequestStop();
    {
      testsupport::ResourceLimit fullDisk(RLIMIT_FSIZE, 16);
      platform::ActOnStopRequest();
    }
    platform::ClearStopRequest();

    ASSERT_EQ(capture.dialogs.shown.size(), c.boxShown ? 1u : 0u);
    if (c.boxShown) {
      EXPECT_EQ(capture.dialogs.shown[0].text, text);
      ASSERT_TRUE(capture.dialogs.shown[0].closing);
      EXPECT_EQ(capture.dialogs.shown[0].closing->after, std::chrono::milliseconds(platform::kStopBoxShownFor));
      EXPECT_EQ(capture.dialogs.shown[0].closing->onReadable, platform::RepeatedStopDescriptor());
    }
    EXPECT_EQ(dueInTheBox, c.boxShown ? 1 : 0);
    EXPECT_TRUE(StartAndPollWork().empty()) << testing::PrintToString(services.log);
    EXPECT_EQ(services.instructor.ticks, 0);
    EXPECT_EQ(StartupTipDone, False);
    EXPECT_EQ(folder.Read("settings.ini"), kSettings);
    EXPECT_EQ(FolderEntries(folder.Folder()), std::vector<std::string>{"settings.ini"});
  }
}

namespace {

// What a first start's Load showed: the boxes that reached the window system and what went to
// stderr, with the stop asked for before it or not. Where it was, the timers come due afterwards.
struct FirstStartSeen {
  std::vector<std::string> boxes;
  std::string onStderr;
};

// A first start: an empty program folder, filled from the shipped data, no settings.ini.
class FirstStartStop : public StopFixture {
 protected:
  FirstStartStop() { app::SetDataFolder(app::InstalledDataFolder()); }
  FirstStartSeen Start(bool stopped);
};

const char* const kFSXHint =
    "If using FSX you MUST first connect to FSX so that VTRA can detect \r\nwhich version of FSX you are using... "
    "and then disconnect from FSX.";

}  // namespace

FirstStartSeen FirstStartStop::Start(bool stopped) {
  if (stopped) platform::RequestStop();
  testing::internal::CaptureStderr();
  Load();
  if (stopped) EveryTimerComesDue();
  FirstStartSeen seen;
  seen.onStderr = testing::internal::GetCapturedStderr();
  for (const auto& box : capture.dialogs.shown) seen.boxes.push_back(box.text);
  EXPECT_TRUE(folder.Exists("tips.txt")) << "the program folder was filled";
  return seen;
}

TEST_F(FirstStartStop, WithoutAStopTheLoadShowsTheHintToConnectToFSXFirst) {
  const FirstStartSeen seen = Start(false);
  EXPECT_EQ(seen.boxes, std::vector<std::string>{kFSXHint});
  EXPECT_EQ(seen.onStderr.find(kFSXHint), std::string::npos) << seen.onStderr;
}

// A stop asked for during a first start's Load, before its first tick: the hint does not open, nor
// does any other window, also when the timers come due afterwards; its text goes to stderr.
TEST_F(FirstStartStop, AStopDuringTheLoadOpensNoWindow) {
  const FirstStartSeen seen = Start(true);
  EXPECT_TRUE(seen.boxes.empty()) << testing::PrintToString(seen.boxes);
  EXPECT_NE(seen.onStderr.find(kFSXHint), std::string::npos) << seen.onStderr;
  EXPECT_TRUE(StartAndPollWork().empty()) << testing::PrintToString(services.log);
  EXPECT_TRUE(capture.dialogs.fileDialogsShown.empty());
  EXPECT_TRUE(capture.dialogs.browsed.empty());
}
