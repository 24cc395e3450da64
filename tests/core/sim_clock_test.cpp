/*
 * Checks the block and flight timers, which measure simulator time from a start SimClockStamp held
 * by the caller. A start is refused when the stamp's day is zero, and the stored stamp is then
 * left unchanged. A read gives -2 while the start stamp is still all zero, and -1 when the current
 * stamp is all zero. SecondsSince handles the day and year wrap. An overflow in the elapsed
 * seconds is shown in the fault dialog under the timer's name and ends with ProgramEnded.
 */
#include <gtest/gtest.h>

#include "core/sim_clock.h"
#include "support/fault_capture.h"

using namespace vantorra;

namespace {
// The two timers' start stamps, as the flight state keeps them: zero when the program starts.
class SimClockTimers : public ::testing::Test {
 protected:
  SimClockStamp block, flight;
};
}  // namespace

TEST_F(SimClockTimers, BeforeAnyStartBothGiveMinusTwo) {
  // The -2 comes from the unstarted stamp alone, even with a valid current stamp.
  EXPECT_EQ(GetBlockTime(block, {100, 10, 0, 0}), -2);
  EXPECT_EQ(GetFlightTime(flight, {0, 0, 0, 0}), -2);
}

TEST_F(SimClockTimers, AStartWithoutSimulatorTimeIsRefusedAndKeepsTheStamp) {
  EXPECT_FALSE(StartBlockTimer(block, {0, 12, 0, 0}));
  EXPECT_EQ(GetBlockTime(block, {100, 12, 0, 0}), -2);
  EXPECT_TRUE(StartBlockTimer(block, {100, 12, 0, 0}));
  EXPECT_FALSE(StartBlockTimer(block, {0, 13, 0, 0}));
  EXPECT_EQ(block, (SimClockStamp{100, 12, 0, 0}));
  // The timer is started, but the all-zero current stamp gives -1.
  EXPECT_EQ(GetBlockTime(block, {0, 0, 0, 0}), -1);  // no decoded poll yet
}

TEST_F(SimClockTimers, TheTwoTimersAreIndependent) {
  EXPECT_TRUE(StartBlockTimer(block, {100, 10, 0, 0}));
  EXPECT_TRUE(StartFlightTimer(flight, {100, 10, 5, 0}));
  // The block timer started at 10:00:00 and now is 10:10:00, which gives 600 s; the flight timer
  // started five minutes later, so it reads 300 s.
  EXPECT_EQ(GetBlockTime(block, {100, 10, 10, 0}), 600);
  EXPECT_EQ(GetFlightTime(flight, {100, 10, 10, 0}), 300);
}

TEST(SecondsSince, CountsSimulatorSecondsAcrossDaysAndYears) {
  struct Case {
    SimClockStamp start, now;
    Long seconds;
  };
  // A now earlier than the start is read as a wrap. An hour back on the same day adds 23 hours
  // (82800 s), and a day back gives 364 days, so the year is counted as 365 days. Both day 365 and
  // day 366 wrap to day 1.
  const Case cases[] = {
      {{100, 10, 0, 0}, {100, 10, 1, 30}, 90},
      {{100, 23, 59, 50}, {101, 0, 0, 10}, 20},
      {{365, 23, 0, 0}, {1, 1, 0, 0}, 7200},
      {{366, 23, 0, 0}, {1, 1, 0, 0}, 7200},     // leap year's end
      {{100, 12, 0, 0}, {100, 11, 0, 0}, 82800},  // clock set back within the day
      {{100, 0, 0, 0}, {102, 0, 0, 0}, 172800},
      {{100, 12, 0, 0}, {99, 12, 0, 0}, 364 * 86400},  // a day back reads as a year on
      {{100, 12, 0, 0}, {100, 12, 0, 0}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SecondsSince(c.start, c.now), c.seconds) << c.start.Day << " -> " << c.now.Day << " " << c.now.Hour;
}

TEST_F(SimClockTimers, AnOverflowIsReportedUnderTheTimersName) {
  testsupport::FaultCapture capture;
  EXPECT_TRUE(StartFlightTimer(flight, {1, 0, 0, 0}));
  // Day 1 to day 32767 is about 2.83e9 seconds, past a Long's 2147483647, so GetFlightTime faults.
  EXPECT_THROW(GetFlightTime(flight, {32767, 0, 0, 0}), ProgramEnded);
  // The dialog text carries the fault number, its description and the reporting function.
  EXPECT_NE(capture.dialogs.shown.at(0).text.find("Error: 6 - Overflow\r\nLocation: GetFlightTime"),
            std::string::npos);
}
