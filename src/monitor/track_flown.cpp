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

// The polls of one stretch of flight, oldest first: between two moves no aircraft flies in the
// polls they span, those standing still left out.
using Stretch = std::vector<int>;

// The stretches of the recent polls, newest first. A replay longer than the polls kept leaves
// nothing before it to go on from.
std::vector<Stretch> StretchesFlown(const flight::RecentPositions& recent) {
  std::vector<Stretch> stretches;
  if (recent.Count == 0) return stretches;
  stretches.push_back({recent.Count - 1});
  for (int i = recent.Count - 2; i >= 0; --i) {
    const flight::RecentPosition& from = recent.Polls[i];
    const flight::RecentPosition& to = recent.Polls[i + 1];
    const double length = MoveBetween(from.Latitude, from.Longitude, to.Latitude, to.Longitude).LengthFt();
    if (!(length <= kFarthestFlownFt * (1 + to.HiddenBefore)) || to.HiddenBefore > flight::kRecentPolls) {
      stretches.push_back({i});
    } else if (length >= kStandingStillFt) {
      stretches.back().insert(stretches.back().begin(), i);
    }
  }
  return stretches;
}

// How a replay's hidden polls are read: after it the aircraft goes on from where the replay
// began, or from as far on as it flew while the replay ran.
enum class AfterAReplay { GoesOnFromWhereItBegan, TimeRanOn };

// How the polls from one recent poll to a later one are counted: as one move, or each poll
// between them.
enum class Between { OneMove, EveryPoll };

// The polls flown from recent poll `from` to recent poll `to`, counted as `between` says; and the
// polls a replay hid between them where its time ran on.
double PollsFlown(const flight::RecentPositions& recent, int from, int to, Between between, AfterAReplay replay) {
  double polls = between == Between::EveryPoll ? to - from : 1;
  if (replay == AfterAReplay::TimeRanOn)
    for (int i = from + 1; i <= to; ++i) polls += recent.Polls[i].HiddenBefore;
  return polls;
}

// The positions of `polls` (the newest last), feet north and east of the newest, with their noses
// and the polls flown from each to the newest: one a move (standing still takes none), and from a
// stretch to the one it was joined to, `joinedAt` the first poll of the later one, the polls
// between them.
std::vector<PathPoint> PointsOf(const flight::RecentPositions& recent, const Stretch& polls, AfterAReplay replay,
                                int joinedAt = -1) {
  const flight::RecentPosition& newest = recent.Polls[polls.back()];
  std::vector<PathPoint> points(polls.size());
  double pollsBefore = 0;
  for (size_t k = polls.size(); k-- > 0;) {
    const flight::RecentPosition& at = recent.Polls[polls[k]];
    const GroundMove m = MoveBetween(newest.Latitude, newest.Longitude, at.Latitude, at.Longitude);
    points[k] = {m.northFt, m.eastFt, static_cast<double>(at.TrueHeading), pollsBefore};
    if (k > 0)
      pollsBefore += PollsFlown(recent, polls[k - 1], polls[k], polls[k] == joinedAt ? Between::EveryPoll : Between::OneMove,
                                replay);
  }
  return points;
}

// The newest stretch joined to an older one that it goes on from: the first older stretch it could
// have been flown from in the polls between, where every poll of the newest stretch lies on the
// path drawn through a move of the older one and them; `drawnThrough` the positions of the two.
std::optional<FittedPath> JoinedPath(const flight::RecentPositions& recent, const std::vector<Stretch>& stretches,
                                     AfterAReplay replay, size_t& drawnThrough) {
  const Stretch& newest = stretches.front();
  for (size_t k = 1; k < stretches.size(); ++k) {
    const Stretch& older = stretches[k];
    const flight::RecentPosition& left = recent.Polls[older.back()];
    const flight::RecentPosition& back = recent.Polls[newest.front()];
    const double apart = MoveBetween(left.Latitude, left.Longitude, back.Latitude, back.Longitude).LengthFt();
    if (!(apart <=
          kFarthestFlownFt * PollsFlown(recent, older.back(), newest.front(), Between::EveryPoll, AfterAReplay::TimeRanOn)))
      continue;
    Stretch joined = older;
    joined.insert(joined.end(), newest.begin(), newest.end());
    std::optional<FittedPath> path = FitPath(PointsOf(recent, joined, replay, newest.front()), newest.size(), false);
    if (!path) return std::nullopt;
    // On the path flown before the jump: it holds a move of the older stretch.
    const auto onTheOlder =
        std::count_if(path->onPath.begin(), path->onPath.end(), [&older](size_t i) { return i < older.size(); });
    if (onTheOlder < 2) return std::nullopt;
    drawnThrough = joined.size();
    return path;
  }
  return std::nullopt;
}

// The positions of all the stretches.
size_t PositionsIn(const std::vector<Stretch>& stretches) {
  size_t count = 0;
  for (const Stretch& stretch : stretches) count += stretch.size();
  return count;
}

