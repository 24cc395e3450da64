#pragma once
// Which runway the aircraft is at or heading for: the runways of the nine one-degree cells
// around it are gathered into CloseRunways, and the one that passes the caller's tests and that
// the aircraft is lined up with is picked from them.
#include <memory>
#include <string>

#include "approach/runway.h"
#include "approach/runway_entry.h"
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
// nose points into the wind, the track along the runway. A track can look ahead: the runways
// it passes are measured by where it takes the aircraft over the next lookAheadFt.
struct AircraftDirection {
  enum class Kind { None, Heading, Track };
  Kind kind = Kind::None;
  Integer trueDegrees = kNoHeading;
  double magneticDegrees = kNoHeading;
  double course = kNoHeading;  // true, unrounded
  double lookAheadFt = 0;

  static AircraftDirection Heading(Integer trueHeading, double magneticHeading) {
    return {Kind::Heading, trueHeading, magneticHeading, static_cast<double>(trueHeading)};
  }
  static AircraftDirection Track(Integer trueTrack, double magneticTrack) {
    return {Kind::Track, trueTrack, magneticTrack, static_cast<double>(trueTrack)};
  }
  bool Given() const { return kind != Kind::None; }
};
inline constexpr AircraftDirection kNoDirection{};

// A runway of CloseRunways within range nautical miles (kNoRange: any distance). With a heading,
// only runways whose heading is within 10 degrees of its magnetic degrees and, with the bearing
// test, whose threshold lies within 10 degrees of its true degrees. With a track, only runways
// whose centre line's true course is within 10 degrees of its course, or a few more where no
// runway within them passes, and, with the bearing test, that the aircraft is approaching: its
// threshold ahead within 10 degrees of its centre line. Of those, with a direction, the one whose
// extended centre line the aircraft is nearest on average as it flies the direction's look-ahead
// (the nearer threshold deciding between centre lines that are one): the runway it is lined up
// with or closing on, not one it is crossing or passing at an angle; without a direction, the
// nearest threshold. Equal distances keep the first. With a direction the reasoning is written into
// txtDebug. nullptr when no runway passes. The result keeps its index alive.
std::shared_ptr<const runway> FindClosestRunway(double latitude, double longitude, const AircraftDirection& direction,
                                                Integer range, bool bearingTest);

// The runway the aircraft is flying to, within range nautical miles, with the bearing test: the
// one its track finds, or, where no track is known (kNoDirection), the one its nose finds. In a
// crosswind the nose points off the runway the aircraft flies down, and a runway the nose passes
// beside it can be one the track is leaving. txtDebug shows the search made.
std::shared_ptr<const runway> FindRunwayFlownTo(double latitude, double longitude, const AircraftDirection& track,
                                                const AircraftDirection& nose, Integer range);

// The runway a touchdown at the point is judged on, where that is not `landing` (its ident
// `landingCode`), the landing runway. The landing runway stays (nullptr) where the wheels are on
// its surface (threshold to far end, half its width either side of its centre line) and its
// centre line's true course is within 10 degrees of the direction's course. Otherwise, of the
// runways of CloseRunways whose surface the point lies on and whose course is within 10 degrees of
// the direction's, the one the aircraft is lined up with, ranked as FindClosestRunway ranks them
// over the direction's look-ahead, never by the list's order: a circle to a runway crossing the
// landing runway, touched down in the intersection, is judged on the runway landed on. nullptr
// where none is lined up, the wheels on the landing runway or not. The direction and the runway
// taken are added to txtDebug, below the search that chose the landing runway.
std::shared_ptr<const runway> FindRunwayTouchedDownOn(double latitude, double longitude,
                                                      const AircraftDirection& direction, const RunwayEntry& landing,
                                                      const std::string& landingCode);

}  // namespace vantorra::approach
