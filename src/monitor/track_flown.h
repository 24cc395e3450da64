#pragma once
// Where the aircraft has truly been going over its last polls: the track the landing runway is
// searched by. In a crosswind the nose points into the wind and the track runs along the runway;
// a slow final moves little in a poll, a position can stand still for a few polls, and a slew, a
// step back or a reposition moves the aircraft where it did not fly.
#include "approach/closest_runway.h"
#include "core/types.h"
#include "flight/flight_state.h"
#include "simlink/snapshot.h"

namespace vantorra {

// A move shorter than this in a poll is standing still (a frozen position, a sub-foot wobble):
// it says nothing of a direction. The slowest final flies further: the Cessna at 52 kt into a
// wind of 50 kt from 20 degrees off the runway, about 2 kt over the ground (under 2 ft a poll),
// crabbed 19 degrees.
inline constexpr double kStandingStillFt = 1;
// Longer than any aircraft flies in a poll, even polls late and the simulation rate raised: the
// aircraft was put there, and where it went before says nothing of where it goes now.
inline constexpr double kFarthestFlownFt = 3000;
// No crab is larger: a move further off the nose is a step back or a slew across.
inline constexpr double kLargestCrabDegrees = 45;
// The newest moves a track is made of, standing still not counted: three and a half seconds of
// flight, however long the position stood still in between (flight::kRecentPolls keeps enough
// polls for a few of those).
inline constexpr int kMovesOfATrack = 7;
// Moves of one track: within this of each other. A turn of 3 degrees a second stays within it
// over three polls; a slew across the track does not.
inline constexpr double kAgreeingDegrees = 10;
// The shortest track taken: a few feet flown say too little of a direction, when a gust or a
// sway moves the aircraft a foot or two. The slowest final flies 12 ft in seven moves.
inline constexpr double kShortestTrackFt = 10;

// Keeps the current poll's position and nose, dropping the oldest beyond kRecentPolls.
void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent);

// The track over the recent polls, true and magnetic (whole degrees, as the runway searches take
// it): the moves of the polls, newest first, back to the newest that was no flight (a reposition);
// standing still and moves far off the nose left out; of the newest kMovesOfATrack of the rest,
// those that agree with the direction most of them agree on, summed. kNoDirection where they sum
// to less than kShortestTrackFt.
approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation);

}  // namespace vantorra
