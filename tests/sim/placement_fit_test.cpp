// The placement read back from where the program put the aircraft: only where a placement of
// the approach page lands, and the closest.
#include "placement_fit.h"

#include <gtest/gtest.h>

#include "placement_support.h"

namespace vantorra::sim {
namespace {

using testing::Place;
using testing::Placement;
using testing::Runway;
using testing::Start;
using testing::StandInScenery;

// The aircraft placed, then moved `metresNorth` and turned `turnDeg`, at `knots` instead of the
// speed placed at (0: that speed).
AircraftState Moved(const Placement& p, double metresNorth, double turnDeg, double knots = 0) {
  AircraftState s = Place(DefaultAircraft(), p);
  s.latitudeDeg += metresNorth / 110540;
  s.trueHeadingDeg = WrapDegrees(s.trueHeadingDeg + turnDeg);
  if (knots > 0) s.indicatedAirspeedKt = knots;
  return s;
}

TEST(PlacementFit, OnlyWhereAPlacementOfThePageLands) {
  const struct {
    const char* what;
    AircraftState placed;
    const char* runway;  // "": no fit
    PlacedAs kind;
  } cases[] = {
      {"straight in", Moved({"KGRB", "06", Start::StraightIn, 10}, 0, 0), "06", PlacedAs::StraightIn},
      {"straight in, a metre off", Moved({"KGRB", "06", Start::StraightIn, 10}, 1, 0), "", {}},
      {"intercept a minute out", Moved({"LSZH", "16", Start::Intercept, 5, 1.5, false, 2000, 90}, 0, 0), "16", PlacedAs::Intercept},
      {"intercept a minute out, placed at 91 kt", Moved({"LSZH", "16", Start::Intercept, 5, 1.5, false, 2000, 90}, 0, 0, 91), "", {}},
      {"intercept 4 miles out at any speed", Moved({"LSZH", "16", Start::Intercept, 5, 4, true, 2000, 90}, 0, 0, 113), "16", PlacedAs::Intercept},
      {"intercept 2.5 miles out", Moved({"LSZH", "16", Start::Intercept, 5, 2.5, true, 2000, 90}, 0, 0), "", {}},
      {"downwind at knots / 80", Moved({"KOSH", "18", Start::Downwind, 3, 120.0 / 80, true, 1000, 120}, 0, 0), "18", PlacedAs::Downwind},
      {"downwind, the heading a degree off", Moved({"KOSH", "18", Start::Downwind, 3, 2, true, 1000, 120}, 0, 1), "", {}},
      {"base two miles out", Moved({"KOSH", "18", Start::Base, 3, 2, false, 1000, 120}, 0, 0), "18", PlacedAs::Base},
      {"base two miles and a metre out", Moved({"KOSH", "18", Start::Base, 3, 2 + 1 / 1852.0, false, 1000, 120}, 0, 0), "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = FitPlacement(c.placed, StandInScenery());
    if (*c.runway == '\0') {
      EXPECT_FALSE(fit) << fit->runway->icao << " " << fit->runway->name;
      continue;
    }
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->runway->name, c.runway);
    EXPECT_EQ(fit->kind, c.kind);
    EXPECT_LT(fit->missM, 0.01);
  }
}

// The first placement after Connect takes the variation as 0: its heading is the runway data's
// magnetic one, and an intercept's angle is taken from it; the second adds the variation the
// stand-in reports.
TEST(PlacementFit, TheHeadingWithTheVariationOrWithout) {
  const RunwayEnd& runway = Runway("KSEA", "16L");  // variation 15 east
  for (const double variation : {0.0, 15.0}) {
    SCOPED_TRACE(variation);
    AircraftState s = Place(DefaultAircraft(), {"KSEA", "16L", Start::StraightIn, 4});
    s.trueHeadingDeg = runway.MagneticHeading() + variation;
    const auto fit = FitPlacement(s, StandInScenery());
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->runway->name, "16L");
    s.magneticVariationDeg = 7;  // neither is the heading written
    EXPECT_EQ(FitPlacement(s, StandInScenery()).has_value(), variation == 0);
  }
}

}  // namespace
}  // namespace vantorra::sim
