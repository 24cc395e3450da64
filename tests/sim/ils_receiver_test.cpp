// NAV1 over the stand-in's scenery: the ILS of the runway it is tuned to, seen from where the
// aircraft is, as the program decodes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "approach_plan.h"
#include "encoder.h"
#include "encoder_rows.h"
#include "ils_receiver.h"
#include "placement_support.h"
#include "roundtrip_support.h"
#include "standin_aircraft.h"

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
    EXPECT_EQ(snapshot.Vor1Ident, c.ils ? "IZRW" : "");
    if (c.ils) {
      EXPECT_EQ(snapshot.IlsRunwayHeading, 276);
    }
  }
}

// Placed `nm` before the runway end's aiming point on its extended centre line (negative:
// beyond it, over the runway), on its 3-degree path (on the ground from the aiming point on),
// heading `offHeadingDeg` right of its course, tuned to its ILS.
AircraftState Approaching(const RunwayEnd& runway, double nm, double offHeadingDeg = 0) {
  const GeoPoint aim = Travel(runway.LandingThreshold(), runway.courseDeg, AimingDistanceFt(runway) / kFeetPerNm);
  const GeoPoint there = Travel(aim, runway.courseDeg + 180, nm);
  AircraftState s = DefaultAircraft();
  s.latitudeDeg = there.latitudeDeg;
  s.longitudeDeg = there.longitudeDeg;
  s.groundElevationFt = runway.elevationFt;
  s.altitudeFt = runway.elevationFt + std::max(0.0, std::tan(3 * testing::kRadiansPerDegree) * nm * kFeetPerNm);
  s.onGround = nm <= 0;
  s.trueHeadingDeg = WrapDegrees(runway.courseDeg + offHeadingDeg);
  s.nav1Mhz = runway.ilsMhz.value_or(0);
  return s;
}

// What the program reads of NAV1 where the aircraft is.
SimSnapshot Received(AircraftState s) {
  ReceiveNav1(s, StandInScenery());
  return testing::EncodeAndDecode(s);
}

// Both ends of a runway on one frequency (and, at EIDW, a parallel runway's end too): on either
// approach the aircraft receives the localiser ahead of it, not the one behind it.
TEST(IlsReceiver, OfEndsOnOneFrequencyTheOneWhoseCourseCoversTheAircraft) {
  const struct {
    const char* icao;
    const char* runway;
    const char* ident;
  } cases[] = {
      {"EIDW", "10L", "IDL"},  {"EIDW", "28R", "IDW"}, {"EIDW", "28L", "IDSW"}, {"EGLL", "09R", "IBB"},
      {"EGLL", "27L", "ILL"},  {"KJFK", "13L", "ITLK"}, {"KJFK", "31R", "IRTH"}, {"YSSY", "16L", "ISYL"},
      {"YSSY", "34L", "ISYN"},
  };
  constexpr double kOverTheThreshold = 1e9;
  const struct {
    const char* where;
    double nm, offHeadingDeg;
    bool glideslope;
  } places[] = {
      {"on final at 8 nm", 8, 0, true},
      {"on final at 2 nm crabbed 20 degrees left", 2, -20, true},
      {"over the threshold", kOverTheThreshold, 0, true},
      {"at the touchdown", -0.02, 0, false},
      {"rolling out a mile down the runway", -1, 0, false},
  };
  for (const auto& c : cases) {
    const RunwayEnd& runway = Runway(c.icao, c.runway);
    for (const auto& p : places) {
      SCOPED_TRACE(std::string(c.icao) + " " + c.runway + " " + p.where);
      const double nm = p.nm == kOverTheThreshold ? AimingDistanceFt(runway) / kFeetPerNm : p.nm;
      const SimSnapshot snapshot = Received(Approaching(runway, nm, p.offHeadingDeg));
      EXPECT_EQ(snapshot.NavRadioFlags & 64, 64);
      EXPECT_EQ(snapshot.Vor1Ident, c.ident);
      EXPECT_NEAR(snapshot.IlsRunwayHeading, std::fmod(std::round(runway.courseDeg), 360), 1);
      EXPECT_NEAR(snapshot.Nav1LocalizerNeedle, 0, 2);
      EXPECT_EQ(snapshot.Nav1GlideslopeFlag, p.glideslope ? True : False);
      EXPECT_NEAR(snapshot.Nav1GlideslopeNeedle, 0, 1);
    }
  }
}

