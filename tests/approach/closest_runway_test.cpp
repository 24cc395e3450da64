#include "approach/closest_runway.h"

#include <gtest/gtest.h>

#include <cmath>

#include "approach/runway_loader.h"
#include "runway_fixture.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayAt;

std::string NameOf(const std::shared_ptr<const runway>& found) { return found ? found->Name : "(none)"; }

class ClosestRunwayTest : public testsupport::RunwayWindowTest {
 protected:
  void Index(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    RunwayLoad load;
    LoadPosition at;
    BuildRunwayIndex(text, load, nullptr, at);
    Runways().Index = load.index;
  }
  std::vector<std::string> CloseNames() {
    std::vector<std::string> names;
    for (const runway* r : Runways().CloseRunways) names.push_back(r->Name);
    return names;
  }
};

TEST_F(ClosestRunwayTest, VisitsTheNineCellsAroundTheFloorOfThePosition) {
  Index({RunwayAt("01", 45.4, -89), RunwayAt("02", 45.5, -89), RunwayAt("03", 42.6, -89), RunwayAt("04", 42.4, -89),
         RunwayAt("05", 44, -87.4), RunwayAt("06", 44, -90.5)});
  FillCloseRunways(44.9, -88.9);  // floor (44, -89): cells 43..45 by -90..-88
  EXPECT_EQ(CloseNames(), (std::vector<std::string>{"03", "06", "01"}));
  EXPECT_EQ(NameOf(FindClosestRunway(44.9, -88.9, kNoDirection, kNoRange, false)), "01");
}

TEST_F(ClosestRunwayTest, FindsRunwaysAcrossTheDateLine) {
  Index({RunwayAt("01", 10, -179.7), RunwayAt("02", 10, 179.6), RunwayAt("03", 10, 178.2)});
  FillCloseRunways(10.2, 179.5);  // cells 178, 179 and -180
  EXPECT_EQ(CloseNames(), (std::vector<std::string>{"03", "01", "02"}));
  EXPECT_EQ(NameOf(FindClosestRunway(10.2, 179.5, kNoDirection, kNoRange, false)), "02");
  FillCloseRunways(10.2, -179.9);  // cells 179, -180 and -179
  EXPECT_EQ(CloseNames(), (std::vector<std::string>{"01", "02"}));
}

TEST_F(ClosestRunwayTest, WrapLongLat) {
  const std::pair<Integer, Integer> cases[] = {{180, -180}, {181, -179}, {179, 179}, {-180, -180}, {-181, 179}, {0, 0}};
  for (const auto& [in, out] : cases) EXPECT_EQ(WrapLongLat(in), out) << in;
}

TEST(HeadingRange, FoldsAcrossNorth) {
  struct Case {
    double angle, heading;
    bool within;
  };
  const Case cases[] = {{355, 5, true},  {5, 355, true},  {111, 100, false}, {110, 100, true},
                        {90, 100, true}, {89, 100, false}, {350, 0, true},    {11, 0, false},
                        // a course due north comes back as 360: it is 0
                        {360, 10, true}, {360, 0, true},  {360, 350, true},  {360, 11, false},
                        {0, 360, true},  {10, 360, true}, {370, 0, true},    {-10, 0, true},
                        {-10, 5, false}, {180, 0, false}, {190, 180, true}};
  for (const Case& c : cases) EXPECT_EQ(IsAngleWithinHeadingRange(c.angle, c.heading), c.within) << c.angle << " " << c.heading;
}

TEST_F(ClosestRunwayTest, NoRunwayYetIsItsOwnState) {
  // 1.0 nm north of the aircraft exactly (one minute of arc), then one 2 nm away.
  Index({RunwayAt("01", 10 + 1.0 / 60, 20), RunwayAt("02", 10 + 2.0 / 60, 20), RunwayAt("03", 10 - 1.0 / 60, 20)});
  FillCloseRunways(10, 20);
  const auto best = FindClosestRunway(10, 20, kNoDirection, 4, false);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->Name, "01");  // 03 is as near: the first listed stays
}