// The path of the recent polls, its misfit counted over the positions of every stretch: those of
// stretches it was not drawn through as left out.
std::optional<FittedPath> PathOf(const flight::RecentPositions& recent, const std::vector<Stretch>& stretches,
                                 AfterAReplay replay) {
  size_t drawnThrough = 0;
  std::optional<FittedPath> path = JoinedPath(recent, stretches, replay, drawnThrough);
  if (!path) {
    path = FitPath(PointsOf(recent, stretches.front(), replay), 0, true);
    drawnThrough = stretches.front().size();
  }
  if (path) path->misfit += static_cast<double>(PositionsIn(stretches) - drawnThrough) * kOffThePathFt * kOffThePathFt;
  return path;
}

// Where a replay hid polls, the reading of them whose path the positions fit better.
std::optional<FittedPath> BetterFit(std::optional<FittedPath> a, std::optional<FittedPath> b) {
  if (!a) return b;
  if (!b) return a;
  return b->misfit < a->misfit ? b : a;
}

bool HidesPolls(const flight::RecentPositions& recent) {
  for (int i = 1; i < recent.Count; ++i)
    if (recent.Polls[i].HiddenBefore > 0) return true;
  return false;
}

// A course flown as the runway searches take it, true and magnetic, in whole degrees (due north
// 360), looking kLookAheadSeconds ahead.
approach::AircraftDirection AsTrack(const CourseAndSpeed& flown, Long magneticVariation) {
  Long trueDegrees = static_cast<Long>(std::nearbyint(flown.courseDegrees));
  if (trueDegrees == 0 || trueDegrees == 360) trueDegrees = 360;
  Long magneticDegrees = CheckedSub<Long>(trueDegrees, magneticVariation);
  if (magneticDegrees < 0) magneticDegrees = CheckedAdd<Long>(magneticDegrees, 360);
  approach::AircraftDirection track = approach::AircraftDirection::Track(Narrow<Integer>(trueDegrees), magneticDegrees);
  track.course = flown.courseDegrees;
  track.lookAheadFt = flown.feetPerSecond * kLookAheadSeconds;
  return track;
}

}  // namespace

void NoteRecentPosition(const SimSnapshot& now, flight::RecentPositions& recent) {
  if (IsTrue(now.ReplayActive)) {
    // Counted up to one more than the polls kept: a replay that long leaves nothing to go on from.
    recent.Hidden = std::min(recent.Hidden + 1, flight::kRecentPolls + 1);
    return;
  }
  if (recent.Count == flight::kRecentPolls) {
    std::rotate(recent.Polls.begin(), recent.Polls.begin() + 1, recent.Polls.end());
    --recent.Count;
  }
  recent.Polls[recent.Count++] = {now.Latitude, now.Longitude, now.TrueHeading, recent.Hidden};
  recent.Hidden = 0;
}

std::optional<CourseAndSpeed> CourseFlown(const flight::RecentPositions& recent) {
  const std::vector<Stretch> stretches = StretchesFlown(recent);
  if (stretches.empty()) return std::nullopt;
  std::optional<FittedPath> path = PathOf(recent, stretches, AfterAReplay::GoesOnFromWhereItBegan);
  if (HidesPolls(recent)) path = BetterFit(path, PathOf(recent, stretches, AfterAReplay::TimeRanOn));
  if (!path || !(path->feetPerPoll * path->pollsOn >= kShortestTrackFt)) return std::nullopt;
  const double nose = static_cast<double>(recent.Polls[recent.Count - 1].TrueHeading);
  if (DegreesApart(path->courseDegrees, nose) > kLargestCrabDegrees) return std::nullopt;
  return CourseAndSpeed{path->courseDegrees, path->feetPerPoll / kPollSeconds};
}

approach::AircraftDirection TrackFlown(const flight::RecentPositions& recent, Long magneticVariation) {
  const std::optional<CourseAndSpeed> flown = CourseFlown(recent);
  return flown ? AsTrack(*flown, magneticVariation) : approach::kNoDirection;
}

approach::AircraftDirection CourseOverTheLast(const flight::RecentPositions& recent, int polls,
                                              Long magneticVariation) {
  const int newest = recent.Count - 1;
  int first = newest - polls;
  for (int i = newest; i > std::max(first, 0); --i) {
    if (recent.Polls[i].HiddenBefore > 0) {
      first = i;  // the first poll after the replay
      break;
    }
  }
  if (first < 0 || first == newest) return approach::kNoDirection;
  const int flown = newest - first;
  const flight::RecentPosition& from = recent.Polls[first];
  const flight::RecentPosition& to = recent.Polls[newest];
  const GroundMove move = MoveBetween(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
  if (!(move.LengthFt() >= kShortestTrackFt && move.LengthFt() <= kFarthestFlownFt * flown))
    return approach::kNoDirection;
  return AsTrack({move.CourseDegrees(), move.LengthFt() / (flown * kPollSeconds)}, magneticVariation);
}

}  // namespace vantorra
