#pragma once
// Where the aircraft is going at the newest poll, read from its last polls: the track the landing
// runway is searched by. In a crosswind the nose points into the wind and the track runs along the
// runway; in a turn the nose and the track swing together, the crab between them steady; a slow
// final moves little in a poll, a position can wobble by a few feet or stand still for a few
// polls, and a slew, a step back, a reposition or a replay moves the aircraft where it did not
// fly.
#include <optional>

#include "approach/closest_runway.h"
#include "core/types.h"
#include "flight/flight_state.h"
#include "simlink/snapshot.h"

namespace vantorra {

// A move shorter than this in a poll is standing still (a frozen position, a sub-foot wobble):
// the poll it ends in adds nothing to the path. The slowest final flies further: the Cessna at
// 52 kt into a wind of 50 kt from 20 degrees off the runway, about 2 kt over the ground (under
// 2 ft a poll), crabbed 19 degrees.
inline constexpr double kStandingStillFt = 1;
// Longer than any aircraft flies in a poll at the simulation rates the stand-in and a pilot use
// on final: the aircraft was put there. Where it went before counts again only once it is back
// on the path it was flying (a replay's return), no further along it than it could have flown.
inline constexpr double kFarthestFlownFt = 3000;
// No crab is larger: a path further off the nose was not flown forwards.
inline constexpr double kLargestCrabDegrees = 45;
// The shortest path taken: a few feet flown say too little of a direction, when a gust or a sway
// moves the aircraft a foot or two. The slowest final flies it in six polls.
inline constexpr double kShortestTrackFt = 10;
// How far ahead the runways are measured against the track: the aircraft's distance from a centre
// line on average over this many seconds on, were it to hold its track. A line it crosses at an
// angle counts for the distance on either side, a line it closes on for its closing.
inline constexpr double kLookAheadSeconds = 10;

// Keeps the current poll's position and nose, dropping the oldest beyond kRecentPolls. A
// poll of a replay shows where the aircraft was, not where it is: it is only counted, as hidden
// before the next poll that shows the aircraft.
void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent);

struct CourseAndSpeed {
  double courseDegrees = 0;  // true, 0 to 360
  double feetPerSecond = 0;  // over the ground
};

// The course flown at the newest poll and the speed over the ground: of the line through the
// recent positions, standing still merged, each move turned by as much as the nose has turned
// since it (see monitor/path_fit.h). The positions run back to the newest move that was no
// flight, or past it to the path before it where the aircraft came back onto that path. None
// where the line is shorter than kShortestTrackFt or further than kLargestCrabDegrees off the nose.
// The move across the polls a replay hid is one poll (the flight went on from where the replay
// began) or all of them (its time ran on under the replay), whichever the positions fit better.
std::optional<CourseAndSpeed> CourseFlown(const flight::RecentPositions& recent);

// That course as the runway searches take it, true and magnetic, in whole degrees (due north
// 360), looking kLookAheadSeconds ahead; kNoDirection where there is none.
approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation);

// The straight course over the ground from the position `polls` polls before the newest to the
// newest, as TrackFlown gives its course. Where a replay hid polls among them, from the first
// poll after it: a line across the gap runs from where the aircraft was before the replay, or
// from where it went on from after it, and says nothing of where it is going. kNoDirection where
// the aircraft moved less than kShortestTrackFt in them or further than it could fly. Unlike the
// track, it reads right however the nose turns: in the flare the pilot turns the crab out while
// the track holds.
approach::AircraftDirection CourseOverTheLast(const flight::RecentPositions& recent, int polls,
                                              Long magneticVariation);

}  // namespace vantorra