// Every ILS of the list, flown straight in: its own localiser and glideslope, centred, and its
// ident, on final and at the touchdown.
TEST(IlsReceiver, EveryIlsOfTheListOnItsOwnFinal) {
  for (const RunwayEnd& runway : StandInScenery().RunwayEnds()) {
    if (!runway.ilsMhz) continue;
    SCOPED_TRACE(runway.icao + " " + runway.name);
    EXPECT_FALSE(runway.ilsIdent.empty());
    for (double nm : {6.0, -0.02}) {
      const SimSnapshot snapshot = Received(Approaching(runway, nm));
      EXPECT_EQ(snapshot.NavRadioFlags & 64, 64) << nm;
      EXPECT_EQ(snapshot.Vor1Ident, runway.ilsIdent) << nm;
      EXPECT_NEAR(snapshot.Nav1LocalizerNeedle, 0, 2) << nm;
      EXPECT_EQ(snapshot.Nav1GlideslopeFlag, nm > 0 ? True : False) << nm;
      EXPECT_NEAR(snapshot.Nav1GlideslopeNeedle, 0, 1) << nm;
    }
  }
}

TEST(IlsReceiver, NothingOutsideTheFrontCourseOrWithNav1Failed) {
  const RunwayEnd& runway = Runway("LSZH", "28");
  const auto at = [&](double alongNm, double rightDeg, double headingDeg) {
    AircraftState s = OnFinal(4);
    const GeoPoint localiser = Travel(runway.farEnd, runway.courseDeg, 1000 / kFeetPerNm);
    const GeoPoint there = Travel(localiser, runway.courseDeg + 180 + rightDeg, alongNm);
    s.latitudeDeg = there.latitudeDeg;
    s.longitudeDeg = there.longitudeDeg;
    s.trueHeadingDeg = headingDeg;
    return s;
  };
  AircraftState failed = OnFinal(4, 0, 1000);
  failed.failures[kFailNav1] = true;
  const struct {
    const char* where;
    AircraftState state;
  } cases[] = {
      {"a mile behind the localiser, on its back course", at(-1, 0, runway.courseDeg)},
      {"behind it, heading back over the runway", at(-3, 0, runway.courseDeg + 180)},
      {"40 degrees off the course at 6 nm", at(6, -40, runway.courseDeg)},
      {"19 nm from the localiser on the course", at(19, 0, runway.courseDeg)},
      {"NAV1 failed", failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    AircraftState s = c.state;
    s.nav1LocalizerNeedle = 0.5;
    s.nav1GlideslopeAlive = true;
    s.vor1Ident = "IZRW";
    ReceiveNav1(s, StandInScenery());
    EXPECT_EQ(s.nav1LocalizerNeedle, 0);
    EXPECT_EQ(s.nav1GlideslopeNeedle, 0);
    EXPECT_FALSE(s.nav1GlideslopeAlive);
    EXPECT_FALSE(s.navRadioFlags & 64);
    EXPECT_EQ(s.vor1Ident, "");
  }
  // Just inside the sector and the range it is received, at full scale off the centre line.
  AircraftState edge = at(17.5, -34, runway.courseDeg);
  ReceiveNav1(edge, StandInScenery());
  EXPECT_TRUE(edge.navRadioFlags & 64);
  EXPECT_EQ(edge.vor1Ident, "IZRW");
  EXPECT_EQ(std::abs(edge.nav1LocalizerNeedle), 1);
}

// No radio of a fresh stand-in is on a frequency an ILS of its list uses, whichever aircraft it
// flies: a visual approach is not judged on some runway's localiser.
TEST(IlsReceiver, AFreshStandInsRadiosAreOnNoIlsOfTheList) {
  std::vector<AircraftState> fresh{DefaultAircraft(), AircraftState{}};
  for (const StandInAircraft& aircraft : StandInAircraftList()) {
    ApplyAircraft(fresh.emplace_back(DefaultAircraft()), aircraft, 8, "/sim");
  }
  for (const AircraftState& s : fresh) {
    auto space = std::make_unique<OffsetSpace>();
    EncodeAircraft(s, *space);
    const struct {
      const char* radio;
      uint32_t offset;
    } radios[] = {{"NAV1", 0x0350}, {"NAV1 standby", 0x311E}, {"NAV2", 0x0352}};
    for (const auto& radio : radios) {
      const double mhz = TakeNumber(*space, radio.offset, Put::BcdFrequency);
      SCOPED_TRACE(s.title + " " + radio.radio + " " + std::to_string(mhz));
      EXPECT_GE(mhz, 108.0) << "a frequency of the NAV band";
      EXPECT_LE(mhz, 117.95) << "a frequency of the NAV band";
      for (const RunwayEnd& end : StandInScenery().RunwayEnds())
        EXPECT_FALSE(end.ilsMhz && std::abs(*end.ilsMhz - mhz) < 0.005) << end.icao << " " << end.name;
    }
  }
}

}  // namespace
}  // namespace vantorra::sim
