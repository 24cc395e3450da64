#pragma once
// Which runway the aircraft is at or heading for: the runways of the nine one-degree cells
// around it are gathered into CloseRunways, and the one that passes the caller's tests and that
// the aircraft is lined up with is picked from them.
#include <memory>

#include "approach/runway.h"
#include "core/types.h"

namespace vantorra::approach {

inline constexpr Integer kNoHeading = -999;
inline constexpr Integer kNoRange = -999;

// Whole degrees folded into -180..179 (180 or more loses 360, below -180 gains 360).
Integer WrapLongLat(Integer degrees);

// Replaces CloseRunways with the runways of the cells around the floor of the position: rows
// south to north, each west to east, each cell in load order.
void FillCloseRunways(double latitude, double longitude);

// angle within 10 degrees either side of heading, both bounds included; the two fold at north
// (360 is 0, 370 is 10).
bool IsAngleWithinHeadingRange(double angle, double heading);

// Where the aircraft is going, as the runways are tested against it: the true direction for the
// bearing to a threshold, the magnetic one for a runway's heading. On final in a crosswind the
// nose points into the wind, the track along the runway.
struct AircraftDirection {
  enum class Kind { None, Heading, Track };
  Kind kind = Kind::None;
  Integer trueDegrees = kNoHeading;
  double magneticDegrees = kNoHeading;

  static AircraftDirection Heading(Integer trueHeading, double magneticHeading) {
    return {Kind::Heading, trueHeading, magneticHeading};
  }
  static AircraftDirection Track(Integer trueTrack, double magneticTrack) {
    return {Kind::Track, trueTrack, magneticTrack};
  }
  bool Given() const { return kind != Kind::None; }
};
inline constexpr AircraftDirection kNoDirection{};

// A runway of CloseRunways within range nautical miles (kNoRange: any distance); with a direction,
// only runways whose heading is within 10 degrees of its magnetic degrees and, with the bearing
// test, whose threshold lies within 10 degrees of its true degrees. Of those, with a direction,
// the one whose extended centre line passes nearest the aircraft, the nearer threshold deciding
// between centre lines that are one; without one, the nearest threshold. Equal distances keep the
// first. With a direction the reasoning is written into txtDebug. nullptr when no runway passes.
// The result keeps its index alive.
std::shared_ptr<const runway> FindClosestRunway(double latitude, double longitude, const AircraftDirection& direction,
                                                Integer range, bool bearingTest);

// The runway the aircraft is flying to, within range nautical miles, with the bearing test: of
// the runway its track passes (kNoDirection: none known) and the one its nose passes, the one
// whose extended centre line it is nearer. The aircraft flies along the centre line of the runway
// it lands on, so neither a track read a little behind a turn nor a nose crabbed into the wind
// decides alone. txtDebug shows each search made, the track's first, then the runway chosen.
std::shared_ptr<const runway> FindRunwayFlownTo(double latitude, double longitude, const AircraftDirection& track,
                                                const AircraftDirection& nose, Integer range);

}  // namespace vantorra::approach
