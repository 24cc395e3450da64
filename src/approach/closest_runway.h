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

// angle within 10 degrees either side of heading, across north too.
bool IsAngleWithinHeadingRange(double angle, double heading);

// A runway of CloseRunways within range nautical miles (kNoRange: any distance); with a heading,
// only runways whose heading is within 10 degrees of the current snapshot's magnetic heading
// and, with the bearing test, whose threshold lies within 10 degrees of the heading given. Of
// those, with a heading, the one whose extended centre line passes nearest the aircraft, the
// nearer threshold deciding between centre lines that are one; without a heading, the nearest
// threshold. Equal distances keep the first. With a heading the reasoning is written into
// txtDebug. nullptr when no runway passes. The result keeps its index alive.
std::shared_ptr<const runway> FindClosestRunway(double latitude, double longitude, Integer heading, Integer range, bool bearingTest);

}  // namespace vantorra::approach
