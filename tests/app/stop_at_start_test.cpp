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
#include <string>
#include <vector>

#include "app/view/qt_timer_driver.h"
#include "app_fixture.h"
#include "platform/file_size_limit.h"
#include "platform/stop_signals.h"
#include "support/resource_limit.h"

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

class StopAtStart : public AppTest {
 protected:
  StopAtStart() {
    folder.Write("settings.ini", "[Misc]\r\nAutoLoadScenarioFileName=/s/start.scn\r\n");
    Wire();
    Load();
    // A simulator linked and no runways loaded: the first tick would show the runway loader too.
    f().lblSim.SetCaption("FSX");
    services.log.clear();
    platform::SetStopAction([this] { app::StopInOrder(f()); });  // the program's, without the process's end
  }
  ~StopAtStart() override {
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
// undone.
TEST_F(StopAtStart, InsideTheStopsBoxNothingElseOpens) {
  int dueInTheBox = 0;
  capture.dialogs.whileABoxIsUp = [&] {
    ++dueInTheBox;
    EveryTimerComesDue();
  };
  platform::RequestStop();
  platform::FailWritesPastTheFileSizeLimit();  // as the program does
  {
    testsupport::ResourceLimit fullDisk(RLIMIT_FSIZE, 16);
    platform::ActOnStopRequest();
  }
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot write " + folder.Path("settings.ini") +
                                               ": File too large\r\n\r\nThe settings of this session were not saved.");
  EXPECT_EQ(dueInTheBox, 1);
  EXPECT_TRUE(StartAndPollWork().empty()) << testing::PrintToString(services.log);
  EXPECT_EQ(services.instructor.ticks, 0);
  EXPECT_EQ(StartupTipDone, False);
  EXPECT_EQ(folder.Read("settings.ini"), "[Misc]\r\nAutoLoadScenarioFileName=/s/start.scn\r\n");
}