TEST_F(ClosestRunwayTest, RangeLeavesFartherRunwaysOut) {
  Index({RunwayAt("01", 10.1, 20)});  // 6 nm north
  FillCloseRunways(10, 20);
  EXPECT_FALSE(FindClosestRunway(10, 20, kNoDirection, 4, false));
  EXPECT_EQ(NameOf(FindClosestRunway(10, 20, kNoDirection, 7, false)), "01");
  EXPECT_EQ(NameOf(FindClosestRunway(10, 20, kNoDirection, kNoRange, false)), "01");
}

TEST_F(ClosestRunwayTest, TheRunwayHeadingIsTestedMagneticAndTheBearingTrue) {
  Index({RunwayAt("36", 10.02, 20, "KAAA", 360), RunwayAt("09", 10.01, 20.01, "KBBB", 90)});
  FillCloseRunways(10, 20);
  // Runway 36 is ahead on a bearing of 0: true 2 passes it, true 30 does not.
  EXPECT_EQ(NameOf(FindClosestRunway(10, 20, AircraftDirection::Heading(2, 355), 4, true)), "36");
  EXPECT_FALSE(FindClosestRunway(10, 20, AircraftDirection::Heading(30, 355), 4, true));
  EXPECT_EQ(NameOf(FindClosestRunway(10, 20, AircraftDirection::Heading(30, 355), 4, false)), "36");
  EXPECT_EQ(NameOf(FindClosestRunway(10, 20, AircraftDirection::Heading(40, 85), 4, true)), "09");  // bearing 45
}

TEST_F(ClosestRunwayTest, TraceGoesToTheDebugBox) {
  Index({RunwayAt("36", 10.02, 20, "KAAA", 360), RunwayAt("09", 10.01, 20.01, "KBBB", 90)});
  FillCloseRunways(10, 20);
  FindClosestRunway(10, 20, AircraftDirection::Heading(0, 0), 4, false);
  EXPECT_EQ(window.txtDebug.Text(),
            "Aircraft Heading: 0\r\n\r\n"
            "KAAA 36\r\n  Heading: 360 - OK\r\n  Distance: 1.19999999944351 - OK\r\n"
            "KBBB 09\r\n  Heading: 90 - Not within 10 degrees\r\n"
            "\r\n\r\nClosest Runway: KAAA 36");
  window.txtDebug.SetText("untouched");
  FindClosestRunway(10, 20, kNoDirection, 4, false);
  EXPECT_EQ(window.txtDebug.Text(), "untouched");
  FindClosestRunway(10, 20, AircraftDirection::Heading(0, 0), 1, false);
  EXPECT_NE(window.txtDebug.Text().find(" - Not within 1 miles\r\n"), std::string::npos);
  EXPECT_TRUE(window.txtDebug.Text().ends_with("\r\n\r\nNo closest runway"));
}

// Two runways side by side near 10N 20E, both on 360, 1000 ft apart: 34L from (10, 20), and 34R
// east of it with its threshold `stagger` ft farther north (south when negative).
class SideBySideTest : public ClosestRunwayTest {
 protected:
  static constexpr double kNmPerDegree = 60;
  static constexpr double kRadian = 3.14159265358979 / 180;
  static double North(double feet) { return feet / 6076 / kNmPerDegree; }
  static double East(double feet) { return feet / 6076 / kNmPerDegree / std::cos(10 * 3.14159265358979 / 180); }
  static std::string Runway(const std::string& name, double latitude, double longitude, int heading = 360,
                            const std::string& icao = "KAAA") {
    return testsupport::RunwayLine({{0, name},
                                    {1, std::to_string(heading)},
                                    {5, icao + "." + icao},
                                    {14, std::to_string(latitude + North(10000 * std::cos(heading * kRadian)))},
                                    {15, std::to_string(longitude + East(10000 * std::sin(heading * kRadian)))},
                                    {19, std::to_string(latitude)},
                                    {20, std::to_string(longitude)}});
  }
  void Lay(double stagger) {
    Index({Runway("34L", 10, 20), Runway("34R", 10 + North(stagger), 20 + East(1000))});
    FillCloseRunways(10, 20);
  }
  // On a variation of 0: true and magnetic are one.
  std::string Landing(double latitude, double longitude, Integer heading = 0) {
    return NameOf(FindClosestRunway(latitude, longitude, AircraftDirection::Heading(heading, heading), 4, true));
  }
};

