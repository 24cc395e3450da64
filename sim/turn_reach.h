#pragma once
// How far a turn onto a new course carries the stand-in's aircraft, as its pilot flies it: the new
// heading asked for at once, the flight model banking in at its roll rate, to the bank it gives a
// heading still to turn (at most its steepest), and out again as the heading comes round
// (model_flight.h). The pilot starts a turn onto a leg this far from the leg's line, so that it
// rolls out on it; the plan leaves room for the turns.
#include "model_flight.h"

namespace vantorra::sim {

struct TurnReach {
  double towardNm = 0;  // across the new course's line, toward it
  double alongNm = 0;   // along the new course, as in still air
};

// A turn of `turnDeg` (0 to 180) at `knots` through the air, until the heading is within
// kRollOutDeg of the one that holds the new course; a wind blowing `windTowardKt` toward the line
// (negative: away from it) carries the aircraft with it. The work grows with the speed: a speed
// no aircraft flies at (millions of knots) takes minutes.
TurnReach ReachOfTurn(double knots, double turnDeg, double windTowardKt = 0, const FlightModelSettings& model = {});

inline constexpr double kRollOutDeg = 2;

}  // namespace vantorra::sim
