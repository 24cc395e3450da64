// The course the last build read at 500 ft, kept as it was to be measured beside the program's:
// a line, or a quadratic of steady turn where it fits the positions clearly better, through the
// positions of the last polls, one run of up to four left out, the curve read again over the part
// within 20 degrees of its newest course.
#include "older_path_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/geodesy.h"

namespace vantorra::testsupport {
namespace {

// Feet north and east of the newest position.
struct PathPoint {
  double northFt = 0;
  double eastFt = 0;
};

// Off the path by more than this, a position was not flown there: a slew of 20 degrees off the
// course at 42 ft a poll puts it 14 ft aside, while a wobble of a few feet stays within it.
constexpr double kOffThePathFt = 8;
// The most positions in a row left out of a path: three slews in a row and the poll flown after
// them.
constexpr int kMostLeftOutInARow = 4;
// A turn is read over the part of the path within this of the newest course: the curve of a
// steady turn is drawn closely enough over so short a part of it.
constexpr double kTurnReadOverDegrees = 20;
// A curve is drawn only where it brings the positions this much nearer the path than a line
// does (square feet, summed over the positions) and to a quarter of the line's: a wobble of a
// few feet is no turn.
constexpr double kCurveGainSqFt = 16;

constexpr double kStandingStillFt = 1;
constexpr double kFarthestFlownFt = 3000;
constexpr double kLargestCrabDegrees = 45;
constexpr double kShortestTrackFt = 10;

struct FittedPath {
  double courseDegrees = 0;  // true, at the newest position, 0 to 360
  double lengthFt = 0;       // from the oldest position on the path to the newest on it
  std::vector<size_t> onPath;  // the points on it, oldest first
};


// Positions are fitted in hundreds of feet: the sums of the fourth powers stay well conditioned.
constexpr double kUnitFt = 100;

// Along and across the chord from the oldest to the newest position of a path: x forward, y to
// the right, in kUnitFt.
struct Frame {
  double chordRadians = 0;
  std::vector<double> x, y;
};

Frame FrameOf(const std::vector<PathPoint>& points, const std::vector<size_t>& on) {
  const PathPoint& first = points[on.front()];
  const PathPoint& last = points[on.back()];
  Frame f;
  f.chordRadians = std::atan2(last.eastFt - first.eastFt, last.northFt - first.northFt);
  const double c = std::cos(f.chordRadians), s = std::sin(f.chordRadians);
  for (size_t i : on) {
    f.x.push_back((points[i].northFt * c + points[i].eastFt * s) / kUnitFt);
    f.y.push_back((-points[i].northFt * s + points[i].eastFt * c) / kUnitFt);
  }
  return f;
}

// y = a + b x (+ c x^2) by least squares; nullopt when the points cannot fix it.
using Poly = std::array<double, 3>;
std::optional<Poly> LeastSquares(const std::vector<double>& x, const std::vector<double>& y, int degree) {
  const int n = degree + 1;
  double m[3][4] = {};
  for (size_t k = 0; k < x.size(); ++k) {
    double powers[5] = {1, x[k], x[k] * x[k], x[k] * x[k] * x[k], x[k] * x[k] * x[k] * x[k]};
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) m[i][j] += powers[i + j];
      m[i][n] += y[k] * powers[i];
    }
  }
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    if (std::abs(m[pivot][col]) < 1e-12) return std::nullopt;
    for (int k = 0; k <= n; ++k) std::swap(m[col][k], m[pivot][k]);
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      for (int k = col; k <= n; ++k) m[r][k] -= f * m[col][k];
    }
  }
  Poly p{0, 0, 0};
  for (int i = 0; i < n; ++i) p[i] = m[i][n] / m[i][i];
  return p;
}

double At(const Poly& p, double x) { return p[0] + x * (p[1] + x * p[2]); }

struct Fit {
  std::vector<size_t> on;  // indices of the points on the path
  Frame frame;
  Poly poly{};
  double cost = std::numeric_limits<double>::infinity();
};

