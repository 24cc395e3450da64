/*
 * Tests every runway end for a surface that holds the point. Each runway appears as two ends, so
 * keeping the end whose course turns least from the heading picks the direction.
 */
#include "runway_under.h"

#include <cmath>

namespace vantorra::sim {

std::optional<RunwaySpot> RunwayUnder(const Scenery& scenery, const GeoPoint& where, double headingDeg) {
  std::optional<RunwaySpot> best;
  double bestTurn = 0;
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    const LineOffset o = OffsetFromLine(end.end, end.courseDeg, where);
    const double alongFt = o.alongNm * kFeetPerNm, acrossFt = o.acrossNm * kFeetPerNm;
    if (alongFt < 0 || alongFt > end.lengthFt || std::abs(acrossFt) > end.widthFt / 2) continue;
    const double turn = std::abs(AngleDifference(headingDeg, end.courseDeg));
    // On a tie the earlier end stays.
    if (best && turn >= bestTurn) continue;
    best = RunwaySpot{&end, alongFt - end.displacedFt, acrossFt};
    bestTurn = turn;
  }
  return best;
}

}  // namespace vantorra::sim
