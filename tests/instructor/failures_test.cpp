// Failing engines and instruments, the crash-detection setting, the failure log and notices.
#include "instructor/failures.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/random.h"
#include "flight/flight_state.h"
#include "form/main_form.h"
#include "instructor/instructor_fixture.h"
#include "simlink/aircraft_state.h"
#include "support/open_fake_link.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"
#include "support/queued_writes.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

// Tests the failure procedures against a fake open sim link, reading back the writes queued to the
// link as text and the sounds from a recording front end. ScriptedDraws feeds the random choices:
// it hands out its queued values in order and 0 once the queue is empty. SetUp opens the link and
// installs the scripted source; TearDown removes the source before the fixture's members go, then
// closes the link. The cases cover engine-mask merging, the random failure choice, the bird strike
// sequence, the crash setting, the failure event list and the failure notices.
struct ScriptedDraws final : Random {
  std::deque<double> draws;
  double Next() override {
    const double d = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return d;
  }
};

class Failures : public testsupport::InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    link = std::make_unique<testsupport::OpenFakeLink>();
    ASSERT_TRUE(link->opened);
    // InstallRandom gets a pointer to the fixture's own member, which is why TearDown installs
    // nullptr before the fixture is destroyed.
    InstallRandom(&draws);
  }
  void TearDown() override {
    InstallRandom(nullptr);
    link.reset();
    InstructorTest::TearDown();
  }
  static std::vector<std::string> Writes() { return testsupport::WriteList(testsupport::QueuedWrites()); }

  std::unique_ptr<testsupport::OpenFakeLink> link;
  ScriptedDraws draws;
  testsupport::SeamLog log;
  testsupport::RecordingSound sound{log};
};

TEST_F(Failures, FailEngineKeepsTheEnginesFailedBeforeAndThoseQueuedInTheSameBatch) {
  CurrentSnapshot().EngineFailMask = 1;
  FailEngine(CurrentSnapshot(), 3);
  // Mask 1 is already set in the snapshot, and engine 3 adds the value 4: 1 | 4 = 5.
  EXPECT_EQ(Writes(), (std::vector<std::string>{"0B6B:5"}));
  CurrentSnapshot().EngineFailMask = 0;
  FailEngine(CurrentSnapshot(), 2);
  // The snapshot mask is now 0, yet engine 2 gives 7 = 5 | 2. So the merge also takes in the value
  // queued earlier in this batch.
  EXPECT_EQ(Writes().back(), "0B6B:7") << "engine 1 and 3 queued earlier in this batch stay failed";
  FailEngine(CurrentSnapshot(), 5);
  // Engine 5 queues nothing.
  EXPECT_EQ(Writes().size(), 2u);
  FailThis(0x3346, 0);
  EXPECT_EQ(Writes().back(), "3366:0");
}

TEST_F(Failures, RandomFailureDrawsAnInstrumentOrRarelyAnEngine) {
  // The first draw times 15, rounded half to even, chooses what fails, and 7/15 chooses the
  // engines. A second draw of 0.1 or more then cancels the failure. A smaller one lets a third
  // draw times the engine count, rounded and plus 1, name the engine, held to the count.
  CurrentSnapshot().EngineCount = 2;
  const struct {
    std::deque<double> draws;
    std::vector<std::string> writes;
  } cases[] = {
      {{0.0}, {"0B64:1"}},
      {{0.5 / 15}, {"0B64:1"}},           // 0.5 rounds to the even 0
      {{1.5 / 15}, {"0B66:1"}},           // 1.5 rounds to 2
      {{14.5 / 15}, {"0B72:1"}},          // 14.5 rounds to 14
      {{0.99}, {"0B73:1"}},
      {{7.0 / 15, 0.5}, {}},              // the engines, but the second draw is not below 0.1
      {{7.0 / 15, 0.05, 0.25}, {"0B6B:1"}},  // 0.25 x 2 = 0.5 rounds to the even 0: engine 1
      {{7.0 / 15, 0.05, 0.99}, {"0B6B:2"}},  // 1.98 rounds to 2, plus 1, held to 2 engines
  };
  for (const auto& c : cases) {
    Long result = 0;
    // Each case expects only its own writes, so what the previous case queued is processed first.
    ProcessSimRequests(result);
    draws.draws = c.draws;
    RandomFailure(Poll());
    EXPECT_EQ(Writes(), c.writes) << c.draws.front();
  }
}

TEST_F(Failures, ABirdStrikeOnATwinWritesInOrderAndKeepsTheEnginesOnFireAndFailed) {
  SimSnapshot& now = CurrentSnapshot();
  now.EngineCount = 2;
  now.EngineRunning1 = True;
  now.EngineFire2 = True;
  // The first random failure draws the engines, then engine 2; the other nineteen draw the ADF.
  draws.draws = {7.0 / 15, 0.05, 0.75};
  SimulateBirdStrike(Poll());
  // After the three scripted draws the queue is empty, so each later draw is 0, the same as the
  // first table case. That is why the nineteen trailing writes match that case's write.
  std::vector<std::string> expected = {"3366:3", "0BB2:255", "0BB3:20", "0B6B:1", "07BC:0", "0BB2:0", "0BB3:16",
                                       "0BB6:0", "0BB7:24",  "0BBA:0",  "0BBB:24", "0B62:1", "32F8:7", "0B6B:3"};
  expected.insert(expected.end(), 19, "0B64:1");
  EXPECT_EQ(Writes(), expected);
  EXPECT_EQ(log.Of("sound"), (std::vector<std::string>{"PlayAndPurge\tEffectHardLanding.WAV\t0\t0"}));
  EXPECT_TRUE(IsTrue(flight::Flight().failures.FuelLeak));
  // EngineMask ends at 2, engine 2's value, which is the engine the third draw picks.
  EXPECT_EQ(flight::Flight().failures.EngineMask, 2);
}

