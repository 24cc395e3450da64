// How far a turn carries the stand-in's aircraft: the pilot's reckoning against the flight model
// flying the same turn.
#include "turn_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy.h"
#include "model_flight.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The heading that holds `courseDeg` at `knots` in a wind from the south.
double HeadingFor(double courseDeg, double knots, double windFromSouthKt) {
  return courseDeg + std::asin(windFromSouthKt * std::sin(courseDeg * kRadiansPerDegree) / knots) / kRadiansPerDegree;
}

// The flight model turning from north onto `courseDeg` at `knots` in a wind from the south,
// asked for the heading that holds the new course, until it is within the roll-out angle of it:
// how far it went toward the new course's line and along it.
TurnReach Flown(double knots, double courseDeg, double windFromSouthKt) {
  AircraftState s = DefaultAircraft();
  s.onGround = false;
  s.altitudeFt = 3000;
  s.trueHeadingDeg = 0;
  s.indicatedAirspeedKt = knots;
  s.surfaceWindDirectionDeg = 180;
  s.surfaceWindSpeedKt = windFromSouthKt;
  // The line lies ahead across the north: the wind from the south blows toward it, and the
  // heading that holds the course is turned into the wind, to the south of it.
  const double course = courseDeg;
  const double heading = HeadingFor(course, knots, windFromSouthKt);
  const GeoPoint start{s.latitudeDeg, s.longitudeDeg};
  FlightControls c{.headingDeg = heading, .airspeedKt = knots};
  while (std::abs(AngleDifference(heading, s.trueHeadingDeg)) > kRollOutDeg) AdvanceFlight(s, 0.1, c);
  const LineOffset moved = OffsetFromLine(start, course, {s.latitudeDeg, s.longitudeDeg});
  return {-moved.acrossNm, moved.alongNm};
}

TEST(TurnReach, TheFlightModelRollsOutWhereThePilotReckons) {
  const struct {
    double knots, courseDeg, windFromSouthKt;
  } cases[] = {{90, 90, 0}, {160, 90, 0}, {90, 30, 0}, {160, 120, 0}, {90, 90, 15}, {140, 60, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.knots) + " kt, onto " + std::to_string(c.courseDeg) + ", wind " + std::to_string(c.windFromSouthKt));
    const double windTowardKt = c.windFromSouthKt * std::sin(c.courseDeg * kRadiansPerDegree);
    const TurnReach reckoned = ReachOfTurn(c.knots, HeadingFor(c.courseDeg, c.knots, c.windFromSouthKt), windTowardKt);
    const TurnReach flown = Flown(c.knots, c.courseDeg, c.windFromSouthKt);
    EXPECT_NEAR(reckoned.towardNm * kFeetPerNm, flown.towardNm * kFeetPerNm, 30);
    if (c.windFromSouthKt == 0) {
      EXPECT_NEAR(reckoned.alongNm * kFeetPerNm, flown.alongNm * kFeetPerNm, 60);
    }
  }
  EXPECT_EQ(ReachOfTurn(120, 0).towardNm, 0);
  EXPECT_GT(ReachOfTurn(160, 90).towardNm, 2.5 * ReachOfTurn(90, 90).towardNm);  // the radius grows as the square
}

}  // namespace
}  // namespace vantorra::sim
