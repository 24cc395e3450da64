/*
 * Checks heading arithmetic on whole degrees and on course lines. It also checks that an overflow
 * in RelativeBearing is shown as a fault dialog naming it before ProgramEnded is thrown.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/headings.h"
#include "support/fault_capture.h"

using namespace vantorra;

TEST(RelativeBearing, FoldsTheDifferenceOnceIntoPlusMinus180) {
  struct Case {
    Long first, second, expected;
  };
  // The difference is folded by 360 only once, so 720 against 0 stays 360. Likewise 180 against 0
  // stays 180, while 0 against 180 gives -180.
  const Case cases[] = {
      {10, 350, 20},   {350, 10, -20},  {180, 0, 180},  {0, 180, -180}, {0, 181, 179},
      {181, 0, -179},  {90, 90, 0},     {360, 0, 0},    {0, 360, 0},    {720, 0, 360},  // folded once only
      {-10, 10, -20},  {45, 315, 90},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RelativeBearing(c.first, c.second), c.expected) << c.first << " - " << c.second;
}

TEST(RelativeBearing, AnOverflowIsReportedUnderItsOwnName) {
  testsupport::FaultCapture capture;
  // Long's minimum less one overflows; FaultCapture keeps the one dialog shown so that its text
  // can be searched.
  EXPECT_THROW(RelativeBearing(std::numeric_limits<Long>::min(), 1), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 6 - Overflow\r\nLocation: RelativeBearing"),
            std::string::npos);
}

TEST(ReciprocalHeading, TurnsAroundWithoutFolding) {
  const std::pair<Long, Long> cases[] = {{180, 0}, {179, 359}, {0, 180}, {360, 180}, {400, 220}, {-10, 170}};
  for (auto [heading, expected] : cases) EXPECT_EQ(ReciprocalHeading(heading), expected) << heading;
}

TEST(CourseLineAngle, ACourseAndItsReciprocalAreOneLineOnEitherSideOfNorth) {
  struct Case {
    double first, second, expected;
  };
  // Each result is the acute angle between two lines, so 10 against 190 gives 0 and 183 against 2
  // gives 1.
  const Case cases[] = {
      {2, 359, 3},   {359, 2, 3},    {178, 182, 4},  {0, 180, 0},     {90, 270, 0},  {10, 200, 10},
      {10, 190, 0},  {183, 2, 1},    {10, 100, 90},  {0, 0, 0},       {359.5, 0.25, 0.75},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(CourseLineAngle(c.first, c.second), c.expected) << c.first << " against " << c.second;
}
