// The polls of a replay, run whole on the snapshot slots: a replay's poll shows where the aircraft
// was some time before and does not become the previous snapshot, so the poll after it is
// compared with the last one that showed the aircraft. A height passed in the gap counts as passed
// (the 500 ft mark arms the sampling); the change across it is no one poll's (no obstacle, no
// ballooning).
#include <string>
#include <vector>

#include "flight/flight_state.h"
#include "simlink/snapshot_state.h"
#include "step_fixture.h"

namespace vantorra {
namespace {

using testsupport::StepTest;

// One poll: the radio altitude it shows, and whether the simulator is replaying in it.
struct Shown {
  int radioAltitudeFt;
  bool replay = false;
};
constexpr bool kReplay = true;

// `count` polls of a replay showing the aircraft `feet` above the ground, 20 s back up the approach.
std::vector<Shown> Replay(int count, int feet) { return std::vector<Shown>(static_cast<size_t>(count), {feet, kReplay}); }

std::vector<Shown> Then(std::vector<Shown> polls, const std::vector<Shown>& more) {
  polls.insert(polls.end(), more.begin(), more.end());
  return polls;
}

class ReplayPolls : public StepTest {
 protected:
  void SetUp() override {
    StepTest::SetUp();
    Flight().monitor.HavePrevious = False;
    SetMode(Mode(false, false, false, true));
  }
  // The program's poll of each, in Landing mode over a field at 1000 ft.
  void Fly(const std::vector<Shown>& polls) {
    for (const Shown& shown : polls) {
      SimSnapshot s = Airborne();
      s.RadioAltitude = Ft(shown.radioAltitudeFt);
      s.Altitude = 1000 + shown.radioAltitudeFt;
      s.ReplayActive = shown.replay ? True : False;
      CurrentSnapshot() = s;
      ProgramPoll();
    }
  }
  bool Armed() const {
    const auto& s = Flight().sampling;
    return s.ILS.GlideslopeSamples == flight::kSamplingArmed && s.Visual.GlideslopeSamples == flight::kSamplingArmed;
  }
};

TEST_F(ReplayPolls, AHeightPassedInTheGapCountsAsPassedAndItsChangeIsNoOnePolls) {
  struct Case {
    const char* name;
    std::vector<Shown> polls;
    int obstacles;  // "YouFlewTooLow.wav", each counted in FlewLowOverObstacle
    int balloonings;
    bool armed;     // the approach sampling armed at the 500 ft mark
  };
  const Case cases[] = {
      {"a fall of 55 ft in one poll at 5 ft: an obstacle", {{60}, {5}}, 1, 0, false},
      {"a replay's pictures 150 ft up, then 5 ft: no fall of one poll", Then({{40}}, Then(Replay(4, 150), {{5}})), 0, 0,
       false},
      {"a fall of 60 ft over the six polls a replay hid: no obstacle", Then({{120}}, Then(Replay(6, 300), {{60}})), 0, 0,
       false},
      {"a rise of 4 ft from 10 ft in one poll: ballooning", {{10}, {14}}, 0, 1, false},
      {"the same rise across a replay: none", Then({{10}}, Then(Replay(2, 150), {{14}})), 0, 0, false},
      {"from 530 into the window at 510: armed", {{530}, {510}}, 0, 0, true},
      {"from 530 to 490 in one poll skips the window", {{530}, {490}}, 0, 0, false},
      {"from 530 to 490 across nine hidden polls: armed", Then({{530}}, Then(Replay(9, 700), {{490}})), 0, 0, true},
      {"one hidden poll: the window reaches down to 476", Then({{530}}, Then(Replay(1, 700), {{476}})), 0, 0, true},
      {"one hidden poll: 475 is below it", Then({{530}}, Then(Replay(1, 700), {{475}})), 0, 0, false},
      {"a replay's picture above 515 is no descent into the window", Then({{510}}, Then(Replay(3, 700), {{505}})), 0, 0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Fly(c.polls);
    EXPECT_EQ(seams.log.Count("PlayAlways\tYouFlewTooLow.wav"), c.obstacles);
    EXPECT_EQ(CurrentFlightRecord().FlewLowOverObstacle, c.obstacles);
    EXPECT_EQ(CurrentFlightRecord().Ballooning, c.balloonings);
    EXPECT_EQ(Armed(), c.armed);
  }
}

// The slots stay as they are in a replay's poll: the next poll is decoded over it, and a run that
// begins in a replay has no previous snapshot of its own until a poll shows the aircraft.
TEST_F(ReplayPolls, AReplaysPollIsDecodedOverAndNeverBecomesThePreviousSnapshot) {
  Fly(Replay(2, 700));
  EXPECT_FALSE(IsTrue(Flight().monitor.HavePrevious));
  Fly({{40}});
  EXPECT_TRUE(IsTrue(Flight().monitor.HavePrevious));
  const Integer slot = CurrentSlot;
  Fly(Replay(3, 150));
  EXPECT_EQ(CurrentSlot, slot);
  EXPECT_EQ(PreviousSnapshot().RadioAltitude, Ft(40));
  Fly({{35}});
  EXPECT_EQ(PreviousSnapshot().RadioAltitude, Ft(35));
  EXPECT_NE(CurrentSlot, slot);
}

}  // namespace
}  // namespace vantorra
