#pragma once
// Where the program's approach set-up puts an aircraft, in the program's own terms, so that the
// stand-in can read a placement back: points of a runway's extended centre line interpolated in
// degrees from the runway data's threshold (the runway end) through its far end, n miles out in
// proportion to the runway's whole-foot length; and moves of so many metres along a bearing on a
// flat earth (110540 m to a degree of latitude, 111320 m times the cosine of the latitude to a
// degree of longitude, the latitude before the move). The runway data the generator writes of the
// scenery list gives the runway end in a ten-thousandth of a minute and the far end in a
// millionth of a degree, and the program reads them so.
#include "geodesy.h"
#include "scenery.h"

namespace vantorra::sim {

// A runway end's extended centre line as the program lays points on it, from the runway end and
// the far end the runway data gives.
class PlacedCentreLine {
 public:
  explicit PlacedCentreLine(const RunwayEnd& runway);

  const GeoPoint& End() const { return end_; }
  const GeoPoint& FarEnd() const { return farEnd_; }
  // The point `nm` before the runway end on the line from its far end through it.
  GeoPoint PointAt(double nm) const;
  // How far along the line a point lies, in the line's miles (negative beyond the runway end).
  double MilesOf(const GeoPoint& point) const;

 private:
  GeoPoint end_;
  GeoPoint farEnd_;
  double milesPerRunwayLength_ = 0;
  double eastMetresPerDegree_ = 0;
};

// Metres between two points near each other, on that flat earth.
double PlacedMetresBetween(const GeoPoint& a, const GeoPoint& b);

// The point a move of `metres` along `bearingDeg` ends at `to` from.
GeoPoint PlacedMoveStart(const GeoPoint& to, double metres, double bearingDeg);

// The metres of such a move from `from` to `to`: along the bearing, and across it (to its right).
struct MoveOffset {
  double alongM = 0;
  double acrossM = 0;
};
MoveOffset PlacedMoveOffset(const GeoPoint& from, const GeoPoint& to, double bearingDeg);

}  // namespace vantorra::sim