TEST_F(SideBySideTest, TheRunwayLinedUpWithWinsOverTheNearerThreshold) {
  Lay(-3000);  // 34R's threshold is the nearer from either final
  const double finalLatitude = 10 - North(9000);
  EXPECT_EQ(Landing(finalLatitude, 20), "34L");
  EXPECT_EQ(Landing(finalLatitude, 20 + East(1000)), "34R");
  EXPECT_EQ(Landing(finalLatitude, 20 + East(300)), "34L");  // nearer 34L's line than 34R's
  // Crabbing 8 degrees into a wind from the east on 34L's final: still 34L.
  EXPECT_EQ(Landing(finalLatitude, 20, 8), "34L");
  EXPECT_NE(window.txtDebug.Text().find("\r\n\r\nClosest Runway: KAAA 34L"), std::string::npos);
}

// A track `degrees` true (on a variation of 0) looking `aheadFt` ahead.
AircraftDirection TrackOn(double degrees, double aheadFt = 500) {
  AircraftDirection track = AircraftDirection::Track(static_cast<Integer>(std::lround(degrees)), degrees);
  track.course = degrees;
  track.lookAheadFt = aheadFt;
  return track;
}

// The runway flown to is searched by the track where one is known, by the nose where none is: in
// a crosswind the nose points off the runway flown down. The debug box shows the one search made.
TEST_F(SideBySideTest, TheRunwayFlownToIsSearchedByTheTrackWhereOneIsKnown) {
  Index({Runway("36", 10, 20), Runway("09", 10 - North(9000), 20 + East(6000), 90, "KBBB")});
  FillCloseRunways(10, 20);
  struct Case {
    const char* name;
    AircraftDirection track;
    Integer nose;
    const char* found;
    std::string trace;  // how the debug box begins
  };
  const Case cases[] = {
      {"the track passes 36, the nose 09", TrackOn(2), 90, "36", "Aircraft Track: 2 (looking 500 ft ahead)"},
      {"the track passes nothing: the nose is not searched", TrackOn(45), 2, "(none)",
       "Aircraft Track: 45 (looking 500 ft ahead)"},
      {"no track: the nose", kNoDirection, 2, "36", "Aircraft Heading: 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(FindRunwayFlownTo(10 - North(9000), 20, c.track, AircraftDirection::Heading(c.nose, c.nose), 4)),
              c.found)
        << c.name;
    EXPECT_TRUE(window.txtDebug.Text().starts_with(c.trace + "\r\n\r\n")) << c.name << ": " << window.txtDebug.Text();
  }
  FindRunwayFlownTo(10 - North(9000), 20 + East(100), TrackOn(357.5), AircraftDirection::Heading(0, 0), 4);
  EXPECT_NE(window.txtDebug.Text().find("KAAA 36\r\n  Course: 0 - OK\r\n  Angle: 359.36"), std::string::npos)
      << window.txtDebug.Text();
  EXPECT_NE(window.txtDebug.Text().find("  Off the centre line ahead: 89 ft\r\n"), std::string::npos)
      << window.txtDebug.Text();
}

// 36 from (10, 20) and 01 from 1000 ft east of it, their extended centre lines crossing 5760 ft
// south of the thresholds: runways opening in a V. The runway the track runs down is the one flown
// to, whichever centre line the aircraft is nearer at that moment; one the track points beyond 10
// degrees from never beats one within them.
TEST_F(SideBySideTest, InAVTheRunwayTheTrackRunsDownIsFlownTo) {
  Index({Runway("36", 10, 20), Runway("01", 10, 20 + East(1000), 10)});
  FillCloseRunways(10, 20);
  const double crossingFt = 1000 / std::tan(10 * kRadian);
  struct Case {
    const char* name;
    double northFt, eastFt;  // of (10, 20)
    double track;
    const char* found;
  };
  const Case cases[] = {
      {"where the centre lines cross, flying down 36 (01 10 degrees off)", -crossingFt, 0, 0, "36"},
      {"where the centre lines cross, flying down 01", -crossingFt, 0, 10, "01"},
      {"where they cross, the track nearer 36's course", -crossingFt, 0, 3, "36"},
      {"where they cross, the track nearer 01's course", -crossingFt, 0, 7, "01"},
      {"100 ft left of the crossing, closing on 36 at 2 degrees and leaving 01's line, the nearer", -crossingFt, -100,
       2, "36"},
      {"300 ft right of 36's line, 50 ft from 01's, flying down 36 (01 11 degrees off)", -crossingFt + 2000, 300, 359,
       "36"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameOf(FindRunwayFlownTo(10 + North(c.northFt), 20 + East(c.eastFt), TrackOn(c.track),
                                       AircraftDirection::Heading(static_cast<Integer>(c.track), c.track), 4)),
              c.found)
        << c.name << "\n" << window.txtDebug.Text();
  }
  // Without looking ahead, the nearer centre line.
  EXPECT_EQ(NameOf(FindRunwayFlownTo(10 + North(-crossingFt), 20 + East(-100), TrackOn(2, 0), kNoDirection, 4)), "01");
}

