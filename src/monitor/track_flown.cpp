#include "monitor/track_flown.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/checked.h"
#include "core/geodesy.h"

namespace vantorra {
namespace {

struct Leg {
  GroundMove move;
  double course = 0;
};

double DegreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The newest moves between the recent polls that may be flight, newest first.
std::vector<Leg> FlownLegs(const flight::RecentPositions& recent) {
  std::vector<Leg> legs;
  for (int i = recent.Count - 1; i > 0 && static_cast<int>(legs.size()) < kMovesOfATrack; --i) {
    const flight::RecentPosition& from = recent.Polls[i - 1];
    const flight::RecentPosition& to = recent.Polls[i];
    const GroundMove move = MoveBetween(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
    const double length = move.LengthFt();
    if (!(length <= kFarthestFlownFt)) break;
    if (length < kStandingStillFt) continue;
    const double course = move.CourseDegrees();
    if (DegreesApart(course, static_cast<double>(to.TrueHeading)) > kLargestCrabDegrees) continue;
    legs.push_back({move, course});
  }
  return legs;
}

bool Agree(const Leg& a, const Leg& b) { return DegreesApart(a.course, b.course) <= kAgreeingDegrees; }

}  // namespace

void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent) {
  if (recent.Count == flight::kRecentPolls) {
    std::rotate(recent.Polls.begin(), recent.Polls.begin() + 1, recent.Polls.end());
    --recent.Count;
  }
  recent.Polls[recent.Count++] = {now.Latitude, now.Longitude, now.TrueHeading};
}

approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation) {
  const std::vector<Leg> legs = FlownLegs(recent);
  const auto agreeingWith = [&legs](const Leg& leg) {
    return std::count_if(legs.begin(), legs.end(), [&leg](const Leg& other) { return Agree(leg, other); });
  };
  // The newest of the legs most others agree with.
  const Leg* direction = nullptr;
  long most = 0;
  for (const Leg& leg : legs) {
    const long agreeing = agreeingWith(leg);
    if (agreeing > most) {
      most = agreeing;
      direction = &leg;
    }
  }
  if (!direction) return approach::kNoDirection;
  GroundMove track;
  for (const Leg& leg : legs)
    if (Agree(leg, *direction)) track += leg.move;
  if (!(track.LengthFt() >= kShortestTrackFt)) return approach::kNoDirection;

  // Whole degrees as the ground track is read: due north 360.
  Long trueDegrees = static_cast<Long>(std::nearbyint(track.CourseDegrees()));
  if (trueDegrees == 0) trueDegrees = 360;
  Long magneticDegrees = CheckedSub<Long>(trueDegrees, magneticVariation);
  if (magneticDegrees < 0) magneticDegrees = CheckedAdd<Long>(magneticDegrees, 360);
  return approach::AircraftDirection::Track(Narrow<Integer>(trueDegrees), magneticDegrees);
}

}  // namespace vantorra
