/*
 * Records a track point at every kTrackPointInterval-th poll. Slots fill in order until the count
 * reaches kMaxTrackPoints.
 */
#include "simlink/track_points.h"

#include "core/checked.h"

namespace vantorra {

std::array<TrackPoint, kMaxTrackPoints + 1> TrackPoints{};
Long TrackPointCount = 0;

void RecordTrackPoint(Long pollCount, double longitude, double latitude) {
  // Once the count is full, later points are dropped.
  if (Mod(pollCount, kTrackPointInterval) != 0 || TrackPointCount >= kMaxTrackPoints) return;
  At(TrackPoints, TrackPointCount) = {longitude, latitude};
  TrackPointCount = CheckedAdd<Long>(TrackPointCount, 1);
}

}  // namespace vantorra
