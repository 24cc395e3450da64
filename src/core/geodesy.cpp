/*
 * Great-circle distance and course on a sphere, plus flat-plane short moves. CentralAngle feeds
 * both CalcDistance and CalcAngle. Its cosine is clamped before ACos, which is built from the arc
 * tangent. CrossTrackDistance combines distance and true course with a magnetic variation.
 * GroundMove and MoveBetween measure small moves in feet without the law of cosines. Every outer
 * function runs under a Trap.
 */
#include "core/geodesy.h"

#include <algorithm>
#include <cmath>

#include "core/trap.h"

namespace vantorra {

namespace {

// The course given for identical points and for a start at the north pole (360 degrees).
constexpr double kTwoPi = 6.28318530717958;
constexpr double kDegreesToRadians = kPi / 180;
constexpr double kRadiansToDegrees = 180 / kPi;

// Rounding can push the cosine of the central angle just past -1 or 1; taken as the limit, so
// nearly identical points give 0 and nearly opposite points give pi (not 0).
double ClampedACos(double x) {
  // NaN skips the clamp and reaches ACos, whose comparisons all fail, giving 0.
  if (std::isnan(x)) return ACos(x);
  return ACos(std::clamp(x, -1.0, 1.0));
}

// The central angle between two points given in radians, longitudes already negated.
double CentralAngle(double lat1, double lon1, double lat2, double lon2) {
  return ClampedACos(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2));
}

}  // namespace

double ACos(double x) {
  return Trap("ACos", [&] {
    // For negative x the arc tangent is negative; adding pi lands the angle in (pi/2, pi).
    if (x > 0 && x <= 1) return std::atan(std::sqrt(1 - x * x) / x);
    if (x >= -1 && x < 0) return std::atan(std::sqrt(1 - x * x) / x) + kPi;
    if (x == 0) return kPi / 2;
    return 0.0;
  });
}

double CalcDistance(double lat1, double lon1, double lat2, double lon2) {
  return Trap("CalcDistance", [&] {
    // Longitudes are negated so the formula works with west positive.
    const double d = CentralAngle(lat1 * kDegreesToRadians, -lon1 * kDegreesToRadians, lat2 * kDegreesToRadians,
                                  -lon2 * kDegreesToRadians);
    // Radians to degrees, then 60 nautical miles per degree.
    return d * kRadiansToDegrees * 60;
  });
}

double CalcAngle(double lat1, double lon1, double lat2, double lon2) {
  return Trap("CalcAngle", [&] {
    const bool southward = lat2 < lat1;
    const double phi1 = lat1 * kDegreesToRadians, phi2 = lat2 * kDegreesToRadians;
    const double lambda1 = -lon1 * kDegreesToRadians, lambda2 = -lon2 * kDegreesToRadians;
    const double d = CentralAngle(phi1, lambda1, phi2, lambda2);
    double course;
    if (d == 0 || phi1 == 90 * kDegreesToRadians) {
      course = kTwoPi;
    } else {
      // x is the cosine of the initial course.
      const double x = (std::sin(phi2) - std::cos(d) * std::sin(phi1)) / (std::cos(phi1) * std::sin(d));
      // With negated longitudes, a negative sine means point 2 lies east, so the course is on the
      // 0 to 180 side.
      course = std::sin(lambda2 - lambda1) < 0 ? ClampedACos(x) : kTwoPi - ClampedACos(x);
    }
    double degrees = course * kRadiansToDegrees;
    // From the north pole every way is south, so the 360 set above becomes 180.
    if ((degrees == 0 || degrees == 360) && southward) degrees = 180;
    return degrees;
  });
}

double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double heading, double magneticVariation) {
  const double distance = CalcDistance(lat1, lon1, lat2, lon2);
  // Bearing from true to magnetic, kept non-negative.
  double bearing = CalcAngle(lat1, lon1, lat2, lon2) - magneticVariation;
  if (bearing < 0) bearing += 360;
  double angle = bearing - heading;
  if (angle < -180) angle += 360;
  angle = std::fabs(angle);
  // Folds the angle so sin gives the distance off the line: a bearing of 190 on heading 10 gives
  // 180, then 0, a point on the line behind.
  if (angle > 90) angle = 180 - angle;
  return distance * std::sin(angle * kPi / 180);
}

double GroundMove::LengthFt() const { return std::hypot(northFt, eastFt); }

double GroundMove::CourseDegrees() const {
  // atan2(east, north) measures clockwise from north; west moves come out negative and gain 360.
  const double degrees = std::atan2(eastFt, northFt) * kRadiansToDegrees;
  return degrees < 0 ? degrees + 360 : degrees;
}

GroundMove MoveBetween(double lat1, double lon1, double lat2, double lon2) {
  // 60 nautical miles of 6076 feet: 364560 feet per degree of latitude.
  const double feetPerDegree = 60 * kFeetPerNm;
  const double midLatitude = (lat1 + lat2) / 2 * kDegreesToRadians;
  // remainder folds the longitude step across 180: from 179 to -179 gives -358, then 2. East
  // distance shrinks with the cosine of the mid latitude.
  return {(lat2 - lat1) * feetPerDegree, std::remainder(lon2 - lon1, 360.0) * feetPerDegree * std::cos(midLatitude)};
}

}  // namespace vantorra
