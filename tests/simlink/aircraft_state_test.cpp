// Engine count, full-flap value, and the two write shortcuts as the simulator receives them.
#include <gtest/gtest.h>

#include <memory>

#include "support/open_fake_link.h"
#include "simlink/aircraft_state.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"
#include "snapshot_fixture.h"
#include "support/fault_capture.h"
#include "support/program_state.h"

namespace vantorra {
namespace {

// Resets the shared program state both before and after each test, so values a test writes into
// CurrentSnapshot() cannot reach the next test.
class CurrentAircraft : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
};

// The engine count caps how many running flags are counted: a count of 2 with all four running
// gives 2, and a count of 1 with the first two running gives 1. A count outside 1 to 4 (0, 5 or
// -1) gives 0, whatever the flags show.
TEST_F(CurrentAircraft, EnginesFiringCountsRunningEnginesUpToTheEngineCount) {
  struct Case {
    Integer count;
    Boolean running[4];
    Integer firing;
  };
  const Case cases[] = {
      {2, {False, True, False, False}, 1},
      {2, {True, True, True, True}, 2},
      {4, {True, False, True, True}, 3},
      {1, {True, True, False, False}, 1},
      {3, {True, True, True, False}, 3},
      {0, {True, True, True, True}, 0},
      {5, {True, True, True, True}, 0},
      {-1, {True, False, False, False}, 0},
  };
  // Every case rewrites all five fields of the same shared snapshot, so no earlier case's flags
  // are left behind.
  for (const Case& c : cases) {
    SimSnapshot& s = CurrentSnapshot();
    s.EngineCount = c.count;
    s.EngineRunning1 = c.running[0];
    s.EngineRunning2 = c.running[1];
    s.EngineRunning3 = c.running[2];
    s.EngineRunning4 = c.running[3];
    EXPECT_EQ(EnginesFiring(s), c.firing) << c.count;
  }
}

// The cases show the first entry is never taken as the full value: {0, 1000, 2000, 0, 4000} skips
// the leading 0 and stops at the later 0, giving 2000. {99, 1, …, 9} gives 9, not 99. {5000, -1,
// 2000} stops at -1 with no positive notch yet, giving 0.
TEST(FullFlaps, LastPositiveNotchBeforeTheFirstThatIsNot) {
  struct Case {
    std::array<Long, 10> positions;
    double full;
  };
  const Case cases[] = {
      {{0, 1000, 2000, 0, 4000}, 2000},
      {{99, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
      {{}, 0},
      {{5000, -1, 2000}, 0},
      {{0, 4096, 8192, 16383}, 16383},
  };
  for (const Case& c : cases) EXPECT_EQ(FullFlapsFSUIPCValue(c.positions), CCur(c.full)) << c.full;
}

// The shortcuts queue writes; a batch carries them to a scripted simulator.
class QueuedWrites : public CurrentAircraft {
 protected:
  void SetUp() override {
    CurrentAircraft::SetUp();
    link = std::make_unique<testsupport::OpenFakeLink>();
    ASSERT_TRUE(link->opened);
  }
  // Releases the link before the state reset, the reverse of the order in SetUp.
  void TearDown() override {
    link.reset();
    CurrentAircraft::TearDown();
  }
  // Only the success return is checked. Queued writes reach the fake link's offsets only here.
  void Send() {
    Long result = 0;
    ASSERT_TRUE(ProcessSimRequests(result));
  }
  // Marks the three left tanks' words so that a write of 0 shows.
  void MarkLeftTanks() {
    for (uint32_t offset : {0x0B7C, 0x0B84, 0x0B8C}) link->offsets.Set<uint32_t>(offset, 0xDEADBEEF);
  }

  std::unique_ptr<testsupport::OpenFakeLink> link;
};

// 3118 is 0x0C2E, so the write lands at 0x0C4E. 270 is 0x010E, stored low byte first. The caller's
// index must come back unchanged. The second write shows that -2 is stored as its 16-bit two's
// complement, 0xFFFE, at 0x10 + 0x20.
TEST_F(QueuedWrites, TwoByteWriteGoesToTheIndexPlus0x20) {
  Long index = 3118;
  FSUIPC_Write_Bytes2(index, 270);
  Send();
  EXPECT_EQ(link->offsets.Get<uint8_t>(0x0C4E), 0x0E);
  EXPECT_EQ(link->offsets.Get<uint8_t>(0x0C4F), 0x01);
  EXPECT_EQ(index, 3118);
  index = 0x10;
  FSUIPC_Write_Bytes2(index, -2);
  Send();
  EXPECT_EQ(link->offsets.Get<uint16_t>(0x30), 0xFFFE);
}

// The delta is added to each tank's percent, rounded half to even, held to 0..100, and written as
// percent × 83886.08. For example, 50.5 - 1 = 49.5 rounds to 50, which gives 4194304. The result
// is false only when all three tanks end at zero.
TEST_F(QueuedWrites, LeftFuelLevelsAreHeldWithinZeroToOneHundred) {
  struct Case {
    double main;
    Integer aux, tip, delta;
    uint32_t mainWord, auxWord, tipWord;
    Boolean anyFuel;
  };
  const Case cases[] = {
      {0.4, 0, 0, -1, 0, 0, 0, False},                        // 0.4 - 1 rounds to -1, held at 0
      {100, 100, 100, 5, 8388608, 8388608, 8388608, True},    // held at 100
      {0, 0, 0, -1, 0, 0, 0, False},                          // all empty: three zeros
      {50.5, 10, 0, -1, 4194304, 754975, 0, True},            // 49.5 rounds to the even 50; 9 % is 754974.72
  };
  for (const Case& c : cases) {
    SimSnapshot& s = CurrentSnapshot();
    s.TankLeftMainPercent = c.main;
    s.TankLeftAuxPercent = c.aux;
    s.TankLeftTipPercent = c.tip;
    MarkLeftTanks();
    const Boolean anyFuel = SetLeftFuel(s, c.delta);
    Send();
    EXPECT_EQ(anyFuel, c.anyFuel) << c.main;
    EXPECT_EQ(link->offsets.Get<uint32_t>(0x0B7C), c.mainWord) << c.main;
    EXPECT_EQ(link->offsets.Get<uint32_t>(0x0B84), c.auxWord) << c.main;
    EXPECT_EQ(link->offsets.Get<uint32_t>(0x0B8C), c.tipWord) << c.main;
  }
}

// 100 + 32767 leaves the 16-bit range. The fault shows exactly one dialog naming the error and the
// function, then ends the program by throwing ProgramEnded.
TEST_F(QueuedWrites, ALevelChangeBeyondSixteenBitsIsReportedUnderItsName) {
  CurrentSnapshot().TankLeftAuxPercent = 100;
  testsupport::FaultCapture capture;
  EXPECT_THROW(SetLeftFuel(CurrentSnapshot(), 32767), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 6 - Overflow\r\nLocation: SetLeftFuel"), std::string::npos);
}

}  // namespace
}  // namespace vantorra
