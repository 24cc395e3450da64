#include "monitor/track_flown.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/checked.h"
#include "core/geodesy.h"
#include "monitor/path_fit.h"

namespace vantorra {
namespace {

double DegreesApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The polls of one stretch of flight, oldest first: between two moves no aircraft flies in a
// poll, those standing still left out.
using Stretch = std::vector<int>;

// The stretches of the recent polls, newest first.
std::vector<Stretch> StretchesFlown(const flight::RecentPositions& recent) {
  std::vector<Stretch> stretches;
  if (recent.Count == 0) return stretches;
  stretches.push_back({recent.Count - 1});
  for (int i = recent.Count - 2; i >= 0; --i) {
    const flight::RecentPosition& from = recent.Polls[i];
    const flight::RecentPosition& to = recent.Polls[i + 1];
    const double length = MoveBetween(from.Latitude, from.Longitude, to.Latitude, to.Longitude).LengthFt();
    if (!(length <= kFarthestFlownFt)) {
      stretches.push_back({i});
    } else if (length >= kStandingStillFt) {
      stretches.back().insert(stretches.back().begin(), i);
    }
  }
  return stretches;
}

std::vector<PathPoint> PointsOf(const flight::RecentPositions& recent, const Stretch& polls) {
  const flight::RecentPosition& newest = recent.Polls[recent.Count - 1];
  std::vector<PathPoint> points;
  for (int i : polls) {
    const GroundMove m =
        MoveBetween(newest.Latitude, newest.Longitude, recent.Polls[i].Latitude, recent.Polls[i].Longitude);
    points.push_back({m.northFt, m.eastFt});
  }
  return points;
}

// The path of the newest stretch joined to an older one that it goes on from: the first older
// stretch it could have been flown from in the polls between, where every poll of the newest
// stretch lies on the path drawn through a move of the older one and them.
std::optional<FittedPath> JoinedPath(const flight::RecentPositions& recent, const std::vector<Stretch>& stretches) {
  const Stretch& newest = stretches.front();
  for (size_t k = 1; k < stretches.size(); ++k) {
    const Stretch& older = stretches[k];
    const flight::RecentPosition& left = recent.Polls[older.back()];
    const flight::RecentPosition& back = recent.Polls[newest.front()];
    const double apart = MoveBetween(left.Latitude, left.Longitude, back.Latitude, back.Longitude).LengthFt();
    if (!(apart <= kFarthestFlownFt * (newest.front() - older.back()))) continue;
    Stretch joined = older;
    joined.insert(joined.end(), newest.begin(), newest.end());
    const std::optional<FittedPath> path = FitPath(PointsOf(recent, joined), newest.size());
    if (!path) return std::nullopt;
    // On the path flown before the jump: it holds a move of the older stretch.
    const auto onTheOlder =
        std::count_if(path->onPath.begin(), path->onPath.end(), [&older](size_t i) { return i < older.size(); });
    if (onTheOlder < 2) return std::nullopt;
    return path;
  }
  return std::nullopt;
}

std::optional<FittedPath> PathFlown(const flight::RecentPositions& recent, const std::vector<Stretch>& stretches) {
  if (auto joined = JoinedPath(recent, stretches)) return joined;
  return FitPath(PointsOf(recent, stretches.front()), 0);
}

}  // namespace

void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent) {
  if (recent.Count == flight::kRecentPolls) {
    std::rotate(recent.Polls.begin(), recent.Polls.begin() + 1, recent.Polls.end());
    --recent.Count;
  }
  recent.Polls[recent.Count++] = {now.Latitude, now.Longitude, now.TrueHeading};
}

std::optional<double> CourseFlown(const flight::RecentPositions& recent) {
  const std::vector<Stretch> stretches = StretchesFlown(recent);
  if (stretches.empty()) return std::nullopt;
  const std::optional<FittedPath> path = PathFlown(recent, stretches);
  if (!path || !(path->lengthFt >= kShortestTrackFt)) return std::nullopt;
  const double nose = static_cast<double>(recent.Polls[recent.Count - 1].TrueHeading);
  if (DegreesApart(path->courseDegrees, nose) > kLargestCrabDegrees) return std::nullopt;
  return path->courseDegrees;
}

approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation) {
  const std::optional<double> course = CourseFlown(recent);
  if (!course) return approach::kNoDirection;
  // Whole degrees as the ground track is read: due north 360.
  Long trueDegrees = static_cast<Long>(std::nearbyint(*course));
  if (trueDegrees == 0 || trueDegrees == 360) trueDegrees = 360;
  Long magneticDegrees = CheckedSub<Long>(trueDegrees, magneticVariation);
  if (magneticDegrees < 0) magneticDegrees = CheckedAdd<Long>(magneticDegrees, 360);
  return approach::AircraftDirection::Track(Narrow<Integer>(trueDegrees), magneticDegrees);
}

}  // namespace vantorra
