#pragma once
// Positions on the stand-in's earth: a sphere on which a minute of arc is a nautical mile, as
// the runway-data generator draws runways on it.
namespace vantorra::sim {

inline constexpr double kFeetPerNm = 6076.12;

struct GeoPoint {
  double latitudeDeg = 0;
  double longitudeDeg = 0;
};

// The point `nm` from `from` along the great circle that leaves it on `courseDeg` (true).
GeoPoint Travel(const GeoPoint& from, double courseDeg, double nm);

// Initial true course from a to b, 0 to 360; distance in nautical miles.
double CourseDeg(const GeoPoint& a, const GeoPoint& b);
double DistanceNm(const GeoPoint& a, const GeoPoint& b);

// Where a point lies against the great circle through `origin` on `courseDeg`: nautical miles
// along it from the origin (negative behind it) and across it (positive to the right).
struct LineOffset {
  double alongNm = 0;
  double acrossNm = 0;
};
LineOffset OffsetFromLine(const GeoPoint& origin, double courseDeg, const GeoPoint& point);

// a - b folded into -180 to 180; an angle into 0 to 360.
double AngleDifference(double a, double b);
double WrapDegrees(double degrees);

}  // namespace vantorra::sim
