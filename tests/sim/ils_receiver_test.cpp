// NAV1 over the stand-in's scenery: the ILS of the runway it is tuned to, seen from where the
// aircraft is, as the program decodes it.
#include <gtest/gtest.h>

#include <cmath>

#include "approach_plan.h"
#include "ils_receiver.h"
#include "placement_support.h"
#include "roundtrip_support.h"

namespace vantorra::sim {
namespace {

using testing::Runway;
using testing::StandInScenery;

// On the extended centre line of LSZH 28 `nm` before its aiming point, `aboveFt` above the
// 3-degree path there, `rightFt` to the right of the centre line, tuned to its ILS.
AircraftState OnFinal(double nm, double aboveFt = 0, double rightFt = 0, double nav1Mhz = 109.50) {
  const RunwayEnd& runway = Runway("LSZH", "28");
  const GeoPoint aim = Travel(runway.LandingThreshold(), runway.courseDeg, AimingDistanceFt(runway) / kFeetPerNm);
  const GeoPoint onLine = Travel(aim, runway.courseDeg + 180, nm);
  const GeoPoint there = Travel(onLine, runway.courseDeg + 90, rightFt / kFeetPerNm);
  AircraftState s = DefaultAircraft();
  s.latitudeDeg = there.latitudeDeg;
  s.longitudeDeg = there.longitudeDeg;
  s.altitudeFt = runway.elevationFt + std::tan(3 * testing::kRadiansPerDegree) * nm * kFeetPerNm + aboveFt;
  s.onGround = false;
  s.nav1Mhz = nav1Mhz;
  return s;
}

TEST(IlsReceiver, NeedlesAndFlagsFromWhereTheAircraftIs) {
  const struct {
    const char* where;
    AircraftState state;
    bool ils, glideslope;
    int localiser, glideslopeNeedle;  // as the program decodes them, -127 to 127
  } cases[] = {
      {"on the localiser and the glideslope", OnFinal(4), true, true, 0, 0},
      // The localiser 1000 ft beyond the far end, 9202 ft from the threshold: full scale at
      // atan(350 / 9202), 2.18 degrees.
      {"100 ft left at 1 nm: the course lies right", OnFinal(1, 0, -100), true, true, 23, 0},
      {"1000 ft right at 4 nm: the course lies left", OnFinal(4, 0, 1000), true, true, -103, 0},
      {"a mile right at 4 nm: full scale, outside the glideslope", OnFinal(4, 0, kFeetPerNm), true, false, -127, 0},
      {"60 ft above the glideslope at 2 nm", OnFinal(2, 60), true, true, 0, 51},
      {"300 ft below it at 3 nm: full scale", OnFinal(3, -300), true, true, 0, -127},
      {"12 nm out: the localiser only", OnFinal(12), true, false, 0, 0},
      {"20 nm out: out of range", OnFinal(20), false, false, 0, 0},
      {"tuned to an ILS far away", OnFinal(4, 0, 0, 110.90), false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    AircraftState s = c.state;
    ReceiveNav1(s, StandInScenery());
    const SimSnapshot snapshot = testing::EncodeAndDecode(s);
    EXPECT_EQ(snapshot.NavRadioFlags & 64, c.ils ? 64 : 0);
    EXPECT_EQ(snapshot.Nav1GlideslopeFlag, c.glideslope ? True : False);
    EXPECT_NEAR(snapshot.Nav1LocalizerNeedle, c.localiser, 2);
    EXPECT_NEAR(snapshot.Nav1GlideslopeNeedle, c.glideslopeNeedle, 1);
    if (c.ils) {
      EXPECT_EQ(snapshot.IlsRunwayHeading, 276);
    }
  }
}

TEST(IlsReceiver, NothingBehindTheLocaliserOrWithNav1Failed) {
  const RunwayEnd& runway = Runway("LSZH", "28");
  AircraftState beyond = OnFinal(4);
  const GeoPoint past = Travel(runway.farEnd, runway.courseDeg, 1);
  beyond.latitudeDeg = past.latitudeDeg;
  beyond.longitudeDeg = past.longitudeDeg;
  beyond.nav1LocalizerNeedle = 0.5;
  ReceiveNav1(beyond, StandInScenery());
  EXPECT_EQ(beyond.nav1LocalizerNeedle, 0);
  EXPECT_FALSE(beyond.nav1GlideslopeAlive);
  EXPECT_TRUE(beyond.navRadioFlags & 64);

  AircraftState failed = OnFinal(4, 0, 1000);
  failed.failures[kFailNav1] = true;
  ReceiveNav1(failed, StandInScenery());
  EXPECT_EQ(failed.nav1LocalizerNeedle, 0);
  EXPECT_FALSE(failed.nav1GlideslopeAlive);
  EXPECT_FALSE(failed.navRadioFlags & 64);
}

}  // namespace
}  // namespace vantorra::sim
