// Where on the stand-in's runways a point lies.
#include <gtest/gtest.h>

#include "placement_support.h"
#include "runway_under.h"

namespace vantorra::sim {
namespace {

using testing::Runway;
using testing::StandInScenery;

// Each case walks alongFt from the runway end on its course, then |rightFt| at right angles, and
// asks RunwayUnder which runway lies under that point when heading along the course plus
// headingOffDeg.
TEST(RunwayUnder, TheRunwayHoldingThePointInTheDirectionFlown) {
  const RunwayEnd& zurich14 = Runway("LSZH", "14");  // its landing threshold displaced
  const struct {
    const char* what;
    const RunwayEnd& from;
    double alongFt, rightFt, headingOffDeg;  // from the runway's end, off its course
    const char* runway;                      // "": on none
    // Distance past the found runway's landing threshold; negative short of a displaced one, so
    // halfway into the displacement expects -displacedFt/2. Rolling the other way, the point 1200
    // ft up 06 is expected 7700 - 1200 = 6500 ft past 24's threshold.
    double beyondThresholdFt;
  } cases[] = {
      {"KGRB 06 in its touchdown zone", Runway("KGRB", "06"), 1200, 20, 3, "06", 1200},
      {"the same spot rolling the other way", Runway("KGRB", "06"), 1200, 20, 178, "24", 7700 - 1200},
      {"beside the runway, past half its width", Runway("KGRB", "06"), 5000, 80, 0, "", 0},
      {"short of the runway's end", Runway("KGRB", "06"), -50, 0, 0, "", 0},
      {"past its far end", Runway("KGRB", "06"), 7750, 0, 0, "", 0},
      {"before a displaced threshold", zurich14, zurich14.displacedFt / 2, 0, 0, "14", -zurich14.displacedFt / 2},
      {"KSEA 16C, between its parallels", Runway("KSEA", "16C"), 3000, -40, 0, "16C", 3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GeoPoint onLine = Travel(c.from.end, c.from.courseDeg, c.alongFt / kFeetPerNm);
    // Adding 90 to the course puts the point right of the line and subtracting 90 puts it left, so
    // the distance itself is always positive.
    const GeoPoint where = Travel(onLine, c.from.courseDeg + (c.rightFt < 0 ? -90 : 90), std::abs(c.rightFt) / kFeetPerNm);
    // WrapDegrees brings a heading such as the course plus 178 back into 0..360 before the lookup.
    const auto spot = RunwayUnder(StandInScenery(), where, WrapDegrees(c.from.courseDeg + c.headingOffDeg));
    if (*c.runway == '\0') {
      EXPECT_FALSE(spot) << spot->runway->icao << " " << spot->runway->name;
      continue;
    }
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->runway->icao, c.from.icao);
    EXPECT_EQ(spot->runway->name, c.runway);
    EXPECT_NEAR(spot->beyondThresholdFt, c.beyondThresholdFt, 1);
    // rightOfCentreFt is measured in the direction of the runway found, so when the reciprocal end
    // is found left and right swap: 20 ft right of 06 is expected as -20 ft from 24.
    const double rightFt = spot->runway->name == c.from.name ? c.rightFt : -c.rightFt;
    EXPECT_NEAR(spot->rightOfCentreFt, rightFt, 1);
  }
}

}  // namespace
}  // namespace vantorra::sim
