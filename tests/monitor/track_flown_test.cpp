// The track over the recent polls: which moves make it, and which say nothing of where the
// aircraft is going. Positions are laid out in feet north and east of a point at 47N, each poll's
// nose given.
#include "monitor/track_flown.h"

#include <gtest/gtest.h>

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

std::string TrackOf(const std::vector<Poll>& polls, Long variation = 0) {
  flight::RecentPositions recent;
  const double feetPerDegree = 60 * kFeetPerNm;
  for (const Poll& p : polls) {
    SimSnapshot now;
    now.Latitude = kLatitude + p.northFt / feetPerDegree;
    now.Longitude = 8 + p.eastFt / feetPerDegree / std::cos(kLatitude * kDegreesToRadians);
    now.TrueHeading = p.nose;
    NoteRecentPosition(now, recent);
  }
  const approach::AircraftDirection track = TrackFlown(recent, variation);
  if (!track.Given()) return "none";
  return std::to_string(track.trueDegrees) + " (" + std::to_string(std::lround(track.magneticDegrees)) + ")";
}

std::vector<Poll> Then(std::vector<Poll> polls, double feet, double course, Long nose) {
  polls.push_back(After(polls.back(), feet, course, nose));
  return polls;
}

// Seven polls of 40 ft, each 3 degrees right of the one before, from 280 to 298; the nose 20
// degrees right of each.
std::vector<Poll> Turning() {
  std::vector<Poll> polls{{0, 0, 300}};
  for (int i = 0; i < 7; ++i) polls.push_back(After(polls.back(), 40, 280 + 3 * i, 300 + 3 * i));
  return polls;
}

TEST(TrackFlown, TheMovesThatMakeATrack) {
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
      {"a move further off the nose than a crab", Flown(8, 20, 220, 270), "none"},
      {"moved further than a poll's flight: nothing before it counts",
       Then(Then(crabbed, 3001, 250, 270), 20, 250, 270), "250 (250)"},
      {"moved further than a poll's flight into the last poll", Then(crabbed, 3001, 250, 270), "none"},
      {"a turn of 3 degrees a poll: the moves most others agree with", Turning(), "289 (289)"},
      {"due north is 360", Flown(8, 20, 0.2, 10), "360 (360)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrackOf(c.polls), c.track) << c.name;
}

TEST(TrackFlown, TheMagneticTrackTakesOffTheVariation) {
  EXPECT_EQ(TrackOf(Flown(8, 20, 10, 10), 15), "10 (355)");
  EXPECT_EQ(TrackOf(Flown(8, 20, 350, 350), -15), "350 (365)");  // no folding beyond 360, as the ground track
}

TEST(TrackFlown, KeepsTheLastPollsAndTakesTheNewestMoves) {
  // Sixteen polls are kept: a move into the oldest of them is still known, after fourteen polls
  // standing still; after fifteen it is forgotten.
  std::vector<Poll> polls = Flown(8, 40, 90, 90);
  for (int i = 0; i < 14; ++i) polls.push_back(polls.back());
  EXPECT_EQ(TrackOf(polls), "90 (90)");
  polls.push_back(polls.back());
  EXPECT_EQ(TrackOf(polls), "none");
  // Of eight moves on 200 and then seven on 250, the seven newest make the track.
  polls = Flown(9, 40, 200, 200);
  for (int i = 0; i < 7; ++i) polls.push_back(After(polls.back(), 40, 250, 250));
  EXPECT_EQ(TrackOf(polls), "250 (250)");
}

}  // namespace
}  // namespace vantorra
