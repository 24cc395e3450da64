#pragma once
// Great-circle distance and course on a spherical earth (spherical law of cosines). Positions are
// degrees, latitude north and longitude east positive. One nautical mile is one minute of arc.
namespace vantorra {

// Feet in a nautical mile, as the program's distances are converted.
inline constexpr double kFeetPerNm = 6076;

// The program's value of pi; every conversion between degrees and radians uses it.
inline constexpr double kPi = 3.14159265358979;

// Distance in nautical miles, 0 or more; exactly opposite points give about 10800.
double CalcDistance(double lat1, double lon1, double lat2, double lon2);

// Initial true course from point 1 to point 2 in degrees, 0 to 360: 360 for due north and for
// identical points, 180 for due south and from the north pole.
double CalcAngle(double lat1, double lon1, double lat2, double lon2);

// Nautical miles of point 2 off the line through point 1 along `heading` (magnetic, on a
// magnetic variation of `magneticVariation` degrees), signed. Its size is the distance off the
// line; its sign does not tell the side. It is negative exactly when the magnetic bearing from
// point 1 to point 2 (0 to 360, due north 360) exceeds the heading by more than 180 degrees:
// a point left of the line whose bearing lies across north from the heading (heading 10, point
// at 350) gives a negative distance, a point left of the line without that crossing (heading
// 350, point at 340) a positive one, as does every point right of the line. Callers take its
// absolute value.
double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double heading, double magneticVariation);

// A short move over the ground, a poll's or a few polls', in feet north and east. Read on the
// plane that touches the earth half-way along it, so that its course keeps its precision however
// short the move (the law of cosines of CalcAngle loses it under a few dozen feet). Its course is
// the great circle's at the move's midpoint: over a mile within 0.00001 degree of it up to 75
// degrees of latitude. From the great circle's course at the start (CalcAngle's) it differs by
// half the meridians' convergence along the move, over a mile at most tan(latitude) / 120 degrees
// (an east-west move): 0.01 at 50 degrees north or south, 0.023 at 70. Longitudes folded across 180.
struct GroundMove {
  double northFt = 0;
  double eastFt = 0;

  double LengthFt() const;
  // True course, 0 to 360 (due north 0); 0 for no move.
  double CourseDegrees() const;
  GroundMove& operator+=(const GroundMove& other) {
    northFt += other.northFt;
    eastFt += other.eastFt;
    return *this;
  }
};
GroundMove MoveBetween(double lat1, double lon1, double lat2, double lon2);

// Arc cosine in radians, 0 to pi, built from the arc tangent; 0 for x outside -1..1 (and NaN).
double ACos(double x);

}  // namespace vantorra
