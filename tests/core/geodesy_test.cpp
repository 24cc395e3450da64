#include <gtest/gtest.h>

#include <cmath>

#include "core/geodesy.h"

using namespace vantorra;

TEST(CalcDistance, IsMinutesOfArc) {
  struct Case {
    double lat1, lon1, lat2, lon2, nm, tolerance;
  };
  const Case cases[] = {
      {10, 20, 10, 20, 0, 0},
      {0, 0, 1, 0, 60, 1e-6},
      {45, -93, 46, -93, 60, 1e-6},
      {0, 0, 0, 180, 10800, 1e-3},      // exactly opposite: not 0
      {30, 40, -30, -140, 10800, 1e-3},
      {90, 0, -90, 0, 10800, 1e-3},
      {0, 0, 0, 90, 5400, 1e-6},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CalcDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.nm, c.tolerance)
        << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
}

TEST(CalcDistance, NearlyIdenticalPointsGiveZeroNotNaN) {
  const double d = CalcDistance(51.4775, -0.4614, 51.4775, -0.4614000000001);
  EXPECT_GE(d, 0);
  EXPECT_LT(d, 1e-6);
}

TEST(CalcAngle, GivesTheInitialCourse) {
  struct Case {
    double lat1, lon1, lat2, lon2, course, tolerance;
  };
  const Case cases[] = {
      {10, 20, 10, 20, 360, 0},           // identical points
      {0, 0, 0, 1, 90, 1e-9},              // due east on the equator
      {0, 0, 0, -1, 270, 1e-9},            // due west
      {47.1, 8.3, 47.1, 8.3, 360, 0},
      {90, 0, 10, 45, 180, 0},             // from the north pole
      {90, 0, -80, -120, 180, 0},
      {51, -1, 50, -1, 180, 0},            // due south
      {-33.9, 151.2, -34.9, 151.2, 180, 0},
      {45, 7, 45, 8, 89.6464, 1e-3},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CalcAngle(c.lat1, c.lon1, c.lat2, c.lon2), c.course, c.tolerance)
        << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
}

TEST(CalcAngle, DueNorthIsNeverZero) {
  for (double lon : {-120.0, -0.5, 0.0, 8.55, 179.0}) {
    const double course = CalcAngle(10, lon, 11, lon);
    EXPECT_GT(course, 359.999) << lon;
    EXPECT_LE(course, 360) << lon;
  }
}

// A short move keeps its course where CalcAngle's law of cosines has too few digits left, and
// its length agrees with CalcDistance over a mile; the date line folds.
TEST(MoveBetween, KeepsTheCourseOfAShortMove) {
  struct Case {
    double lat1, lon1, lat2, lon2, northFt, eastFt, course;
  };
  const double degree = 60 * kFeetPerNm;
  const double cos47 = std::cos(47 * kPi / 180);
  const Case cases[] = {
      {47, 8, 47 + 10 / degree, 8, 10, 0, 0},
      {47, 8, 47, 8 + 10 / degree / cos47, 0, 10, 90},
      {47, 8, 47 - 6 / degree, 8 - 8 / degree / cos47, -6, -8, 233.130102},
      {0, 179.99999, 0, -179.99999, 0, 0.00002 * degree, 90},  // east across the date line
      {0, -179.99999, 0, 179.99999, 0, -0.00002 * degree, 270},
      {47, 8, 47, 8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GroundMove move = MoveBetween(c.lat1, c.lon1, c.lat2, c.lon2);
    EXPECT_NEAR(move.northFt, c.northFt, 1e-5) << c.lat1 << "," << c.lon1;
    EXPECT_NEAR(move.eastFt, c.eastFt, 1e-5) << c.lat1 << "," << c.lon1;
    EXPECT_NEAR(move.CourseDegrees(), c.course, 1e-5) << c.lat1 << "," << c.lon1;
  }
  EXPECT_NEAR(MoveBetween(47, 8, 47.01, 8.01).LengthFt(), CalcDistance(47, 8, 47.01, 8.01) * kFeetPerNm, 0.05);
}

TEST(CrossTrackDistance, IsTheDistanceOffTheLineAlongTheMagneticHeading) {
  // One nautical mile east of a point, seen along a northerly heading: a mile off the line.
  const double mileEast = -88.0 + 1 / (60 * std::cos(44.0 * kPi / 180));
  EXPECT_NEAR(CrossTrackDistance(44.0, -88.0, 44.0, mileEast, 0, 0), 1.0, 0.01);
  EXPECT_NEAR(CrossTrackDistance(44.0, -88.0, 44.0 + 1 / 60.0, -88.0, 0, 0), 0.0, 0.001);
  EXPECT_NEAR(CrossTrackDistance(44.0, -88.0, 44.0 + 1 / 60.0, -88.0, 180, 0), 0.0, 0.001);
  // A variation of 90 turns the point east into one dead ahead on a magnetic heading of 360.
  EXPECT_NEAR(CrossTrackDistance(44.0, -88.0, 44.0, mileEast, 360, 90), 0.0, 0.001);
}

// The sign does not tell the side: only a bearing more than 180 degrees above the heading gives a
// negative distance.
TEST(CrossTrackDistance, IsNegativeOnlyForABearingMoreThan180AboveTheHeading) {
  struct Case {
    double heading, bearing, expected;  // a point 1 nm from (44 N, 88 W) at `bearing`
  };
  const Case cases[] = {
      {10, 350, -0.342},  // 20 degrees left, across north
      {0, 270, -1},       // abeam left
      {0, 200, -0.342},   // behind, left
      {350, 340, 0.174},  // 10 degrees left, not across north
      {90, 10, 0.985},    // 80 degrees left
      {90, 0, -1},        // abeam left, due north: the bearing reads 360
      {350, 10, 0.342},   // 20 degrees right, across north
      {0, 90, 1},         // abeam right
  };
  for (const Case& c : cases) {
    const double radians = c.bearing * kPi / 180;
    const double latitude = 44.0 + std::cos(radians) / 60;
    const double longitude = -88.0 + std::sin(radians) / (60 * std::cos(44.0 * kPi / 180));
    EXPECT_NEAR(CrossTrackDistance(44.0, -88.0, latitude, longitude, c.heading, 0), c.expected, 0.01)
        << c.heading << " / " << c.bearing;
  }
}

TEST(ACos, FollowsItsBranchesAndGivesZeroOutsideTheRange) {
  const std::pair<double, double> cases[] = {
      {1, 0}, {0, kPi / 2}, {-1, kPi}, {0.5, 1.0471975511966}, {-0.5, 2.0943951023932},
      {1.0000001, 0}, {-1.0000001, 0}, {std::nan(""), 0},
  };
  for (auto [x, radians] : cases) EXPECT_NEAR(ACos(x), radians, 1e-12) << x;
}
