#pragma once
// The recorded flight track: one position every kTrackPointInterval monitored polls, from
// connect (which clears TrackPointCount) to the next connect, at most kMaxTrackPoints points.
// The flight-route upload sends the first TrackPointCount entries.
#include <array>

#include "core/types.h"

namespace vantorra {

struct TrackPoint {
  double Longitude = 0;  // degrees, east positive
  double Latitude = 0;   // degrees, north positive
};

inline constexpr Long kTrackPointInterval = 20;  // polls: 10 seconds
inline constexpr Long kMaxTrackPoints = 20000;

// One entry more than is ever used.
extern std::array<TrackPoint, kMaxTrackPoints + 1> TrackPoints;
// Points recorded; the next one goes to this index.
extern Long TrackPointCount;

// Records the position when pollCount is a multiple of the interval and the track has room;
// a full track stays as it is until the next connect.
void RecordTrackPoint(Long pollCount, double longitude, double latitude);

}  // namespace vantorra
