// Which approach the stand-in's pilot makes of a placement: the runway and the legs.
#include <gtest/gtest.h>

#include <cmath>

#include "approach_plan.h"
#include "placement_support.h"

namespace vantorra::sim {
namespace {

using testing::Place;
using testing::Placement;
using testing::Runway;
using testing::Start;
using testing::StandInScenery;

TEST(ApproachPlan, FindsTheRunwayOfThePlacement) {
  const struct {
    const char* what;
    Placement placement;
    double turnHeadingDeg;  // turned after the program placed it
    const char* runway;     // "": no plan
    size_t legs;
  } cases[] = {
      {"straight in", {"LSZH", "28", Start::StraightIn, 3}, 0, "28", 1},
      {"straight in far out", {"KGRB", "06", Start::StraightIn, 12}, 0, "06", 1},
      {"straight in to a displaced threshold", {"LSZH", "14", Start::StraightIn, 5}, 0, "14", 1},
      {"straight in, the heading 8 degrees off", {"LSZH", "28", Start::StraightIn, 3}, 8, "28", 1},
      {"straight in, the heading 15 degrees off", {"LSZH", "28", Start::StraightIn, 3}, 15, "", 0},
      {"straight in, turned away", {"LSZH", "28", Start::StraightIn, 3}, 100, "", 0},
      {"intercept from the left", {"LSZH", "14", Start::Intercept, 12, 160.0 / 60, false, 2000, 160}, 0, "14", 2},
      {"intercept from the right", {"KGRB", "06", Start::Intercept, 6, 2, true, 2000, 120}, 0, "06", 2},
      {"downwind, left hand", {"KOSH", "27", Start::Downwind, 3, 1.125, false, 1000}, 0, "27", 3},
      {"downwind, right hand", {"KOSH", "27", Start::Downwind, 3, 2, true, 1000}, 0, "27", 3},
      {"base beside two parallel runways", {"KSEA", "16L", Start::Base, 6, 4, true, 2000, 140}, 0, "16L", 3},
      {"base of the middle parallel", {"KSEA", "16C", Start::Base, 6, 2, false, 2000, 140}, 0, "16C", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AircraftState s = Place(DefaultAircraft(), c.placement);
    s.trueHeadingDeg = WrapDegrees(s.trueHeadingDeg + c.turnHeadingDeg);
    const auto plan = PlanApproach(s, StandInScenery());
    if (*c.runway == '\0') {
      EXPECT_FALSE(plan);
      continue;
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->runway.icao, c.placement.icao);
    EXPECT_EQ(plan->runway.name, c.runway);
    EXPECT_EQ(plan->legs.size(), c.legs);
    EXPECT_NEAR(plan->holdHeightFt, s.altitudeFt - plan->runway.elevationFt, 1e-9);
    // The final ends at the aiming point on the runway's course.
    const Leg& final = plan->legs.back();
    EXPECT_NEAR(final.courseDeg, plan->runway.courseDeg, 1e-9);
    EXPECT_NEAR(DistanceNm(plan->runway.LandingThreshold(), final.end) * kFeetPerNm, AimingDistanceFt(plan->runway), 1e-6);
  }
}

TEST(ApproachPlan, NoPlanOnTheGroundOrAwayFromEveryRunway) {
  AircraftState parked = DefaultAircraft();  // at Zurich, on the ground
  EXPECT_FALSE(PlanApproach(parked, StandInScenery()));
  AircraftState overTheSea = Place(DefaultAircraft(), {"LSZH", "28"});
  overTheSea.latitudeDeg = 30;
  EXPECT_FALSE(PlanApproach(overTheSea, StandInScenery()));
}

// Left hand at KOSH 27: downwind south of the runway flying east, base north to the centre line
// 2 nm out (the threshold 45 degrees behind would give a final too short), final west.
TEST(ApproachPlan, TheCircuitOnTheSidePlaced) {
  const RunwayEnd& runway = Runway("KOSH", "27");
  const AircraftState s = Place(DefaultAircraft(), {"KOSH", "27", Start::Downwind, 3, 1.125, false, 1000, 90});
  const auto plan = PlanApproach(s, StandInScenery());
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->legs.size(), 3u);
  const Leg &downwind = plan->legs[0], &base = plan->legs[1], &final = plan->legs[2];
  EXPECT_NEAR(downwind.courseDeg, WrapDegrees(runway.courseDeg + 180), 1e-9);
  EXPECT_NEAR(base.courseDeg, WrapDegrees(runway.courseDeg + 90), 1e-9);
  const LineOffset turnToBase = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, downwind.end);
  EXPECT_NEAR(turnToBase.alongNm, -2, 0.001);
  EXPECT_NEAR(turnToBase.acrossNm, -1.125, 0.01);
  EXPECT_NEAR(base.lengthNm, std::abs(turnToBase.acrossNm), 0.01);
  EXPECT_NEAR(final.lengthNm, 2 + AimingDistanceFt(runway) / kFeetPerNm, 1e-9);
  // From the start: the rest of the downwind, the base and the final.
  const double startNm = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, {s.latitudeDeg, s.longitudeDeg}).alongNm;
  EXPECT_NEAR(MilesToAimingPoint(*plan, 0, {s.latitudeDeg, s.longitudeDeg}), startNm + 2 + base.lengthNm + final.lengthNm, 0.02);
}

TEST(ApproachPlan, AimingPoint) {
  RunwayEnd runway;
  runway.lengthFt = 10000;
  EXPECT_EQ(AimingDistanceFt(runway), 1000);
  runway.lengthFt = 2441;
  EXPECT_EQ(AimingDistanceFt(runway), 2441.0 / 4);
  runway.displacedFt = 441;
  EXPECT_EQ(AimingDistanceFt(runway), 500);
}

}  // namespace
}  // namespace vantorra::sim
