/*
 * Repeats the program's flat-earth arithmetic step for step, so placements can be rebuilt to
 * within half a metre. Runway coordinates are first rounded to the precision of the runway data;
 * centre-line points are then extrapolated linearly in degrees. Differences in longitude measured
 * between two points go through remainder to stay within ±180 degrees.
 */
#include "placement_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kMetresPerDegreeNorth = 110540;
constexpr double kMetresPerDegreeEastAtTheEquator = 111320;
constexpr double kFeetPerMileOfTheRunwayData = 6076.11549;

double MetresPerDegreeEast(double latitudeDeg) {
  return std::cos(latitudeDeg * kRadiansPerDegree) * kMetresPerDegreeEastAtTheEquator;
}

// Degrees, whole minutes and ten-thousandths of a minute (a fraction that rounds up to a whole
// minute carries), read back as degrees.
double InTenThousandthsOfAMinute(double degrees) {
  // Rounding the magnitude makes both hemispheres round alike. Carry example: 10.99999999 gives
  // 59.9999994 minutes and fraction 10000, so the minute becomes 60, then 0 with whole 11, reading
  // back 11.0.
  const double magnitude = std::abs(degrees);
  double whole = std::trunc(magnitude);
  const double minutes = (magnitude - whole) * 60;
  double minute = std::trunc(minutes);
  double fraction = std::trunc((minutes - minute) * 10000 + 0.5);
  if (fraction >= 10000) {
    fraction -= 10000;
    ++minute;
  }
  if (minute >= 60) {
    minute -= 60;
    ++whole;
  }
  const double read = whole + (minute + fraction / 10000) / 60;
  return degrees < 0 ? -read : read;
}

double InMillionthsOfADegree(double degrees) {
  char text[64];
  // Rounds through the six-decimal text the program reads: 47.12345678 prints as "47.123457" and
  // reads back as 47.123457.
  std::snprintf(text, sizeof text, "%.6f", degrees);
  return std::strtod(text, nullptr);
}

}  // namespace

// eastMetresPerDegree_ is computed from end_, which works only because end_ is declared before it.
PlacedCentreLine::PlacedCentreLine(const RunwayEnd& runway)
    : end_{InTenThousandthsOfAMinute(runway.end.latitudeDeg), InTenThousandthsOfAMinute(runway.end.longitudeDeg)},
      farEnd_{InMillionthsOfADegree(runway.farEnd.latitudeDeg), InMillionthsOfADegree(runway.farEnd.longitudeDeg)},
      milesPerRunwayLength_(std::round(runway.lengthFt) / kFeetPerMileOfTheRunwayData),  // whole feet
      eastMetresPerDegree_(MetresPerDegreeEast(end_.latitudeDeg)) {}

GeoPoint PlacedCentreLine::PointAt(double nm) const {
  // k counts runway lengths. A 12152 ft runway is about 2 miles, so 4 nm gives k of about 2, a
  // point two end-to-far-end steps beyond the end.
  const double k = nm / milesPerRunwayLength_;
  return {end_.latitudeDeg + (end_.latitudeDeg - farEnd_.latitudeDeg) * k,
          end_.longitudeDeg + (end_.longitudeDeg - farEnd_.longitudeDeg) * k};
}

double PlacedCentreLine::MilesOf(const GeoPoint& point) const {
  // In metres about the runway end, where the line is straight.
  const double lineEast = (end_.longitudeDeg - farEnd_.longitudeDeg) * eastMetresPerDegree_;
  const double lineNorth = (end_.latitudeDeg - farEnd_.latitudeDeg) * kMetresPerDegreeNorth;
  const double pointEast = std::remainder(point.longitudeDeg - end_.longitudeDeg, 360.0) * eastMetresPerDegree_;
  const double pointNorth = (point.latitudeDeg - end_.latitudeDeg) * kMetresPerDegreeNorth;
  // Projects the point onto the line's direction over its squared length, giving runway lengths
  // out, positive on the side away from the far end.
  const double perLength = (pointEast * lineEast + pointNorth * lineNorth) / (lineEast * lineEast + lineNorth * lineNorth);
  return perLength * milesPerRunwayLength_;
}

double PlacedMetresBetween(const GeoPoint& a, const GeoPoint& b) {
  return std::hypot((b.latitudeDeg - a.latitudeDeg) * kMetresPerDegreeNorth,
                    std::remainder(b.longitudeDeg - a.longitudeDeg, 360.0) * MetresPerDegreeEast(a.latitudeDeg));
}

GeoPoint PlacedMoveStart(const GeoPoint& to, double metres, double bearingDeg) {
  const double rad = bearingDeg * kRadiansPerDegree;
  // Latitude comes first because the longitude step is scaled at the start's latitude, the one
  // before the move.
  const double latitude = to.latitudeDeg - std::cos(rad) * metres / kMetresPerDegreeNorth;
  return {latitude, to.longitudeDeg - std::sin(rad) * metres / MetresPerDegreeEast(latitude)};
}

MoveOffset PlacedMoveOffset(const GeoPoint& from, const GeoPoint& to, double bearingDeg) {
  const double east = std::remainder(to.longitudeDeg - from.longitudeDeg, 360.0) * MetresPerDegreeEast(from.latitudeDeg);
  const double north = (to.latitudeDeg - from.latitudeDeg) * kMetresPerDegreeNorth;
  const double rad = bearingDeg * kRadiansPerDegree;
  // Rotates east and north into the bearing's frame with across positive to the right; with
  // bearing 0, a point due east has across equal to its east metres.
  return {east * std::sin(rad) + north * std::cos(rad), east * std::cos(rad) - north * std::sin(rad)};
}

}  // namespace vantorra::sim