// The path of `degree` through the points but one run of up to kMostLeftOutInARow, none of the
// last `keepNewest` among them: the one whose points lie nearest it, each point left out costing
// as much as one kOffThePathFt away, and none of those on it further off than that.
std::optional<Fit> TrimmedFit(const std::vector<PathPoint>& points, size_t keepNewest, int degree) {
  const size_t n = points.size();
  std::optional<Fit> best;
  for (size_t run = 0; run <= static_cast<size_t>(kMostLeftOutInARow) && run + 2 <= n; ++run) {
    const size_t lastStart = run == 0 ? 0 : n - run;
    for (size_t start = 0; start <= lastStart; ++start) {
      if (run > 0 && start + run > n - keepNewest) break;
      Fit fit;
      for (size_t i = 0; i < n; ++i)
        if (i < start || i >= start + run) fit.on.push_back(i);
      const PathPoint& first = points[fit.on.front()];
      const PathPoint& last = points[fit.on.back()];
      if (first.northFt == last.northFt && first.eastFt == last.eastFt) continue;
      fit.frame = FrameOf(points, fit.on);
      const int usable = std::min<int>(degree, static_cast<int>(fit.on.size()) - 1);
      const auto poly = LeastSquares(fit.frame.x, fit.frame.y, usable);
      if (!poly) continue;
      fit.poly = *poly;
      double sum = 0, worst = 0;
      for (size_t k = 0; k < fit.on.size(); ++k) {
        const double off = (fit.frame.y[k] - At(fit.poly, fit.frame.x[k])) * kUnitFt;
        sum += off * off;
        worst = std::max(worst, std::abs(off));
      }
      if (worst > kOffThePathFt) continue;
      fit.cost = sum + static_cast<double>(run) * kOffThePathFt * kOffThePathFt;
      if (!best || fit.cost < best->cost) best = std::move(fit);
    }
  }
  return best;
}

// The slope of a curve at the newest position (x = 0), drawn again over the part of it that
// turns less than kTurnReadOverDegrees from there.
double SlopeOfCurve(const Fit& curve) {
  const double turnLimit = std::tan(kTurnReadOverDegrees * kPi / 180);
  std::vector<double> x, y;
  for (size_t k = 0; k < curve.frame.x.size(); ++k) {
    if (std::abs(2 * curve.poly[2] * curve.frame.x[k]) > turnLimit) continue;
    x.push_back(curve.frame.x[k]);
    y.push_back(curve.frame.y[k]);
  }
  if (x.size() >= 4)
    if (const auto nearer = LeastSquares(x, y, 2)) return (*nearer)[1];
  return curve.poly[1];
}


std::optional<FittedPath> FitPath(const std::vector<PathPoint>& points, size_t keepNewest) {
  // Where no one path holds the points, the path flown since: of the newest that one holds.
  std::optional<Fit> line, curve;
  size_t from = 0;
  for (; from + 2 <= points.size() && from + keepNewest <= points.size(); ++from) {
    const std::vector<PathPoint> newest(points.begin() + static_cast<std::ptrdiff_t>(from), points.end());
    line = TrimmedFit(newest, keepNewest, 1);
    curve = TrimmedFit(newest, keepNewest, 2);
    if (line || curve) break;
  }
  const bool turning =
      curve && (!line || line->cost - curve->cost > std::max(3 * curve->cost, kCurveGainSqFt));
  Fit* fit = turning ? &*curve : line ? &*line : nullptr;
  if (!fit) return std::nullopt;
  for (size_t& i : fit->on) i += from;

  const double slope = turning ? SlopeOfCurve(*fit) : fit->poly[1];
  FittedPath path;
  double course = (fit->frame.chordRadians + std::atan(slope)) * 180 / kPi;
  course = std::fmod(course, 360.0);
  path.courseDegrees = course < 0 ? course + 360 : course;
  const PathPoint& first = points[fit->on.front()];
  const PathPoint& last = points[fit->on.back()];
  path.lengthFt = std::hypot(last.northFt - first.northFt, last.eastFt - first.eastFt);
  path.onPath = fit->on;
  return path;
}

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

std::optional<double> LastRoundCourse(const flight::RecentPositions& recent) {
  const std::vector<Stretch> stretches = StretchesFlown(recent);
  if (stretches.empty()) return std::nullopt;
  const std::optional<FittedPath> path = PathFlown(recent, stretches);
  if (!path || !(path->lengthFt >= kShortestTrackFt)) return std::nullopt;
  const double nose = static_cast<double>(recent.Polls[recent.Count - 1].TrueHeading);
  if (DegreesApart(path->courseDegrees, nose) > kLargestCrabDegrees) return std::nullopt;
  return path->courseDegrees;
}

}  // namespace vantorra::testsupport
