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

constexpr double kPollSeconds = 0.5;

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

// The positions of `polls` (the newest last), feet north and east of the newest, with their noses
// and the polls flown from each to the newest: one a move (standing still takes none), and from a
// stretch to the one it was joined to, `joinedAt` the first poll of the later one, the polls
// between them.
std::vector<PathPoint> PointsOf(const flight::RecentPositions& recent, const Stretch& polls, int joinedAt = -1) {
  const flight::RecentPosition& newest = recent.Polls[polls.back()];
  std::vector<PathPoint> points(polls.size());
  double pollsBefore = 0;
  for (size_t k = polls.size(); k-- > 0;) {
    const flight::RecentPosition& at = recent.Polls[polls[k]];
    const GroundMove m = MoveBetween(newest.Latitude, newest.Longitude, at.Latitude, at.Longitude);
    points[k] = {m.northFt, m.eastFt, static_cast<double>(at.TrueHeading), pollsBefore};
    if (k > 0) pollsBefore += polls[k] == joinedAt ? polls[k] - polls[k - 1] : 1;
  }
  return points;
}

// The newest stretch joined to an older one that it goes on from: the first older stretch it could
// have been flown from in the polls between, where every poll of the newest stretch lies on the
// path drawn through a move of the older one and them.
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
    const std::optional<FittedPath> path = FitPath(PointsOf(recent, joined, newest.front()), newest.size(), false);
    if (!path) return std::nullopt;
    // On the path flown before the jump: it holds a move of the older stretch.
    const auto onTheOlder =
        std::count_if(path->onPath.begin(), path->onPath.end(), [&older](size_t i) { return i < older.size(); });
    if (onTheOlder < 2) return std::nullopt;
    return path;
  }
  return std::nullopt;
}

std::optional<FittedPath> PathOf(const flight::RecentPositions& recent, const std::vector<Stretch>& stretches) {
  if (auto joined = JoinedPath(recent, stretches)) return joined;
  return FitPath(PointsOf(recent, stretches.front()), 0, true);
}

}  // namespace

void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent) {
  if (recent.Count == flight::kRecentPolls) {
    std::rotate(recent.Polls.begin(), recent.Polls.begin() + 1, recent.Polls.end());
    --recent.Count;
  }
  recent.Polls[recent.Count++] = {now.Latitude, now.Longitude, now.TrueHeading};
}

std::optional<CourseAndSpeed> CourseFlown(const flight::RecentPositions& recent) {
  const std::vector<Stretch> stretches = StretchesFlown(recent);
  if (stretches.empty()) return std::nullopt;
  const std::optional<FittedPath> path = PathOf(recent, stretches);
  if (!path || !(path->feetPerPoll * path->pollsOn >= kShortestTrackFt)) return std::nullopt;
  const double nose = static_cast<double>(recent.Polls[recent.Count - 1].TrueHeading);
  if (DegreesApart(path->courseDegrees, nose) > kLargestCrabDegrees) return std::nullopt;
  return CourseAndSpeed{path->courseDegrees, path->feetPerPoll / kPollSeconds};
}

approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation) {
  const std::optional<CourseAndSpeed> flown = CourseFlown(recent);
  if (!flown) return approach::kNoDirection;
  // Whole degrees as the ground track is read: due north 360.
  Long trueDegrees = static_cast<Long>(std::nearbyint(flown->courseDegrees));
  if (trueDegrees == 0 || trueDegrees == 360) trueDegrees = 360;
  Long magneticDegrees = CheckedSub<Long>(trueDegrees, magneticVariation);
  if (magneticDegrees < 0) magneticDegrees = CheckedAdd<Long>(magneticDegrees, 360);
  approach::AircraftDirection track = approach::AircraftDirection::Track(Narrow<Integer>(trueDegrees), magneticDegrees);
  track.course = flown->courseDegrees;
  track.lookAheadFt = flown->feetPerSecond * kLookAheadSeconds;
  return track;
}

}  // namespace vantorra
