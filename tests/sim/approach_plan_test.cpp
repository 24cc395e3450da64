// Which approach the stand-in's pilot makes of a placement: the runway, the kind and the legs,
// fitted to the aircraft.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft_figures.h"
#include "approach_plan.h"
#include "placement_support.h"

namespace vantorra::sim {
namespace {

using testing::kStandInFiles;
using testing::Place;
using testing::Placement;
using testing::Runway;
using testing::Start;
using testing::StandInScenery;

const AircraftFigures kTrainer;
const AircraftFigures& Boeing() {
  static const AircraftFigures figures = FiguresOfStandInAircraft(kStandInFiles, "b737_800");
  return figures;
}

// Where a point lies against the final: miles out before the landing threshold, and to the right.
LineOffset FromFinal(const RunwayEnd& runway, const GeoPoint& point) {
  const LineOffset o = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, point);
  return {-o.alongNm, o.acrossNm};
}

TEST(ApproachPlan, FindsTheRunwayAndKindOfThePlacement) {
  const struct {
    const char* what;
    Placement placement;
    double turnHeadingDeg;  // turned after the program placed it
    const char* runway;     // "": no plan
    PlacedAs kind;
  } cases[] = {
      {"straight in", {"LSZH", "28", Start::StraightIn, 3}, 0, "28", PlacedAs::StraightIn},
      {"straight in far out", {"KGRB", "06", Start::StraightIn, 12}, 0, "06", PlacedAs::StraightIn},
      {"straight in to a displaced threshold", {"LSZH", "14", Start::StraightIn, 5}, 0, "14", PlacedAs::StraightIn},
      {"straight in, the heading a degree off", {"LSZH", "28", Start::StraightIn, 3}, 1, "", {}},
      {"straight in, turned away", {"LSZH", "28", Start::StraightIn, 3}, 100, "", {}},
      {"intercept from the left", {"LSZH", "14", Start::Intercept, 12, 160.0 / 60, false, 2000, 160}, 0, "14", PlacedAs::Intercept},
      {"intercept from the right", {"KGRB", "06", Start::Intercept, 6, 2, true, 2000, 120}, 0, "06", PlacedAs::Intercept},
      {"intercept, the heading a degree off", {"KGRB", "06", Start::Intercept, 6, 2, true, 2000, 120}, 1, "", {}},
      {"downwind, left hand", {"KOSH", "27", Start::Downwind, 3, 1.125, false, 1000}, 0, "27", PlacedAs::Downwind},
      {"downwind, right hand", {"KOSH", "27", Start::Downwind, 3, 2, true, 1000}, 0, "27", PlacedAs::Downwind},
      {"downwind, not a whole mile out", {"KOSH", "27", Start::Downwind, 3, 1.5, true, 1000}, 0, "", {}},
      {"base beside two parallel runways", {"KSEA", "16L", Start::Base, 6, 4, true, 2000, 140}, 0, "16L", PlacedAs::Base},
      {"base of the middle parallel", {"KSEA", "16C", Start::Base, 6, 2, false, 2000, 140}, 0, "16C", PlacedAs::Base},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AircraftState s = Place(DefaultAircraft(), c.placement);
    s.trueHeadingDeg = WrapDegrees(s.trueHeadingDeg + c.turnHeadingDeg);
    const auto plan = PlanApproach(s, StandInScenery(), kTrainer);
    if (*c.runway == '\0') {
      EXPECT_FALSE(plan);
      continue;
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->runway.icao, c.placement.icao);
    EXPECT_EQ(plan->runway.name, c.runway);
    EXPECT_EQ(plan->placedAs, c.kind);
    EXPECT_NEAR(plan->holdHeightFt, s.altitudeFt - plan->runway.elevationFt, 1e-9);
    // The final ends at the aiming point on the runway's course.
    const Leg& final = plan->legs.back();
    EXPECT_NEAR(final.courseDeg, plan->runway.courseDeg, 1e-9);
    EXPECT_NEAR(DistanceNm(plan->runway.LandingThreshold(), final.end) * kFeetPerNm, AimingDistanceFt(plan->runway), 1e-6);
  }
}

TEST(ApproachPlan, NoPlanOnTheGroundOrAwayFromEveryRunway) {
  AircraftState parked = DefaultAircraft();  // at Zurich, on the ground
  EXPECT_FALSE(PlanApproach(parked, StandInScenery(), kTrainer));
  AircraftState overTheSea = Place(DefaultAircraft(), {"LSZH", "28"});
  overTheSea.latitudeDeg = 30;
  EXPECT_FALSE(PlanApproach(overTheSea, StandInScenery(), kTrainer));
}

// Left hand at KOSH 27: downwind south of the runway flying east at the width placed, base north
// to the centre line, final west, long enough to be established by 500 ft on the path.
TEST(ApproachPlan, TheCircuitOnTheSidePlaced) {
  const RunwayEnd& runway = Runway("KOSH", "27");
  const AircraftState s = Place(DefaultAircraft(), {"KOSH", "27", Start::Downwind, 3, 1.125, false, 1000, 90});
  const auto plan = PlanApproach(s, StandInScenery(), kTrainer);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->legs.size(), 3u);
  const Leg &downwind = plan->legs[0], &base = plan->legs[1], &final = plan->legs[2];
  EXPECT_NEAR(downwind.courseDeg, WrapDegrees(runway.courseDeg + 180), 1e-9);
  EXPECT_NEAR(base.courseDeg, WrapDegrees(runway.courseDeg + 90), 1e-9);
  const LineOffset turnToBase = FromFinal(runway, downwind.end);
  EXPECT_NEAR(turnToBase.acrossNm, -1.125, 0.01);
  EXPECT_NEAR(base.lengthNm, 1.125, 0.01);
  const double fiveHundredFeetNm = 500 / std::tan(3 * testing::kRadiansPerDegree) / kFeetPerNm - AimingDistanceFt(runway) / kFeetPerNm;
  EXPECT_GT(turnToBase.alongNm, fiveHundredFeetNm + 0.5);
  EXPECT_NEAR(final.lengthNm, turnToBase.alongNm + AimingDistanceFt(runway) / kFeetPerNm, 1e-3);
  // From the start: the rest of the downwind, the base and the final.
  const double startNm = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, {s.latitudeDeg, s.longitudeDeg}).alongNm;
  EXPECT_NEAR(MilesToAimingPoint(*plan, 0, {s.latitudeDeg, s.longitudeDeg}), startNm + turnToBase.alongNm + base.lengthNm + final.lengthNm, 0.02);
}

