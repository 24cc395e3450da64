// The flight track: a point every 20 monitored polls, at most 20000 of them.
#include <gtest/gtest.h>

#include "simlink/track_points.h"

namespace vantorra {
namespace {

// TrackPointCount is global, so it is zeroed on both sides of each test to keep points from one
// test out of the next.
class Track : public ::testing::Test {
 protected:
  void SetUp() override { TrackPointCount = 0; }
  void TearDown() override { TrackPointCount = 0; }
};

TEST_F(Track, OnePointEveryTwentyPolls) {
  // Polls 21 to 80 hold three multiples of 20 (40, 60 and 80), each stored with longitude equal to
  // the poll and latitude its negative.
  for (Long poll = 21; poll <= 80; ++poll) RecordTrackPoint(poll, poll, -poll);
  ASSERT_EQ(TrackPointCount, 3);  // polls 40, 60 and 80
  EXPECT_EQ(TrackPoints[0].Longitude, 40);
  EXPECT_EQ(TrackPoints[0].Latitude, -40);
  EXPECT_EQ(TrackPoints[1].Longitude, 60);
  EXPECT_EQ(TrackPoints[2].Longitude, 80);
}

TEST_F(Track, StopsAtTwentyThousandPoints) {
  const struct {
    Long before, after;
  } cases[] = {{19998, 19999}, {19999, 20000}, {20000, 20000}};
  for (const auto& c : cases) {
    TrackPointCount = c.before;
    TrackPoints[20000] = {};
    // Poll 100 is a multiple of 20, so only the 20000-point cap can keep this point out.
    RecordTrackPoint(100, 8.5, 47.4);
    EXPECT_EQ(TrackPointCount, c.after) << c.before;
    EXPECT_EQ(TrackPoints[20000].Longitude, 0) << "the spare entry is never written";
  }
  EXPECT_EQ(TrackPoints[19999].Longitude, 8.5);
  EXPECT_EQ(TrackPoints[19999].Latitude, 47.4);
}

}  // namespace
}  // namespace vantorra
