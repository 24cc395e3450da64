#pragma once
// The path an aircraft has flown through its recent positions, and its course at the newest of
// them. The path is drawn through the positions as a line, or as a curve of steady turn where the
// positions bend clearly more than they scatter: a wobble of a few feet is averaged out, a turn
// is read where the aircraft is at the newest position, not where it was some polls before. A
// position well off the path the others lie on was not flown there (a slew, a step aside, the
// jump of a replay) and is left out.
#include <optional>
#include <vector>

namespace vantorra {

// Feet north and east of the newest position.
struct PathPoint {
  double northFt = 0;
  double eastFt = 0;
};

// Off the path by more than this, a position was not flown there: a slew of 20 degrees off the
// course at 42 ft a poll puts it 14 ft aside, while a wobble of a few feet stays within it.
inline constexpr double kOffThePathFt = 8;
// The most positions in a row left out of a path: three slews in a row and the poll flown after
// them.
inline constexpr int kMostLeftOutInARow = 4;
// A turn is read over the part of the path within this of the newest course: the curve of a
// steady turn is drawn closely enough over so short a part of it.
inline constexpr double kTurnReadOverDegrees = 20;
// A curve is drawn only where it brings the positions this much nearer the path than a line
// does (square feet, summed over the positions) and to a quarter of the line's: a wobble of a
// few feet is no turn.
inline constexpr double kCurveGainSqFt = 16;

struct FittedPath {
  double courseDegrees = 0;  // true, at the newest position, 0 to 360
  double lengthFt = 0;       // from the oldest position on the path to the newest on it
  std::vector<size_t> onPath;  // the points on it, oldest first
};

// The path through `points` (oldest first, the newest last at 0, 0), its direction that of
// flight from the oldest to the newest. The last `keepNewest` points must lie on it. None when
// fewer than two points lie on a path, or those that do coincide.
std::optional<FittedPath> FitPath(const std::vector<PathPoint>& points, size_t keepNewest);

}  // namespace vantorra
