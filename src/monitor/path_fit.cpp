#include "monitor/path_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/geodesy.h"

namespace vantorra {
namespace {

// Each position is fitted as the newest less the moves flown since it, every move the wind's and
// the air's along the nose:
//   position = anchor - V * polls - airspeed * B - slowing * C
// V is the velocity over the ground at the newest position; B sums, over the moves since the
// position, how far the nose pointed from the newest nose; C the same for a steady change of
// airspeed. The older positions of a slewed path have an anchor of their own.
enum Unknown { kVelocityNorth, kVelocityEast, kAirspeed, kSlowing, kAnchorNorth, kAnchorEast, kOlderNorth, kOlderEast,
               kUnknowns };

// Where the nose barely turns the airspeed is known only with the wind along it: it is held to
// the speed over the ground (no wind) unless the turns say otherwise, and the slowing to none.
constexpr double kAirspeedPrior = 0.01;  // square feet of misfit per (foot a poll) of airspeed away from it
constexpr double kSlowingPrior = 1;
// Feet a poll gained or lost in a poll: 2.4 kt a second. The stand-in's pilot slows at 1.5.
constexpr double kMostSlowing = 1;

struct Vec {
  double north = 0, east = 0;
};
Vec Along(double degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

// The moves' sums for each point: the nose's turn (B) and the airspeed's change (C).
struct AirMoves {
  std::vector<Vec> turned, slowed;
};

AirMoves AirMovesOf(const std::vector<PathPoint>& points) {
  const size_t n = points.size();
  AirMoves m{std::vector<Vec>(n), std::vector<Vec>(n)};
  const Vec newest = Along(points.back().noseDegrees);
  for (size_t k = n - 1; k-- > 0;) {
    const PathPoint& from = points[k];
    const PathPoint& to = points[k + 1];
    const double polls = from.pollsBefore - to.pollsBefore;
    const double turn = std::remainder(to.noseDegrees - from.noseDegrees, 360.0);
    // Over a move of several polls (across a replay) the nose turns on at the rate it turned
    // before it until it points where it points after it (a roll-out the replay hid), or, where
    // that rate would not turn it so far, steadily across the move; taken in steps of a poll.
    double rate = turn / polls;
    if (polls > 1 && k > 0) {
      const PathPoint& before = points[k - 1];
      const double turning = std::remainder(from.noseDegrees - before.noseDegrees, 360.0) /
                             (before.pollsBefore - from.pollsBefore);
      if (turning * turn > 0 && std::abs(turning) > std::abs(rate)) rate = turning;
    }
    const auto noseAt = [&](double poll) {
      return from.noseDegrees + (std::abs(rate * poll) < std::abs(turn) ? rate * poll : turn);
    };
    const int steps = std::max(1, static_cast<int>(std::ceil(polls)));
    Vec turned = m.turned[k + 1], slowed = m.slowed[k + 1];
    for (int i = 0; i < steps; ++i) {
      const double f = (i + 0.5) / steps;
      const Vec nose = Along(noseAt(polls * f));
      const double when = -(from.pollsBefore - polls * f);
      turned = {turned.north + (nose.north - newest.north) * polls / steps,
                turned.east + (nose.east - newest.east) * polls / steps};
      slowed = {slowed.north + nose.north * when * polls / steps, slowed.east + nose.east * when * polls / steps};
    }
    m.turned[k] = turned;
    m.slowed[k] = slowed;
  }
  return m;
}

// Least squares over the unknowns by their normal equations.
class Normal {
 public:
  void Add(const std::array<double, kUnknowns>& row, double value) {
    for (int i = 0; i < kUnknowns; ++i) {
      if (row[i] == 0) continue;
      for (int j = 0; j < kUnknowns; ++j) m_[i][j] += row[i] * row[j];
      m_[i][kUnknowns] += row[i] * value;
    }
  }
  // The unknowns; none where the rows cannot fix them. Unknowns no row mentions (the older anchor
  // of a path not slewed) are 0.
  std::optional<std::array<double, kUnknowns>> Solve() {
    double a[kUnknowns][kUnknowns + 1];
    for (int r = 0; r < kUnknowns; ++r)
      for (int c = 0; c <= kUnknowns; ++c) a[r][c] = m_[r][c] + (r == c && m_[r][r] == 0 ? 1 : 0);
    for (int col = 0; col < kUnknowns; ++col) {
      int pivot = col;
      for (int r = col + 1; r < kUnknowns; ++r)
        if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
      if (std::abs(a[pivot][col]) < 1e-9) return std::nullopt;
      for (int k = 0; k <= kUnknowns; ++k) std::swap(a[col][k], a[pivot][k]);
      for (int r = 0; r < kUnknowns; ++r) {
        if (r == col) continue;
        const double f = a[r][col] / a[col][col];
        for (int k = col; k <= kUnknowns; ++k) a[r][k] -= f * a[col][k];
      }
    }
    std::array<double, kUnknowns> x{};
    for (int r = 0; r < kUnknowns; ++r) x[r] = a[r][kUnknowns] / a[r][r];
    return x;
  }

 private:
  double m_[kUnknowns][kUnknowns + 1] = {};
};

struct Fit {
  std::vector<size_t> on;
  std::array<double, kUnknowns> x{};
  double cost = std::numeric_limits<double>::infinity();
};

// The rows of one point's position, north and east, in the unknowns.
using Row = std::array<double, kUnknowns>;
struct PointRows {
  Row north{}, east{};
};

PointRows RowsOf(const PathPoint& point, const AirMoves& air, size_t i, bool onTheOlderAnchor) {
  PointRows rows;
  rows.north[kVelocityNorth] = rows.east[kVelocityEast] = -point.pollsBefore;
  rows.north[kAirspeed] = -air.turned[i].north;
  rows.east[kAirspeed] = -air.turned[i].east;
  rows.north[kSlowing] = -air.slowed[i].north;
  rows.east[kSlowing] = -air.slowed[i].east;
  rows.north[onTheOlderAnchor ? kOlderNorth : kAnchorNorth] = 1;
  rows.east[onTheOlderAnchor ? kOlderEast : kAnchorEast] = 1;
  return rows;
}

double Dot(const Row& row, const std::array<double, kUnknowns>& x) {
  double sum = 0;
  for (int u = 0; u < kUnknowns; ++u) sum += row[u] * x[u];
  return sum;
}

// An aircraft flies forwards through the air, faster than the wind blows, and changes its airspeed
// slowly: a path drawn otherwise reads a nose that swung without the aircraft turning, or a
// scatter of positions as a speed no aircraft flies.
bool Flyable(const std::array<double, kUnknowns>& x, const Vec& newestNose) {
  const double airspeed = x[kAirspeed];
  const double windNorth = x[kVelocityNorth] - airspeed * newestNose.north;
  const double windEast = x[kVelocityEast] - airspeed * newestNose.east;
  return airspeed > 0 && std::hypot(windNorth, windEast) < airspeed && std::abs(x[kSlowing]) <= kMostSlowing;
}

// The path through the points `on`, those before `older` on the older anchor (none: every point on
// the one anchor); none where a point lies further than kOffThePathFt off it, or the path could not
// be flown.
std::optional<Fit> PathThrough(const std::vector<PathPoint>& points, const AirMoves& air, std::vector<size_t> on,
                               size_t older, double groundSpeed) {
  Normal normal;
  for (size_t i : on) {
    const PointRows rows = RowsOf(points[i], air, i, i < older);
    normal.Add(rows.north, points[i].northFt);
    normal.Add(rows.east, points[i].eastFt);
  }
  Row prior{};
  prior[kAirspeed] = std::sqrt(kAirspeedPrior);
  normal.Add(prior, std::sqrt(kAirspeedPrior) * groundSpeed);
  prior = {};
  prior[kSlowing] = std::sqrt(kSlowingPrior);
  normal.Add(prior, 0);
  const auto x = normal.Solve();
  if (!x || !Flyable(*x, Along(points.back().noseDegrees))) return std::nullopt;
  Fit fit;
  fit.x = *x;
  fit.cost = 0;
  for (size_t i : on) {
    const PointRows rows = RowsOf(points[i], air, i, i < older);
    const double off = std::hypot(points[i].northFt - Dot(rows.north, fit.x), points[i].eastFt - Dot(rows.east, fit.x));
    if (off > kOffThePathFt) return std::nullopt;
    fit.cost += off * off;
  }
  fit.on = std::move(on);
  return fit;
}

// The path through the points from `from` on but one run of up to kMostLeftOutInARow, none of the
// last `keepNewest` among them, that they lie nearest; with `movedOn`, the points before the run
// on a path of their own moved aside (at least two before it, and two after it).
std::optional<Fit> TrimmedPath(const std::vector<PathPoint>& points, const AirMoves& air, size_t from,
                               size_t keepNewest, bool movedOn) {
  const size_t n = points.size();
  const PathPoint& first = points[from];
  const double groundSpeed = std::hypot(first.northFt, first.eastFt) / first.pollsBefore;
  std::optional<Fit> best;
  for (size_t run = 0; run <= static_cast<size_t>(kMostLeftOutInARow) && from + run + 2 <= n; ++run) {
    for (size_t start = from; start + run <= n; ++start) {
      if (run > 0 && start + run > n - keepNewest) break;
      if (movedOn ? !(start >= from + 2 && start + run + 2 <= n) : run == 0 && start > from) continue;
      std::vector<size_t> on;
      for (size_t i = from; i < n; ++i)
        if (i < start || i >= start + run) on.push_back(i);
      std::optional<Fit> fit = PathThrough(points, air, on, movedOn ? start : 0, groundSpeed);
      if (!fit) continue;
      fit->cost += static_cast<double>(run) * kOffThePathFt * kOffThePathFt + (movedOn ? kMovedOnCost : 0);
      if (!best || fit->cost < best->cost) best = std::move(fit);
    }
  }
  return best;
}

}  // namespace

std::optional<FittedPath> FitPath(const std::vector<PathPoint>& points, size_t keepNewest, bool slewsMoveOn) {
  if (points.size() < 2) return std::nullopt;
  const AirMoves air = AirMovesOf(points);
  std::optional<Fit> fit;
  size_t dropped = 0;
  for (size_t from = 0; !fit && from + 2 <= points.size() && from + keepNewest <= points.size(); ++from) {
    dropped = from;
    fit = TrimmedPath(points, air, from, keepNewest, false);
    if (!slewsMoveOn) continue;
    std::optional<Fit> movedOn = TrimmedPath(points, air, from, keepNewest, true);
    if (movedOn && (!fit || movedOn->cost < fit->cost)) fit = std::move(movedOn);
  }
  if (!fit) return std::nullopt;
  const double north = fit->x[kVelocityNorth], east = fit->x[kVelocityEast];
  if (north == 0 && east == 0) return std::nullopt;
  FittedPath path;
  const double course = std::atan2(east, north) * 180 / kPi;
  path.courseDegrees = course < 0 ? course + 360 : course;
  path.feetPerPoll = std::hypot(north, east);
  path.pollsOn = points[fit->on.front()].pollsBefore;
  path.onPath = fit->on;
  path.misfit = fit->cost + static_cast<double>(dropped) * kOffThePathFt * kOffThePathFt;
  return path;
}

}  // namespace vantorra
