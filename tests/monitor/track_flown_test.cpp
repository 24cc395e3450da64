// The track over the recent polls: which moves make it, and which say nothing of where the
// aircraft is going. Positions are laid out in feet north and east of a point at 47N, each poll's
// nose given.
#include "monitor/track_flown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/geodesy.h"

namespace vantorra {
namespace {

constexpr double kLatitude = 47;
constexpr double kDegreesToRadians = kPi / 180;

struct Poll {
  double northFt, eastFt;
  Long nose;
  bool replay = false;  // the simulator replaying: it shows where the aircraft was
};

// A poll `feet` from the last one on `course` (true), the nose on `nose`.
Poll After(const Poll& last, double feet, double course, Long nose) {
  return {last.northFt + feet * std::cos(course * kDegreesToRadians),
          last.eastFt + feet * std::sin(course * kDegreesToRadians), nose};
}

// `count` polls of `feet` each on `course`, the nose on `nose`, from the origin.
std::vector<Poll> Flown(int count, double feet, double course, Long nose) {
  std::vector<Poll> polls{{0, 0, nose}};
  while (static_cast<int>(polls.size()) < count) polls.push_back(After(polls.back(), feet, course, nose));
  return polls;
}

approach::AircraftDirection TrackOf(const std::vector<Poll>& polls, flight::RecentPositions& recent, Long variation = 0) {
  const double feetPerDegree = 60 * kFeetPerNm;
  for (const Poll& p : polls) {
    SimSnapshot now;
    now.Latitude = kLatitude + p.northFt / feetPerDegree;
    now.Longitude = 8 + p.eastFt / feetPerDegree / std::cos(kLatitude * kDegreesToRadians);
    now.TrueHeading = p.nose;
    now.ReplayActive = p.replay ? True : False;
    NoteRecentPosition(now, recent);
  }
  return TrackFlown(recent, variation);
}

std::string TrackOf(const std::vector<Poll>& polls, Long variation = 0) {
  flight::RecentPositions recent;
  const approach::AircraftDirection track = TrackOf(polls, recent, variation);
  if (!track.Given()) return "none";
  return std::to_string(track.trueDegrees) + " (" + std::to_string(std::lround(track.magneticDegrees)) + ")";
}

std::vector<Poll> Then(std::vector<Poll> polls, double feet, double course, Long nose) {
  polls.push_back(After(polls.back(), feet, course, nose));
  return polls;
}

// The move of a poll in the air at `airspeed` ft a poll, the nose turning from `from` to `to`, in
// a wind of 12 ft a poll blowing to 150; the poll's nose `to`.
Poll Flying(const Poll& last, double airspeed, double from, double to) {
  const Poll air = After(last, airspeed, (from + to) / 2, static_cast<Long>(std::lround(to)));
  return After(air, 12, 150, air.nose);
}

// The course over the ground of the nose `nose` at `airspeed` in that wind.
double CourseOn(double airspeed, double nose) {
  const Poll p = Flying({0, 0, 0}, airspeed, nose, nose);
  return std::fmod(std::atan2(p.eastFt, p.northFt) / kDegreesToRadians + 360, 360);
}

// Sixteen polls in a steady turn to the right, the nose turning 3 degrees a poll (6 a second) to 300
// at 40 ft a poll through the air, in the wind: the crab changes as the wind comes round.
std::vector<Poll> Turning() {
  std::vector<Poll> polls{{0, 0, 255}};
  for (int i = 1; i < 16; ++i) polls.push_back(Flying(polls.back(), 40, 252 + 3 * i, 255 + 3 * i));
  return polls;
}

// A turn onto 280 at 8 degrees a second, 42 ft a poll, rolled out `straight` polls before the
// newest, in the same wind.
std::vector<Poll> RolledOut(int straight) {
  const auto noseAt = [straight](int i) { return std::min(280.0, 280 - 4.0 * (15 - straight - i)); };
  std::vector<Poll> polls{{0, 0, static_cast<Long>(noseAt(0))}};
  for (int i = 1; i < 16; ++i) polls.push_back(Flying(polls.back(), 42, noseAt(i - 1), noseAt(i)));
  return polls;
}

std::string Whole(double course) {
  const long degrees = std::lround(course);
  return std::to_string(degrees) + " (" + std::to_string(degrees) + ")";
}

// A final on 250 at 42 ft a poll, the nose on it, with `slews` moves in a row slewed 25 degrees
// right into the newest poll: the polls before them lie on a line of their own beside the final.
std::vector<Poll> Slewed(int slews) {
  std::vector<Poll> polls = Flown(16 - slews, 42, 250, 250);
  for (int i = 0; i < slews; ++i) polls = Then(polls, 42, 275, 250);
  return polls;
}

// A final on 250 at `feet` a poll, the position `wobble` ft either side of it in turn.
std::vector<Poll> Wobbling(double feet, double wobble) {
  std::vector<Poll> polls = Flown(16, feet, 250, 250);
  for (size_t i = 0; i < polls.size(); ++i) polls[i] = After(polls[i], i % 2 ? wobble : -wobble, 340, 250);
  return polls;
}

TEST(TrackFlown, WhereTheAircraftIsGoingAtTheNewestPoll) {
  const std::vector<Poll> crabbed = Flown(8, 20, 250, 270);  // 20 ft a poll on 250, nose 270
  struct Case {
    const char* name;
    std::vector<Poll> polls;
    std::string track;
  };
  const Case cases[] = {
      {"a crabbed final, 20 degrees off the nose", crabbed, "250 (250)"},
      {"10 ft a poll", Flown(8, 10, 250, 270), "250 (250)"},
      {"a single move of 10 ft", Flown(2, 10, 250, 270), "250 (250)"},
      {"a single move of 9.9 ft: too short to be read", Flown(2, 9.9, 250, 270), "none"},
      {"moves of 0.9 ft: standing still", Flown(8, 0.9, 250, 270), "none"},
      {"1.7 ft a poll: the slowest final, 2 kt over the ground", Flown(8, 1.7, 250, 270), "250 (250)"},
      {"no move at all", Flown(8, 0, 250, 270), "none"},
      {"only the first poll", Flown(1, 0, 250, 270), "none"},
      {"frozen for the last three polls", Then(Then(Then(crabbed, 0, 0, 270), 0.3, 250, 270), 0, 0, 270), "250 (250)"},
      {"a step back into the last poll", Then(crabbed, 50, 70, 270), "250 (250)"},
      {"a slew across into the last poll", Then(crabbed, 300, 340, 270), "250 (250)"},
      {"a one-poll slew 25 degrees off the track", Then(crabbed, 42, 225, 270), "250 (250)"},
      {"a one-poll slew, then a poll flown on", Then(Then(crabbed, 42, 225, 270), 20, 250, 270), "250 (250)"},
      {"a path further off the nose than a crab", Flown(8, 20, 220, 270), "none"},
      {"moved further than a poll's flight: nothing before it counts",
       Then(Then(crabbed, 3001, 250, 270), 20, 250, 270), "250 (250)"},
      {"moved further than a poll's flight into the last poll", Then(crabbed, 3001, 250, 270), "none"},
      {"a steady turn of 3 degrees a poll: read at the newest poll", Turning(), Whole(CourseOn(40, 300))},
      {"a turn rolled out 6 polls before: the straight flown since", RolledOut(6), Whole(CourseOn(42, 280))},
      {"a turn rolled out 2 polls before", RolledOut(2), Whole(CourseOn(42, 280))},
      {"due north is 360", Flown(8, 20, 0.2, 10), "360 (360)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrackOf(c.polls), c.track) << c.name;
}

// Positions off the path the others lie on are left out; without that rule, each of these reads
// the slews as a turn of their own.
TEST(TrackFlown, PositionsOffThePathAreLeftOut) {
  for (const int slews : {1, 2, 3, 4}) {
    EXPECT_EQ(TrackOf(Slewed(slews)), "250 (250)") << slews << " slews in a row";
    // And flown on a poll after the slews.
    EXPECT_EQ(TrackOf(Then(Slewed(slews), 42, 250, 250)), "250 (250)") << slews << " slews in a row, then a poll";
  }
}

// A position wobbling sideways a few feet either side in turn: no direction of its own, the
// final's course read to within a couple of degrees, however slow the final.
TEST(TrackFlown, AWobbleIsAveragedOut) {
  for (const double feet : {5.0, 10.0, 20.0, 59.0}) {
    for (const double wobble : {1.0, 2.0, 5.0}) {
      flight::RecentPositions recent;
      const approach::AircraftDirection track = TrackOf(Wobbling(feet, wobble), recent);
      ASSERT_TRUE(track.Given()) << feet << " ft a poll, " << wobble << " ft either side";
      EXPECT_LE(std::abs(track.trueDegrees - 250), 2) << feet << " ft a poll, " << wobble << " ft either side";
    }
  }
}

// A replay puts the aircraft a mile back along its final for two polls, then back where it was
// flying: the path before the jump goes on. Put back anywhere else, it does not.
TEST(TrackFlown, AReturnToThePathFlownKeepsIt) {
  std::vector<Poll> polls = Flown(12, 42, 250, 265);
  for (int i = 0; i < 2; ++i) polls.push_back(After(polls[11], kFeetPerNm, 70, 265));
  polls.push_back(After(polls[11], 42 * 3, 250, 265));
  EXPECT_EQ(TrackOf(polls), "250 (250)");
  polls.back() = After(polls[11], 42 * 3 + 100, 340, 265);  // beside the final
  EXPECT_EQ(TrackOf(polls), "none");
}

// A turn onto 280 at 8 degrees a second, 42 ft a poll in the wind, rolled out 3 polls before the
// newest; a replay of `replayed` polls, each showing the aircraft 40 polls back, and `after` polls
// after it, the newest the last. The flight goes on from where the replay began, or, `timeRanOn`,
// from as far as it flew while the replay ran.
std::vector<Poll> TurnIntoAReplay(int replayed, int after, bool timeRanOn) {
  const auto noseAt = [](int i) { return std::min(280.0, 280 - 4.0 * (20 - 3 - i)); };
  std::vector<Poll> flown{{0, 0, static_cast<Long>(noseAt(0))}};
  for (int i = 1; i <= 20; ++i) flown.push_back(Flying(flown.back(), 42, noseAt(i - 1), noseAt(i)));
  const int resumedAt = 21 - after;
  const int began = resumedAt - (timeRanOn ? replayed : 0);
  std::vector<Poll> polls(flown.begin(), flown.begin() + began);
  for (int i = 0; i < replayed; ++i) {
    Poll then = flown[static_cast<size_t>(began)];
    then.northFt -= 40 * 42;
    then.replay = true;
    polls.push_back(then);
  }
  polls.insert(polls.end(), flown.begin() + resumedAt, flown.end());
  return polls;
}

// Each poll of a replay shows where the aircraft was: the track is read from the polls that show
// where it is, across the polls the replay hid, whether the flight goes on from where the replay
// began or from as far as it flew under it, the roll-out before, under or after the replay.
TEST(TrackFlown, ThePollsOfAReplayAreNoPositionsFlown) {
  for (const bool timeRanOn : {false, true}) {
    for (const int replayed : {2, 4, 8}) {
      for (const int after : {1, 2, 5}) {
        flight::RecentPositions recent;
        const std::vector<Poll> polls = TurnIntoAReplay(replayed, after, timeRanOn);
        const approach::AircraftDirection track = TrackOf(polls, recent);
        const std::string how = std::to_string(replayed) + " polls replayed, " + std::to_string(after) +
                                " after it, " + (timeRanOn ? "time ran on" : "resumed");
        ASSERT_TRUE(track.Given()) << how;
        EXPECT_LE(std::abs(std::remainder(track.course - CourseOn(42, 280), 360.0)), timeRanOn ? 1.5 : 0.5) << how;
        EXPECT_EQ(recent.Count, std::min(16, static_cast<int>(polls.size()) - replayed)) << how;
      }
    }
  }
}

// The course over the last 4 polls (the touchdown's) of `polls`, in whole degrees true; "none"
// where the nose must stand in.
std::string CourseOverTheLast4(const std::vector<Poll>& polls) {
  flight::RecentPositions recent;
  TrackOf(polls, recent);
  const approach::AircraftDirection course = CourseOverTheLast(recent, 4, 0);
  return course.Given() ? std::to_string(std::lround(course.course)) : "none";
}

// Six polls of 50 ft on 310, a replay of `replayed` polls showing where the aircraft was 20 s
// before, and after it `after` polls on 280: the first of them `onFrom` ft on 295 from the last
// poll before the replay (its time ran on through the roll-out) or 50 ft on 280 (resumed).
std::vector<Poll> SideStepIntoAReplay(int replayed, int after, double onFrom) {
  std::vector<Poll> polls = Flown(6, 50, 310, 310);
  const Poll before = polls.back();
  for (int i = 0; i < replayed; ++i) polls.push_back({before.northFt - 40 * 50, before.eastFt + 40 * 50 * 0.77, 310, true});
  polls.push_back(After(before, onFrom, onFrom > 50 ? 295 : 280, 280));
  for (int i = 1; i < after; ++i) polls.push_back(After(polls.back(), 50, 280, 280));
  return polls;
}

// The touchdown's course: straight over the last 4 polls, but a line across the polls a replay hid
// runs from before the replay, where the aircraft was still turning or was put back: it is read
// from the first poll after the replay, and where none has followed it the nose stands in.
TEST(TrackFlown, TheCourseOverTheLastPollsReadsFromTheFirstPollAfterAReplay) {
  struct Case {
    const char* name;
    std::vector<Poll> polls;
    std::string course;
  };
  const Case cases[] = {
      {"flown on 280", Flown(8, 50, 280, 280), "280"},
      {"fewer polls than 4 flown", Flown(4, 50, 280, 280), "none"},
      {"time ran on through the roll-out, two polls after", SideStepIntoAReplay(6, 2, 7 * 50), "280"},
      {"time ran on, three polls after", SideStepIntoAReplay(6, 3, 7 * 50), "280"},
      {"resumed where it began, two polls after", SideStepIntoAReplay(6, 2, 50), "280"},
      {"one poll after the replay: the nose", SideStepIntoAReplay(6, 1, 7 * 50), "none"},
      {"a replay before the last 4 polls", SideStepIntoAReplay(6, 6, 50), "280"},
  };
  for (const Case& c : cases) EXPECT_EQ(CourseOverTheLast4(c.polls), c.course) << c.name;
}

TEST(TrackFlown, TheMagneticTrackTakesOffTheVariation) {
  // The variation as the simulator gives it: 0 to 360, 345 for 15 degrees west.
  EXPECT_EQ(TrackOf(Flown(8, 20, 10, 10), 15), "10 (355)");
  EXPECT_EQ(TrackOf(Flown(8, 20, 10, 10), 345), "10 (25)");
  EXPECT_EQ(TrackOf(Flown(8, 20, 350, 350), 345), "350 (5)");
}

TEST(TrackFlown, KeepsTheLastPolls) {
  // Sixteen polls are kept: a move into the oldest of them is still known, after fourteen polls
  // standing still; after fifteen it is forgotten.
  std::vector<Poll> polls = Flown(8, 40, 90, 90);
  for (int i = 0; i < 14; ++i) polls.push_back(polls.back());
  EXPECT_EQ(TrackOf(polls), "90 (90)");
  polls.push_back(polls.back());
  EXPECT_EQ(TrackOf(polls), "none");
  // Eight moves slewed across on 200, the nose on 250, then seven flown on 250: no one path holds
  // the corner, and the path flown since it is.
  polls = Flown(9, 40, 200, 250);
  for (int i = 0; i < 7; ++i) polls.push_back(After(polls.back(), 40, 250, 250));
  EXPECT_EQ(TrackOf(polls), "250 (250)");
}

}  // namespace
}  // namespace vantorra