// The same circuit a mile out is wide enough for the trainer's turns; the Boeing's, at 160 kt,
// need it wider and a longer final.
TEST(ApproachPlan, TheCircuitFitsTheAircraft) {
  const RunwayEnd& runway = Runway("KOSH", "27");
  const AircraftState trainer = Place(DefaultAircraft(), {"KOSH", "27", Start::Downwind, 3, 1, false, 1000, 90});
  const AircraftState boeing = Place(DefaultAircraft(), {"KOSH", "27", Start::Downwind, 3, 1, false, 1000, 160});
  const auto small = PlanApproach(trainer, StandInScenery(), kTrainer);
  const auto big = PlanApproach(boeing, StandInScenery(), Boeing());
  ASSERT_TRUE(small && big);
  ASSERT_EQ(small->legs.size(), 3u);
  ASSERT_EQ(big->legs.size(), 3u);
  EXPECT_NEAR(FromFinal(runway, small->legs[0].end).acrossNm, -1, 0.01);
  EXPECT_LT(FromFinal(runway, big->legs[0].end).acrossNm, -1.5);
  EXPECT_GT(FromFinal(runway, big->legs[1].end).alongNm, FromFinal(runway, small->legs[1].end).alongNm + 0.5);
}

// Intercepts: straight on to the centre-line point and onto the final up to 90 degrees; past 90
// degrees out beside the final on the side placed and back in through a base leg; and, where the
// centre-line point is too close in for the aircraft, to a point farther out.
TEST(ApproachPlan, InterceptsJoinTheFinalAsAPilotWould) {
  const RunwayEnd& runway = Runway("KGRB", "24");
  const struct {
    const char* what;
    double angleDeg;
    bool right;
    double knots;
    const AircraftFigures& figures;
    double finalNm;  // where the centre-line point is placed
    size_t legs;
    double joinNm;  // where the final begins; 0: farther out than the point placed at
  } cases[] = {
      {"30 degrees from the right", 30, true, 90, kTrainer, 4, 2, 4},
      {"90 degrees from the left", 90, false, 90, kTrainer, 4, 2, 4},
      {"120 degrees from the left", 120, false, 90, kTrainer, 4, 3, 0},
      {"180 degrees", 180, false, 90, kTrainer, 4, 3, 0},
      {"the Boeing at 30 degrees close in", 30, true, 160, Boeing(), 2, 2, 0},
      {"the Boeing at 90 degrees close in", 90, true, 160, Boeing(), 2, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Placement p{"KGRB", "24", Start::Intercept, c.finalNm, c.knots / 60, c.right, 1300, c.knots};
    p.interceptDeg = c.angleDeg;
    const AircraftState s = Place(DefaultAircraft(), p);
    const auto plan = PlanApproach(s, StandInScenery(), c.figures);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->placedAs, PlacedAs::Intercept);
    ASSERT_EQ(plan->legs.size(), c.legs);
    const Leg& beforeFinal = plan->legs[plan->legs.size() - 2];
    const LineOffset join = FromFinal(runway, beforeFinal.end);
    EXPECT_NEAR(join.acrossNm, 0, 1e-3);
    if (c.joinNm > 0) {
      EXPECT_NEAR(join.alongNm, c.joinNm, 0.01);
    } else {
      EXPECT_GT(join.alongNm, p.finalNm + 0.1);
    }
    if (c.legs == 3) {
      // Out beside the final on the side the aircraft came from (or the left, from on it).
      const LineOffset beside = FromFinal(runway, plan->legs[0].end);
      EXPECT_EQ(beside.acrossNm > 0, c.right && c.angleDeg < 180);
      EXPECT_NEAR(plan->legs[0].courseDeg, WrapDegrees(runway.courseDeg + 180), 1e-9);
    }
  }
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
