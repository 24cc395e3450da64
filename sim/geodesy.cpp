/*
 * Spherical-earth navigation math in degrees and nautical miles. Angles are turned into radians
 * and worked on a unit sphere, and arc angles are scaled at 60 nautical miles per degree. Travel
 * finds a point from a course and a distance; CourseDeg and DistanceNm go the other way, from two
 * points. OffsetFromLine uses both to split a point's position into along-track and cross-track
 * parts. WrapDegrees and AngleDifference fold angles into 0..360 and -180..180.
 */
#include "geodesy.h"

#include <cmath>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// 60 nm per degree times 180/pi degrees per radian gives about 3437.75 nm per radian; a central
// angle times this is a distance.
constexpr double kNmPerRadian = 60 / kRadiansPerDegree;

double Radians(double degrees) { return degrees * kRadiansPerDegree; }
double Degrees(double radians) { return radians / kRadiansPerDegree; }

}  // namespace

double WrapDegrees(double degrees) {
  // fmod keeps the sign of the dividend, so -30 comes back as -30 and is lifted to 330, while 720
  // gives 0.
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// remainder rounds the quotient to nearest, so 350 - 10 = 340 folds to -20; halfway cases go to
// the even quotient, so 180 stays 180 and 540 gives -180.
double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

GeoPoint Travel(const GeoPoint& from, double courseDeg, double nm) {
  const double d = nm / kNmPerRadian;
  const double p1 = Radians(from.latitudeDeg);
  const double t = Radians(courseDeg);
  // Spherical law of cosines for the destination latitude, from the start latitude p1, the angular
  // distance d and the course t.
  const double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(t));
  const double dl = std::atan2(std::sin(t) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
  // remainder keeps the longitude in -180..180, so a path running east across 180 comes out with a
  // negative longitude.
  return {Degrees(p2), std::remainder(from.longitudeDeg + Degrees(dl), 360.0)};
}

double CourseDeg(const GeoPoint& a, const GeoPoint& b) {
  const double p1 = Radians(a.latitudeDeg), p2 = Radians(b.latitudeDeg);
  const double dl = Radians(b.longitudeDeg - a.longitudeDeg);
  // atan2 gives -180..180, which is wrapped into 0..360; due west comes out as -90 and becomes
  // 270, and two equal points give 0.
  return WrapDegrees(Degrees(std::atan2(std::sin(dl) * std::cos(p2),
                                        std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl))));
}

double DistanceNm(const GeoPoint& a, const GeoPoint& b) {
  const double p1 = Radians(a.latitudeDeg), p2 = Radians(b.latitudeDeg);
  const double sinLat = std::sin((p2 - p1) / 2), sinLon = std::sin(Radians(b.longitudeDeg - a.longitudeDeg) / 2);
  const double h = sinLat * sinLat + std::cos(p1) * std::cos(p2) * sinLon * sinLon;
  // Haversine: h is the squared sine of half the central angle; capping it at 1 keeps asin defined
  // when rounding pushes h just past 1 near antipodal points.
  return 2 * std::asin(std::sqrt(std::fmin(1.0, h))) * kNmPerRadian;
}

LineOffset OffsetFromLine(const GeoPoint& origin, double courseDeg, const GeoPoint& point) {
  const double d = DistanceNm(origin, point) / kNmPerRadian;
  // A point on the origin has no course from it, so it gets zero offsets.
  if (d == 0) return {};
  const double angle = Radians(CourseDeg(origin, point) - courseDeg);
  const double across = std::asin(std::sin(d) * std::sin(angle));
  // atan2 puts points more than 90 degrees off the course, which lie behind the origin, at a
  // negative along-track distance.
  const double along = std::atan2(std::sin(d) * std::cos(angle), std::cos(d));
  return {along * kNmPerRadian, across * kNmPerRadian};
}

}  // namespace vantorra::sim
