// The stand-in's flight model: a placed approach flown to a landing, the clock and the engines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model_flight.h"
#include "standin_pilot.h"

namespace vantorra::sim {
namespace {

constexpr double kFeetPerNm = 6076.12;

// Flat-earth distance for short legs: a degree of latitude is 60 nm, and a degree of longitude is
// 60 nm shrunk by the cosine of the start latitude. At 60 degrees north, 0.1 degree of longitude
// is 0.1 × 60 × 0.5 = 3 nm.
double NmBetween(double lat1, double lon1, double lat2, double lon2) {
  const double dLat = (lat2 - lat1) * 60;
  const double dLon = (lon2 - lon1) * 60 * std::cos(lat1 * std::numbers::pi / 180);
  return std::hypot(dLat, dLon);
}

// The flight model as the pilot without a runway flies it.
void Fly(AircraftState& s, double seconds) { AdvanceFlight(s, seconds, StandInPilot().Step(s)); }

// The height is above the field, so the altitude is 700 plus it. The aircraft is airborne, heading
// due west, with its indicated and ground speeds both set to `knots`.
AircraftState PlacedOnFinal(double heightFt, double knots) {
  AircraftState s = DefaultAircraft();
  s.groundElevationFt = 700;
  s.altitudeFt = 700 + heightFt;
  s.onGround = false;
  s.parkingBrake = false;
  s.trueHeadingDeg = 270;
  s.indicatedAirspeedKt = s.groundSpeedKt = knots;
  return s;
}

TEST(FlightModel, FliesAPlacedApproachToALandingAndStops) {
  // 955 ft above the field is a 3 degree path from 3 nm out.
  AircraftState s = PlacedOnFinal(955, 90);
  const double startLat = s.latitudeDeg, startLon = s.longitudeDeg;
  // -1 marks a time not yet seen; the loop runs only while stopTime stays negative, so it ends on
  // the first stopped step or after 1200 half-second steps.
  double touchdownTime = -1, touchdownNm = 0, lastAirborneVs = 0, stopTime = -1;
  for (double t = 0.5; t <= 600 && stopTime < 0; t += 0.5) {
    const bool wasAirborne = !s.onGround;
    // This is read before the step, so what is kept after contact is the sink rate of the last
    // step that began in the air.
    if (wasAirborne) lastAirborneVs = s.verticalSpeedFpm;
    Fly(s, 0.5);
    // Touchdown is the one step that starts airborne and ends on the ground.
    if (wasAirborne && s.onGround) {
      touchdownTime = t;
      touchdownNm = NmBetween(startLat, startLon, s.latitudeDeg, s.longitudeDeg);
    }
    if (s.onGround && s.groundSpeedKt == 0) stopTime = t;
  }
  ASSERT_GT(touchdownTime, 0) << "never touched down";
  // A 3 nm final on a 3 degree path starts 3 × 6076.12 × tan 3° ≈ 18228 × 0.0524 ≈ 955 ft up, so
  // touchdown should come near the start of the slope.
  EXPECT_NEAR(touchdownNm, 3.0, 0.3);
  EXPECT_GE(lastAirborneVs, -300) << "a flare, not a dive";
  EXPECT_GT(stopTime, touchdownTime);
  EXPECT_LT(stopTime - touchdownTime, 60);
  // Exact equality: once on the ground the altitude is the field elevation, 700.
  EXPECT_EQ(s.altitudeFt, 700);
  EXPECT_EQ(s.trueHeadingDeg, 270);
  EXPECT_NEAR(s.pitchDeg, 0, 0.5);
  EXPECT_NEAR(s.latitudeDeg, startLat, 1e-9);  // flown due west
}

TEST(FlightModel, DescentFollowsTheGlidePath) {
  AircraftState s = PlacedOnFinal(2000, 120);
  // Thirty seconds at about 640 ft a minute loses roughly 320 of the 2000 ft, so the aircraft is
  // still airborne when this is checked.
  for (int i = 0; i < 60; ++i) Fly(s, 0.5);
  // 120 kt on a 3 degree path: about 637 ft a minute.
  EXPECT_NEAR(s.verticalSpeedFpm, -120 * kFeetPerNm / 60 * std::tan(3 * std::numbers::pi / 180), 1);
  EXPECT_LT(s.pitchDeg, 0);
  EXPECT_FALSE(s.onGround);
}

TEST(FlightModel, ParkedAircraftStaysPut) {
  AircraftState s = DefaultAircraft();
  const AircraftState before = s;
  // Ten seconds of stepping must leave the position exactly unchanged, not merely close.
  for (int i = 0; i < 20; ++i) Fly(s, 0.5);
  EXPECT_EQ(s.latitudeDeg, before.latitudeDeg);
  EXPECT_EQ(s.longitudeDeg, before.longitudeDeg);
  EXPECT_TRUE(s.onGround);
  EXPECT_EQ(s.groundSpeedKt, 0);
}

TEST(FlightModel, ClockRunsAtTheSimulationRateIntoTheNextDay) {
  AircraftState s;
  s.zuluSeconds = 86400 - 10;
  s.dayOfYear = 365;
  s.simulationRate = 2;
  // Ten real seconds at rate 2 are 20 simulated ones: 86390 + 20 = 86410, which wraps to 10, and
  // day 365 wraps to day 1.
  AdvanceClock(s, 10);
  EXPECT_DOUBLE_EQ(s.zuluSeconds, 10);
  EXPECT_EQ(s.dayOfYear, 1);
}

TEST(FlightModel, EnginesFollowThrottleFailureAndCount) {
  AircraftState s = DefaultAircraft();
  s.engineCount = 2;
  s.engines[0] = {.combustion = true, .n1Percent = 20, .throttle = 1};
  s.engines[1] = {.combustion = true, .n1Percent = 60, .failed = true};
  s.engines[2] = {.combustion = true, .n1Percent = 50};  // beyond the engine count
  // In ten seconds the full-throttle engine must spool from 20 to 100 percent N1, the failed one
  // must stop, and the one past engineCount is shut down even though it was set running.
  for (int i = 0; i < 20; ++i) Fly(s, 0.5);
  EXPECT_EQ(s.engines[0].n1Percent, 100);
  EXPECT_FALSE(s.engines[1].combustion);
  EXPECT_EQ(s.engines[1].n1Percent, 0);
  EXPECT_FALSE(s.engines[2].combustion);
}

TEST(FlightModel, GearTravelsOverFiveSeconds) {
  AircraftState s = PlacedOnFinal(3000, 100);
  s.gearDown = false;
  Fly(s, 2.5);
  // Gear travels a fifth of its way each second: 2.5 s takes it from 1 to 0.5.
  EXPECT_NEAR(s.leftGearExtension, 0.5, 1e-9);
  Fly(s, 5);
  // Five more seconds would pass 0; the extension stops there.
  EXPECT_EQ(s.leftGearExtension, 0);
}

// What the pilot asks of the aircraft, held for a while.
void Hold(AircraftState& s, const FlightControls& c, double seconds) {
  // The step count is how many 0.1 s increments of t, as summed in floating point, stay below
  // `seconds`.
  for (double t = 0; t < seconds; t += 0.1) AdvanceFlight(s, 0.1, c);
}

double TrackDeg(const AircraftState& before, const AircraftState& after) {
  const double north = after.latitudeDeg - before.latitudeDeg;
  const double east = (after.longitudeDeg - before.longitudeDeg) * std::cos(before.latitudeDeg * std::numbers::pi / 180);
  // atan2(east, north) gives a compass bearing. For a westward move, east is negative and north is
  // 0, so the bearing is -90, and the +360 and fmod make it 270.
  return std::fmod(std::atan2(east, north) * 180 / std::numbers::pi + 360, 360);
}

TEST(FlightModel, TheWindCarriesTheAircraft) {
  AircraftState s = PlacedOnFinal(3000, 100);
  s.surfaceWindDirectionDeg = 0;  // from the north, across the heading of 270
  s.surfaceWindSpeedKt = 20;
  const AircraftState before = s;
  Hold(s, {.headingDeg = 270, .airspeedKt = 100}, 60);
  // A 20 kt north wind across a 100 kt westward heading gives a ground speed of sqrt(100² + 20²) ≈
  // 101.98 kt.
  EXPECT_NEAR(s.groundSpeedKt, std::hypot(100, 20), 0.01);
  // The track is pushed south of west by atan(20/100) ≈ 11.31 degrees, to about 258.69, while the
  // heading stays at 270.
  EXPECT_NEAR(TrackDeg(before, s), 270 - std::atan2(20, 100) * 180 / std::numbers::pi, 0.1);
  EXPECT_EQ(s.trueHeadingDeg, 270);
}

TEST(FlightModel, TurnsBankedAndSlipsWithTheRudder) {
  AircraftState s = PlacedOnFinal(3000, 100);
  // From 270 to 300 is a right turn, so the bank must be positive after 3 s.
  Hold(s, {.headingDeg = 300, .airspeedKt = 100}, 3);
  EXPECT_GT(s.bankDeg, 10) << "a right turn banks right";
  Hold(s, {.headingDeg = 300, .airspeedKt = 100}, 30);
  EXPECT_NEAR(s.trueHeadingDeg, 300, 0.01);
  EXPECT_NEAR(s.bankDeg, 0, 0.01);
  // The nose turned 10 degrees left with the air track kept: a slip, wings level.
  const AircraftState before = s;
  Hold(s, {.headingDeg = 290, .sideslipDeg = 10, .airspeedKt = 100}, 5);
  EXPECT_NEAR(s.trueHeadingDeg, 290, 0.01);
  EXPECT_NEAR(s.bankDeg, 0, 0.01);
  // The track is the heading plus the sideslip: 290 + 10 = 300, the track held before the slip.
  EXPECT_NEAR(TrackDeg(before, s), 300, 0.1);
}

TEST(FlightModel, TheTouchdownSinkRateShowsWhileTheGearSettles) {
  AircraftState s = PlacedOnFinal(5, 60);
  s.verticalSpeedFpm = -200;
  s.flapsDeg = 30;
  const FlightControls flare{.headingDeg = 270, .verticalSpeedFpm = -200, .airspeedKt = 60, .flapsDeg = 30};
  while (!s.onGround) AdvanceFlight(s, 0.1, flare);
  // Contact does not zero the vertical speed at once; it reads -200 for a while, then drops to 0
  // between 0.8 and 1.1 s on the ground.
  EXPECT_EQ(s.verticalSpeedFpm, -200);
  Hold(s, flare, 0.8);
  EXPECT_EQ(s.verticalSpeedFpm, -200);
  Hold(s, flare, 0.3);
  EXPECT_EQ(s.verticalSpeedFpm, 0);
  EXPECT_EQ(s.altitudeFt, s.groundElevationFt);
  // Rolling: slowly without the brakes, four knots a second with them; flaps at three degrees a second.
  const double rolling = s.groundSpeedKt;
  Hold(s, {.headingDeg = 270, .flapsDeg = 0}, 2);
  // Without brakes the roll slows 1 kt a second, so 2 kt in 2 s; the flaps go from 30 to 24 at 3
  // degrees a second.
  EXPECT_NEAR(s.groundSpeedKt, rolling - 2, 0.01);
  EXPECT_NEAR(s.flapsDeg, 24, 0.01);
  EXPECT_FALSE(s.brakesApplied);
  Hold(s, {.headingDeg = 270, .brakes = true}, 2);
  // With the brakes, 2 s at 4 kt a second take 8 kt more, 10 kt in all since `rolling`.
  EXPECT_NEAR(s.groundSpeedKt, rolling - 10, 0.01);
  EXPECT_TRUE(s.brakesApplied);
}

// On the ground the airspeed is the speed through the air along the nose: the ground speed and
// the headwind, never below nothing.
TEST(FlightModel, OnTheGroundTheAirspeedIsTheGroundSpeedAndTheHeadwind) {
  // The airspeed is the ground speed plus the wind along the nose, floored at 0. With a heading of
  // 270, wind from 210 is 60 degrees off, cos 60 = 0.5, so 40 + 10 = 50; a 25 kt tailwind at 10 kt
  // gives -15, which is floored to 0.
  const struct {
    const char* wind;
    double fromDeg, knots, groundSpeedKt, airspeedKt;
  } cases[] = {
      {"calm", 0, 0, 40, 40},
      {"16 kt headwind", 270, 16, 40, 56},
      {"25 kt tailwind", 90, 25, 40, 15},
      {"20 kt crosswind from the right", 0, 20, 40, 40},
      {"20 kt from 60 degrees left", 210, 20, 40, 50},
      {"a tailwind stronger than the roll", 90, 25, 10, 0},
      {"standing in a 12 kt headwind", 270, 12, 0, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wind);
    AircraftState s = DefaultAircraft();
    s.parkingBrake = false;
    s.trueHeadingDeg = 270;
    s.surfaceWindDirectionDeg = c.fromDeg;
    s.surfaceWindSpeedKt = c.knots;
    // The extra 0.1 kt is what one 0.1 s unbraked step removes at 1 kt a second; in the standing
    // case 0.1 becomes 0.
    s.groundSpeedKt = c.groundSpeedKt + 0.1;  // less the step's slowing
    AdvanceFlight(s, 0.1, {.headingDeg = 270});
    EXPECT_NEAR(s.groundSpeedKt, c.groundSpeedKt, 1e-9);
    EXPECT_NEAR(s.indicatedAirspeedKt, c.airspeedKt, 1e-9);
  }
}

// The airspeed goes on through the touchdown as it was in the air, whatever the wind, crabbed
// or in a slip; the wheels take the sideways motion.
TEST(FlightModel, TheAirspeedRunsOnThroughTheTouchdown) {
  const struct {
    const char* how;
    double windFromDeg, windKt, sideslipDeg;
  } cases[] = {
      {"calm", 0, 0, 0},
      {"16 kt headwind", 270, 16, 0},
      {"25 kt tailwind", 90, 25, 0},
      {"15 kt crosswind from the right, crabbed", 0, 15, 0},
      {"15 kt crosswind from the right, in a slip", 0, 15, 14},
      {"20 kt quartering tailwind from the left, in a slip", 135, 20, -12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    AircraftState s = PlacedOnFinal(5, 60);
    s.surfaceWindDirectionDeg = c.windFromDeg;
    s.surfaceWindSpeedKt = c.windKt;
    s.sideslipDeg = c.sideslipDeg;
    // The nose is turned against the slip so that heading plus sideslip keeps the air track at
    // 270.
    s.trueHeadingDeg = 270 - c.sideslipDeg;
    const FlightControls touchdown{.headingDeg = 270 - c.sideslipDeg, .sideslipDeg = c.sideslipDeg,
                                   .verticalSpeedFpm = -200, .airspeedKt = 60};
    const FlightModelSettings model;
    double airborne = s.indicatedAirspeedKt;
    while (!s.onGround) {
      // This is read before each step, so after the loop it holds the airspeed of the step that
      // touched down.
      airborne = s.indicatedAirspeedKt;
      AdvanceFlight(s, 0.1, touchdown);
    }
    EXPECT_NEAR(s.indicatedAirspeedKt, airborne, 1e-9) << "the touchdown step";
    AdvanceFlight(s, 0.1, touchdown);
    // Each step on the ground takes rollingKtPerS × 0.1 from the airspeed.
    EXPECT_NEAR(s.indicatedAirspeedKt, airborne - model.rollingKtPerS * 0.1, 0.05) << "the first step on the ground";
    AdvanceFlight(s, 0.1, touchdown);
    EXPECT_NEAR(s.indicatedAirspeedKt, airborne - model.rollingKtPerS * 0.2, 0.1);
  }
}

TEST(FlightModel, ArmedSpeedBrakesDeployAtTouchdown) {
  AircraftState s = PlacedOnFinal(50, 140);
  s.spoilersArmed = true;
  const FlightControls sink{.headingDeg = 270, .verticalSpeedFpm = -300, .airspeedKt = 140};
  Hold(s, sink, 1);
  // Armed spoilers stay stowed while airborne, even during a 300 ft a minute descent.
  EXPECT_EQ(s.spoilerLever, 0);
  while (!s.onGround) AdvanceFlight(s, 0.1, sink);
  // The lever moves on the first step after the touchdown step, not on the touchdown step itself.
  AdvanceFlight(s, 0.1, sink);
  EXPECT_EQ(s.spoilerLever, 1);
  EXPECT_EQ(s.leftSpoiler, 1);
}

}  // namespace
}  // namespace vantorra::sim
