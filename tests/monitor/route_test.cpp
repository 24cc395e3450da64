// The flight's route: the every-poll section records a point every 20 monitored polls, at most
// 20000 of them.
#include "step_fixture.h"

namespace vantorra {
namespace {

using Route = testsupport::StepTest;

TEST_F(Route, APointEveryTwentyPolls) {
  // Polls 21 to 80 each write their own number as the position, so a point's longitude tells which
  // poll recorded it; only 40, 60 and 80 are multiples of 20 in that range.
  for (pollCount = 21; pollCount <= 80; ++pollCount) {
    now.Longitude = pollCount;
    now.Latitude = -pollCount;
    PollContext p = Context();
    EveryPollSection(p);
  }
  const flight::Track& track = Flight().track;
  ASSERT_EQ(track.Count, 3);  // polls 40, 60 and 80
  EXPECT_EQ(track.Points[0].Longitude, 40);
  EXPECT_EQ(track.Points[0].Latitude, -40);
  EXPECT_EQ(track.Points[1].Longitude, 60);
  EXPECT_EQ(track.Points[2].Longitude, 80);
}

TEST_F(Route, StopsAtTwentyThousandPoints) {
  flight::Track& track = Flight().track;
  const struct {
    Long before, after;
  } cases[] = {{19998, 19999}, {19999, 20000}, {20000, 20000}};
  now.Longitude = 8.5;
  now.Latitude = 47.4;
  for (const auto& c : cases) {
    // Count is the next free index: from 19999 the point lands in Points[19999] and Count becomes
    // 20000, after which nothing is added, and Points[20000] is expected to stay zero.
    track.Count = c.before;
    track.Points[20000] = {};
    PollContext p = Context();
    EveryPollSection(p);
    EXPECT_EQ(track.Count, c.after) << c.before;
    EXPECT_EQ(track.Points[20000].Longitude, 0) << "the spare entry is never written";
  }
  EXPECT_EQ(track.Points[19999].Longitude, 8.5);
  EXPECT_EQ(track.Points[19999].Latitude, 47.4);
}

}  // namespace
}  // namespace vantorra