// A runway up to 3 degrees beyond 10 of the track is taken where none within them passes: the
// track is read to a degree or so, and in a turn still under way, behind slews, to a few.
TEST_F(SideBySideTest, ARunwayJustBeyondTenDegreesIsTakenWhereNoneWithinThemPasses) {
  Lay(-3000);
  EXPECT_EQ(NameOf(FindRunwayFlownTo(10 - North(9000), 20, TrackOn(349), kNoDirection, 4)), "34L");
  EXPECT_NE(window.txtDebug.Text().find("KAAA 34L\r\n  Course: 0 - at the edge\r\n"), std::string::npos)
      << window.txtDebug.Text();
  EXPECT_EQ(NameOf(FindRunwayFlownTo(10 - North(9000), 20, TrackOn(347.1), kNoDirection, 4)), "34L");
  EXPECT_FALSE(FindRunwayFlownTo(10 - North(9000), 20, TrackOn(346.9), kNoDirection, 4));
}

TEST_F(SideBySideTest, TakeOffFromPartWayDownTheRunwayFindsTheRunwayUnderTheAircraft) {
  Lay(3000);  // from 2500 ft down 34L, 34R's threshold is 1118 ft away and 34L's 2500 ft
  const auto north = AircraftDirection::Heading(0, 0);
  EXPECT_EQ(NameOf(FindClosestRunway(10 + North(2500), 20, north, 1, false)), "34L");
  EXPECT_EQ(NameOf(FindClosestRunway(10 + North(3500), 20 + East(1000), north, 1, false)), "34R");
}

TEST_F(SideBySideTest, OnOneCentreLineTheNearerThresholdDecides) {
  // 36 of KBBB lies 2 nm beyond 34L on its centre line, listed first: 34L is the nearer.
  Index({Runway("36", 10 + North(2 * 6076), 20, 360, "KBBB"), Runway("34L", 10, 20)});
  FillCloseRunways(10, 20);
  EXPECT_EQ(Landing(10 - North(9000), 20), "34L");
  EXPECT_EQ(Landing(10 - North(9000), 20 + East(20)), "34L");  // a line 20 ft off is the same line
  // Without a heading nothing says which way the runways point: the nearest threshold.
  Lay(-3000);
  EXPECT_EQ(NameOf(FindClosestRunway(10 - North(9000), 20, kNoDirection, 4, false)), "34R");
}

TEST_F(SideBySideTest, ARunwayWithoutLengthIsJudgedByItsThreshold) {
  // 34X's far end is its threshold, 1000 ft east of 34L's line and 3000 ft short of 34L: it has
  // no line to be lined up with, only a point 6000 ft from the aircraft.
  const std::string latitude = std::to_string(10 - North(3000)), longitude = std::to_string(20 + East(1000));
  Index({Runway("34L", 10, 20), testsupport::RunwayLine({{0, "34X"}, {1, "360"}, {5, "KAAA.KAAA"}, {14, latitude},
                                                          {15, longitude}, {19, latitude}, {20, longitude}})});
  FillCloseRunways(10, 20);
  EXPECT_EQ(Landing(10 - North(9000), 20 + East(600)), "34L");
}

TEST_F(ClosestRunwayTest, EmptyIndexFindsNothing) {
  FillCloseRunways(10, 20);
  EXPECT_TRUE(Runways().CloseRunways.empty());
  EXPECT_FALSE(FindClosestRunway(10, 20, kNoDirection, kNoRange, false));
}

}  // namespace
}  // namespace vantorra::approach
