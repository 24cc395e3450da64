#pragma once
// The path an aircraft has flown through its recent positions, and where it is going at the
// newest of them. The aircraft flies where its nose points, at a steady airspeed, in a steady
// wind: every move is the air's move along the nose plus the wind's. So a turn is read where
// the aircraft is at the newest position (the nose says how far it has turned), a roll-out as
// the straight flown since, and a crab that changes as the wind comes round in a turn as it
// changes. A wobble of a few feet is averaged out; a position well off the path the others lie
// on was not flown there (a slew, a step aside, the jump of a replay) and is left out.
#include <optional>
#include <vector>

namespace vantorra {

// One position of the path: feet north and east of the newest, the nose (true degrees) there,
// and the polls flown from it to the newest (standing still takes none).
struct PathPoint {
  double northFt = 0;
  double eastFt = 0;
  double noseDegrees = 0;
  double pollsBefore = 0;
};

// Off the path by more than this, a position was not flown there: a slew of 20 degrees off the
// course at 42 ft a poll puts it 14 ft aside, while a wobble of a few feet stays within it.
// Positions that scatter further than this about every path (a wobble past 8 ft a poll) give no
// path through them all: the newest that one path holds make it.
inline constexpr double kOffThePathFt = 8;
// The most positions in a row left out of a path: four slews in a row.
inline constexpr int kMostLeftOutInARow = 4;
// What drawing the positions before the slews on a path of their own costs, in square feet of
// misfit: as much as four positions left out, more than a wobble of a few feet at a slow final's
// few feet a poll gains by it.
inline constexpr double kMovedOnCost = kMostLeftOutInARow * kOffThePathFt * kOffThePathFt;

struct FittedPath {
  double courseDegrees = 0;    // true, 0 to 360: where the aircraft is going at the newest position
  double feetPerPoll = 0;      // its speed over the ground there
  double pollsOn = 0;          // the polls from the oldest position on the path to the newest
  std::vector<size_t> onPath;  // the points on it, oldest first
  // How ill the points fit it, in square feet: the squares of the distances off it of those on
  // it, each point left out or dropped as one kOffThePathFt off, and kMovedOnCost where the
  // older positions lie on a path moved aside.
  double misfit = 0;
};

// The path through `points` (oldest first, the newest last): through all of them but one run of up
// to kMostLeftOutInARow, none of the last `keepNewest` among them, each point left out costing as
// much as one kOffThePathFt off the path, and none of those on it further off than that. Where
// `slewsMoveOn`, the positions before the run may lie on the path moved aside as a whole (the
// slews moved the aircraft, which flew on from where they left it), at kMovedOnCost. Where no
// path holds the points so, the path through the newest points one does hold, the oldest
// dropped. None when fewer than two points lie on a path, or the path stands still.
std::optional<FittedPath> FitPath(const std::vector<PathPoint>& points, size_t keepNewest, bool slewsMoveOn);

}  // namespace vantorra
