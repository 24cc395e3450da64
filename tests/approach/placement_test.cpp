// The approach placement: start point, altitude, heading and speed, and the eleven writes.
#include "approach/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "approach/set_initial_position.h"
#include "approach_fixture.h"
#include "core/geodesy.h"

namespace vantorra::approach {
namespace {

using testsupport::TestRunway;

// Runway 27 of the test airport as the table holds it: threshold 44 N 89 W, 8000 ft, 700 ft.
RunwayEntry Runway27() {
  // Runway 27 runs west: its end point shares the threshold's latitude and lies further west, so a
  // start point before the threshold lies east of it and away from the far end.
  RunwayEntry e;
  e.Name = "27";
  e.RunwayHeading = 270;
  e.latitude = 44;
  e.longitude = -89;
  e.GlideslopeAngle = 3;
  e.Altitude = 700;
  e.Length = 8000;
  e.EndPointLatitude = 44;
  e.EndPointLongitude = -89.030504;
  return e;
}

// Only the final distance and speed are set and every other flag stays false, so these settings
// give a straight-in start. The distance is text, as the window holds it.
PlacementSettings StraightIn(const char* miles = "3") {
  PlacementSettings s;
  s.finalMiles = miles;
  s.knots = "100";
  return s;
}

// The distance in metres between two points as the placement's own flat-earth step measures it.
double FlatMetres(double lat1, double lon1, double lat2, double lon2) {
  // The north and east offsets are computed separately. The longitude difference is scaled by the
  // cosine of the first point's latitude, and the result is the hypotenuse of the two offsets.
  const double north = (lat2 - lat1) * 110540;
  const double east = (lon2 - lon1) * std::cos(3.14159265358979 / 180 * lat1) * 111320;
  return std::hypot(north, east);
}

class PlacementTest : public testsupport::ApproachTest {
 protected:
  // If no runway is chosen, the ASSERT returns only from this helper, so the calling test goes on
  // and fails at its own checks.
  void ChooseRunway27() {
    WriteRunwayFile({TestRunway("27")});
    Find("KTST");
    ASSERT_NE(ChosenRunway(), nullptr);
  }
  testsupport::ScriptedRandom& r = random;
};

TEST_F(PlacementTest, StraightInGoldenBatch) {
  ChooseRunway27();
  // Miles box 0 gets the three-mile final that the distance check below expects.
  window.MilesOut(0).SetText("3");
  SetInitialPosition(0);
  const auto writes = testsupport::QueuedWrites();
  // At least eleven writes must be queued. Only the first eleven form the placement batch compared
  // below.
  ASSERT_GE(writes.size(), 11u);
  std::vector<std::string> placement = testsupport::WriteList({writes.begin(), writes.begin() + 11});
  // The raw latitude and longitude writes are turned back into degrees with the inverse of their
  // scaling, so the position can be checked by distance. Their slots in the list are then replaced
  // by fixed tokens.
  const double latitude = static_cast<double>(writes[1].Value()) / (10001750.0 * 4294967296.0) * 90;
  const double longitude = static_cast<double>(writes[2].Value()) / 18446744073709551616.0 * 360;
  placement[1] = "0560:lat";
  placement[2] = "0568:lon";
  // The heading write 0580 carries -1073741824, the value HeadingsAndVariation expects for heading
  // 270 with no variation.
  EXPECT_EQ(placement, (std::vector<std::string>{"0574:3048", "0560:lat", "0568:lon", "0574:504", "0570:0", "0578:0",
                                                 "057C:0", "0580:-1073741824", "0262:1", "055C:0", "0558:100"}));
  // Three miles before the threshold, on the side away from the far end.
  EXPECT_NEAR(CalcDistance(44, -89, latitude, longitude), 3.0, 0.01);
  // The far end is more than 4.3 away. A start three miles toward the end would be much closer
  // than that, so this check proves the start lies on the approach side.
  EXPECT_GT(CalcDistance(44, -89.030504, latitude, longitude), 4.3);
  // After placement, only the third of the four mode flags is True.
  EXPECT_EQ(flight::Flight().mode.FlightMode, (flight::FlightModeFlags{False, False, True, False}));
}

TEST_F(PlacementTest, NoChosenRunwayWritesNothing) {
  ChooseRunway27();
  // With miles box 1 cleared, SetInitialPosition writes nothing and leaves the Landing flag as it
  // was set.
  window.MilesOut(1).Clear();
  flight::Flight().mode.FlightMode.Landing = True;
  SetInitialPosition(0);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(flight::Flight().mode.FlightMode.Landing, True);
}

TEST_F(PlacementTest, AClosedLinkNamesEachLostWriteAndGoesOn) {
  ChooseRunway27();
  CloseSimLink();
  SetInitialPosition(0);
  // With the link closed, every write fails, yet the caption ends on the speed write's error and
  // the mode still changes to Cruise. A failed write therefore does not stop the sequence.
  EXPECT_EQ(window.FrameInitialPosition.Caption(), "Air Speed Error");
  EXPECT_EQ(flight::Flight().mode.FlightMode.Cruise, True);
}

TEST(Placement, Altitudes) {
  struct Case {
    const char* name;
    const char* altitude;
    bool msl, aal, downwind;
    Long fieldFt;
    Long expectedFt;
  };
  // With the field at 700, the glideslope height is 1655, which is 955 above the field. A given
  // height is kept only when it is above that: 2000 MSL at 1500 loses to 2455, while 3000 is kept.
  // AAL 400 means 1100 and loses, while AAL 600 means 1300 and is kept. Downwind with nothing
  // given is the field plus 1000. With neither flag set, a downwind height falls back to the
  // glideslope.
  const Case cases[] = {
      {"glideslope", "", false, false, false, 700, 1655},
      {"MSL 2000 at 1500: glideslope", "2000", true, false, false, 1500, 2455},
      {"MSL 3000 at 1500", "3000", true, false, false, 1500, 3000},
      {"AAL 400: glideslope", "400", false, true, false, 700, 1655},
      {"AAL 600", "600", false, true, false, 700, 1300},
      {"downwind, nothing given", "", false, false, true, 1500, 2500},
      {"downwind 3000 at 1500 MSL", "3000", true, false, true, 1500, 3000},
      {"downwind 3000 at 1500 AAL", "3000", false, true, true, 1500, 4500},
      {"downwind 3000 at 1500, neither", "3000", false, false, true, 1500, 2455},
  };
  testsupport::ScriptedRandom random;
  for (const Case& c : cases) {
    RunwayEntry e = Runway27();
    e.Altitude = c.fieldFt;
    PlacementSettings s = StraightIn();
    s.altitude = c.altitude;
    s.aboveSeaLevel = c.msl;
    s.aboveField = c.aal;
    s.downwind = c.downwind;
    EXPECT_EQ(ComputePlacement(e, s, 0, random).altitudeFt, c.expectedFt) << c.name;
  }
}

TEST(Placement, RandomAltitude) {
  struct Case {
    double r;
    bool downwind;
    Long fieldFt;
    Long expectedFt;
  };
  // The straight-in formula traced: base 1655, plus floor(-955 × r / 2), plus 955 / 4. For r = 0
  // that is 1893.75, written as 1894. For r near 1 it is 1415.75, written as 1416. Downwind uses
  // 1700 and the 1000-foot circuit height in the same way.
  const Case cases[] = {
      {0, false, 700, 1894},         // 955 ft above the field: + 238.75
      {0.999999, false, 700, 1416},  // floor(-477.4995) = -478, + 238.75
      {0, true, 700, 1950},          // circuit height 1000: + 250
      {0.999999, true, 700, 1450},   // floor(-499.9995) = -500, + 250
  };
  testsupport::ScriptedRandom random;
  for (const Case& c : cases) {
    RunwayEntry e = Runway27();
    e.Altitude = c.fieldFt;
    PlacementSettings s = StraightIn();
    s.altitude = "RND";
    s.downwind = c.downwind;
    random.numbers = {c.r, c.r};  // a circuit start draws after the straight-in height has drawn
    EXPECT_EQ(ComputePlacement(e, s, 0, random).altitudeFt, c.expectedFt) << c.r << " " << c.downwind;
  }
  // At r = 0 the offset is +1000 and near r = 1 it is -1000, so the sign flips across the range of
  // r.
  EXPECT_EQ(RandomAltitudeOffset(-10000, 0), 1000);
  EXPECT_EQ(RandomAltitudeOffset(-10000, 0.999999), -1000);
}

TEST(Placement, HeadingsAndVariation) {
  struct Case {
    Integer runwayHeading;
    Integer variation;
    int32_t written;
  };
  // The expected values match (runway heading + variation) / 360 × 2^32, read as a signed 32-bit
  // number. For example, 270 gives 3221225472, which reads as -1073741824. A sum of 280 gives
  // -954437177, and 180 gives INT32_MIN.
  const Case cases[] = {
      {270, 0, -1073741824}, {180, 0, INT32_MIN}, {90, 190, -954437177}, {90, 180, -1073741824},
      {360, 180, INT32_MIN},  // 540 degrees: folded, not overflowed
  };
  testsupport::ScriptedRandom random;
  for (const Case& c : cases) {
    RunwayEntry e = Runway27();
    e.RunwayHeading = c.runwayHeading;
    const Placement p = ComputePlacement(e, StraightIn(), c.variation, random);
    EXPECT_EQ(HeadingValue(p.heading), c.written) << c.runwayHeading << " " << c.variation;
  }
}

TEST(Placement, AutoOffsets) {
  struct Case {
    const char* name;
    bool intercept;
    bool fsx;
    const char* knots;
    double metres;
  };
  // 3704 m is two nautical miles of 1852 m and 2778 m is one and a half. The flag and the speed
  // together choose which of the two applies in each row.
  const Case cases[] = {
      {"intercept FS2004 120 kt", true, false, "120", 3704}, {"intercept FSX 90 kt", true, true, "90", 2778},
      {"intercept FSX 120 kt", true, true, "120", 3704},     {"downwind FSX 120 kt", false, true, "120", 2778},
      {"downwind FS2004", false, false, "90", 3704},
  };
  testsupport::ScriptedRandom random;
  const RunwayEntry e = Runway27();
  for (const Case& c : cases) {
    PlacementSettings s = StraightIn();
    s.knots = c.knots;
    s.fsx = c.fsx;
    s.interceptMiles = s.circuitMiles = "AUTO";
    s.interceptAngle = "45";
    s.intercept = c.intercept;
    s.downwind = !c.intercept;
    const Placement p = ComputePlacement(e, s, 0, random);
    // `line` is the default straight-in start. Intercept offsets are measured from that point, and
    // downwind offsets from the runway's far end.
    const Placement line = ComputePlacement(e, StraightIn(), 0, random);
    const double fromLat = c.intercept ? line.latitude : e.EndPointLatitude;
    const double fromLon = c.intercept ? line.longitude : e.EndPointLongitude;
    // FlatMetres measures the way the placement steps, so the half-metre tolerance can hold.
    EXPECT_NEAR(FlatMetres(fromLat, fromLon, p.latitude, p.longitude), c.metres, 0.5) << c.name;
  }
}

TEST(Placement, KindsOfStart) {
  testsupport::ScriptedRandom random;
  const RunwayEntry e = Runway27();
  const Placement line = ComputePlacement(e, StraightIn(), 0, random);

  PlacementSettings left = StraightIn();
  left.intercept = true;
  left.interceptMiles = "2";
  left.interceptAngle = "30";
  left.fromLeft = true;
  const Placement fromLeft = ComputePlacement(e, left, 0, random);
  // From the left, the intercept angle is added to the runway heading: 270 + 30 = 300.
  EXPECT_EQ(fromLeft.heading, 300);
  EXPECT_LT(fromLeft.latitude, line.latitude);  // flying west, the left of the final is south
  PlacementSettings right = left;
  right.fromLeft = false;
  const Placement fromRight = ComputePlacement(e, right, 0, random);
  // From the right, the angle is subtracted: 270 - 30 = 240.
  EXPECT_EQ(fromRight.heading, 240);
  EXPECT_GT(fromRight.latitude, line.latitude);

  PlacementSettings base = StraightIn();
  base.base = true;
  base.circuitMiles = "1";
  base.rightHand = true;
  const Placement b = ComputePlacement(e, base, 0, random);
  EXPECT_EQ(b.heading, 90);
  // The base start lies on the threshold's meridian, one mile (1852 m) due north or south of it,
  // heading 90.
  EXPECT_NEAR(b.longitude, e.longitude, 1e-9);
  EXPECT_NEAR(FlatMetres(e.latitude, e.longitude, b.latitude, b.longitude), 1852, 0.5);
}

TEST(Placement, TheStartPointUsesTheDistanceTheHeightUses) {
  testsupport::ScriptedRandom random;
  const RunwayEntry e = Runway27();
  const Placement p = ComputePlacement(e, StraightIn("2.5"), 0, random);
  EXPECT_NEAR(CalcDistance(e.latitude, e.longitude, p.latitude, p.longitude), 2.5, 0.01);
  // 796 is 955 × 2.5 / 3 = 795.8 rounded. The height therefore scales with the same 2.5-mile
  // distance that places the point.
  EXPECT_EQ(p.altitudeFt, 796 + 700);
}

// Every text here reads as 0. A zero final gives a height equal to the field's 700, and the speed
// becomes 0. The unreadable intercept miles and the empty angle must not stop the computation.
TEST(Placement, TextsThatAreNotNumbersReadAsValReadsThem) {
  testsupport::ScriptedRandom random;
  PlacementSettings s = StraightIn("abc");
  s.knots = "fast";
  s.altitude = "high";
  s.intercept = true;
  s.interceptMiles = "x";
  s.interceptAngle = "";
  const Placement p = ComputePlacement(Runway27(), s, 0, random);
  EXPECT_EQ(p.altitudeFt, 700);
  EXPECT_EQ(p.knots, 0);
}

TEST(Placement, LongitudeFoldedAcrossTheAntimeridian) {
  // A whole turn spans the signed 64-bit range, so 190 and -170 give one value. 180 wraps to the
  // most negative value and -90 is half of that.
  EXPECT_EQ(LongitudeValue(190), LongitudeValue(-170));
  EXPECT_EQ(LongitudeValue(180), INT64_MIN);
  EXPECT_EQ(LongitudeValue(-90), INT64_MIN / 2);
}

}  // namespace
}  // namespace vantorra::approach