TEST_F(Failures, ABirdStrikeSetsNoFireWhenEngineOneIsNotRunning) {
  CurrentSnapshot().EngineCount = 1;
  // The 6 set beforehand does not survive the strike. With engine 1 not running, the write that
  // leads the twin's list is absent, and the list starts one step later.
  flight::Flight().failures.EngineMask = 6;
  SimulateBirdStrike(Poll());
  const std::vector<std::string> writes = Writes();
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.front(), "0BB2:255");
  EXPECT_EQ(flight::Flight().failures.EngineMask, 0);
}

TEST_F(Failures, CrashGraphSaysWhetherItWasQueued) {
  instructor.SetCrashGraph();
  EXPECT_EQ(Writes(), (std::vector<std::string>{"0830:2"}));
  EXPECT_EQ(window.lblLastFail.Caption(), "Graph Crash On");
  CloseSimLink();
  // After CloseSimLink the same call cannot queue its write, and the label reports the failed
  // write.
  instructor.SetCrashGraph();
  EXPECT_EQ(window.lblLastFail.Caption(), "FSUIPC Write Failed! (GRAPH)");
}

TEST_F(Failures, TheEventListHasALineForEachChangeInTableOrder) {
  SimSnapshot& now = CurrentSnapshot();
  SimSnapshot& before = PreviousSnapshot();
  now.ZuluHour = 14;
  now.ZuluMinute = 5;
  now.ClockSecond = 9;
  now.FailAsi = True;
  now.FailAdf = True;
  before.FailVacuum = True;
  now.EngineFailMask = 2;
  now.FailElectrics = True;  // battery off: no line
  // Lines come in the table's order (ADF, ASI, Engine(s), then Vacuum), not the order set above. A
  // flag that goes from true to false gives a Working line, stamped with the zulu hour, minute and
  // clock second.
  instructor.BuildFailureEventList(Poll());
  EXPECT_EQ(flight::Flight().session.FailureEventList,
            "Failure: Z14:05:09 ADF\r\n"
            "Failure: Z14:05:09 ASI\r\n"
            "Failure: Z14:05:09 Engine(s)\r\n"
            "Working: Z14:05:09 Vacuum System\r\n");

  // Cleared so that each step's comparison holds only that step's lines.
  flight::Flight().session.FailureEventList.clear();
  before = now;
  now.BatteryMaster = 1;  // switched on with the failure still set: the flag did not change
  now.EngineFailMask = 0;
  instructor.BuildFailureEventList(Poll());
  EXPECT_EQ(flight::Flight().session.FailureEventList, "Working: Z14:05:09 Engine(s)\r\n");

  flight::Flight().session.FailureEventList.clear();
  before = now;
  // Only before's electrics flag is cleared, so with the battery now on the flag reads as newly
  // set and gives its Failure line.
  before.FailElectrics = False;
  instructor.BuildFailureEventList(Poll());
  EXPECT_EQ(flight::Flight().session.FailureEventList, "Failure: Z14:05:09 Electrical System\r\n");
}

TEST_F(Failures, NoticesOnlyWhenAskedForTheAlwaysRowsFirst) {
  SimSnapshot& now = CurrentSnapshot();
  now.FailAdf = True;
  now.FailPitot = True;
  now.FailAsi = True;
  now.FailElectrics = True;
  window.chkInstructorNoticesFailures.SetValue(0);
  // With the checkbox off, none of the four set failures is spoken.
  instructor.AnnounceIFInstructorNoticesFailures(Poll());
  EXPECT_TRUE(log.Of("sound").empty());

  window.chkInstructorNoticesFailures.SetValue(1);
  instructor.AnnounceIFInstructorNoticesFailures(Poll());
  EXPECT_EQ(log.Of("sound"), (std::vector<std::string>{"PlayPerhaps\tFS_FAIL_ASI.wav\t14\t30\t8",
                                                       "PlayPerhaps\tFS_FAIL_PITOT.wav\t14\t30\t8"}));
  log.Clear();
  now.Flag07A0 = True;
  now.BatteryMaster = 1;
  // ASI and pitot come first. ADF and electrics follow only once Flag07A0 is set and the battery
  // is on; all four use id 14, interval 30 and priority 8.
  instructor.AnnounceIFInstructorNoticesFailures(Poll());
  EXPECT_EQ(log.Of("sound"), (std::vector<std::string>{"PlayPerhaps\tFS_FAIL_ASI.wav\t14\t30\t8",
                                                       "PlayPerhaps\tFS_FAIL_PITOT.wav\t14\t30\t8",
                                                       "PlayPerhaps\tFS_FAIL_ADF.wav\t14\t30\t8",
                                                       "PlayPerhaps\tFS_FAIL_ELECTRICS.wav\t14\t30\t8"}));
}

}  // namespace
}  // namespace vantorra::instructor
