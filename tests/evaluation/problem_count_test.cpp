/*
 * Tests the evaluation's counting and landing checks. FlightPPScore sums only some of the problem
 * counters, and the distance and bearing to a runway's threshold are checked. The touchdown check
 * is run against a RunwayView, and the waypoint bonus is worked out for several plans. Each sound
 * the code asks for goes into a HeardSounds, whose Said list is compared with the expected
 * phrases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geodesy.h"
#include "evaluation/landing_airport.h"
#include "evaluation/heard_sounds.h"

namespace vantorra {
namespace {

using flight::FlightRecord;

using testsupport::HeardSounds;

TEST(ProblemCount, CountsTheJudgedCountersOnly) {
  FlightRecord r;
  EXPECT_EQ(FlightPPScore(r), 0);
  // Pairs of poor-trim polls and the count they add: 9 adds 0, 10 adds 1 and 25 adds 2.
  const std::pair<Integer, Long> trim[] = {{9, 0}, {10, 1}, {25, 2}};
  for (auto [polls, count] : trim) {
    r.PoorTrimUse = polls;
    EXPECT_EQ(FlightPPScore(r), count) << polls;
  }
  r = {};
  r.GroundStrikes = 7;
  // None of these three counters is among those summed.
  r.Ballooning = 3;
  r.AutopilotUsed = 100;
  EXPECT_EQ(FlightPPScore(r), 0);
  r.PoorElevatorTaxiWind[1] = 2;
  r.FlewLowOverObstacle = 1;
  // 2 from the taxi-wind entry plus 1 for the obstacle gives 3.
  EXPECT_EQ(FlightPPScore(r), 3);
}

TEST(ProblemCount, SumsInThirtyTwoBits) {
  FlightRecord r;
  // 3 × 32767 = 98301, more than a 16-bit total can hold, so the sum must be wider.
  r.BankLeftExcess = r.BankRightExcess = r.FlapSpeedExceeded = 32767;
  EXPECT_EQ(FlightPPScore(r), 3 * 32767);
}

// A runway heading north from 0,0; one nm is 1/60 degree.
RunwayView NorthRunway() {
  RunwayView rw;
  rw.isSet = true;
  rw.latitude = 0;
  rw.longitude = 0;
  // 5000 ft at 6076 ft per nm, at 60 nm per degree, puts the runway's end 5000 ft north of its
  // start.
  rw.endLatitude = 5000 / 6076.0 / 60;
  rw.endLongitude = 0;
  rw.length = 5000;
  rw.width = 150;
  rw.offsetThreshold = 500;
  rw.airport = " Test Field ";
  return rw;
}

TEST(ProblemCount, DistanceAndBearingToTheThreshold) {
  RunwayView none;
  // -99999 is the answer when no runway is set.
  EXPECT_EQ(DistanceAirportWithoutILSCheck(none, 1, 1), CCur(-99999));
  EXPECT_EQ(BearingAirportWithoutILSCheck(none, 1, 1, 0), CCur(-99999));
  const RunwayView rw = NorthRunway();
  // From due south the threshold lies at 360 true; a variation of 10 gives 350.
  EXPECT_EQ(BearingAirportWithoutILSCheck(rw, -0.1, 0, 10), CCur(350));
  // Variation 10 on a true bearing of 5: 355.
  const double lat = -std::cos(5 * kPi / 180) / 60, lon = -std::sin(5 * kPi / 180) / 60;
  EXPECT_NEAR(BearingAirportWithoutILSCheck(rw, lat, lon, 10).ToDouble(), 355, 0.01);
  // 0.1 degree south is 6 nm.
  EXPECT_NEAR(DistanceAirportWithoutILSCheck(rw, -0.1, 0).ToDouble(), 6, 0.001);
}

struct TouchdownCase {
  const char* name;
  double alongNm;       // from the threshold, along the runway (negative: behind it)
  double offCentreFt;   // east of the centre line, in feet
  Boolean before;       // LandedOnRunway before the check
  Boolean landed;
  bool greeted;
};

TEST(ProblemCount, TouchdownAgainstTheRunway) {
  // 0.1646 nm is about 1000 ft. The runway is 150 ft wide, so 40 ft off the centre line lands on
  // it and 80 ft off does not. Past the runway's length or behind its threshold, LandedOnRunway
  // keeps its old value. The trimmed ident is spoken unless the touchdown is 2.5 nm out.
  const TouchdownCase cases[] = {
      {"1000 ft beyond the threshold", 0.1646, 0, False, True, true},
      {"40 ft off the centre line", 0.1646, 40, False, True, true},
      {"80 ft off", 0.1646, 80, True, False, true},
      {"beyond the runway's length: kept", 1.0, 0, False, False, true},
      {"behind the threshold: kept", -0.1, 0, True, True, true},
      {"2.5 nm out: no greeting", 2.5, 0, False, False, false},
  };
  for (const auto& c : cases) {
    HeardSounds outside;
    FlightRecord r;
    r.LandedOnRunway = c.before;
    // Positions are given in degrees: nm / 60, and ft / 6076 / 60.
    LandAirportWithoutILSCheck(r, NorthRunway(), c.alongNm / 60, c.offCentreFt / 6076 / 60, 0, " EGLL ", outside.sound);
    EXPECT_EQ(r.LandedOnRunway, c.landed) << c.name;
    EXPECT_EQ(outside.Said() == std::vector<std::string>{"PlayStringPhoneticallyAlways\tEGLL"}, c.greeted) << c.name;
    // The straight-line distance in nm from the runway's start to the touchdown.
    EXPECT_NEAR(r.DistanceFromNumbers, std::hypot(c.alongNm, c.offCentreFt / 6076), 1e-4) << c.name;
  }
  HeardSounds outside;
  FlightRecord r;
  LandAirportWithoutILSCheck(r, NorthRunway(), 0.1646 / 60, 0, 0, "", outside.sound);
  // The distance from the numbers less the 500 ft offset threshold: 0.1646 - 0.0823 ≈ 0.0823 nm.
  EXPECT_NEAR(r.DistanceFromThreshold, 0.1646 - 500 / 6076.0, 1e-4);
  // remainder treats 0 and 360 as the same heading.
  EXPECT_NEAR(std::remainder(r.TouchdownBearing, 360), 0, 0.01) << "straight along the runway";
}

TEST(ProblemCount, NoLandingRunwayLeavesTheRecordAlone) {
  HeardSounds outside;
  FlightRecord r;
  RunwayView cleared = NorthRunway();
  cleared.isSet = false;
  // With isSet false nothing in the record changes and nothing is said.
  LandAirportWithoutILSCheck(r, cleared, 0.001, 0, 0, "EGLL", outside.sound);
  EXPECT_EQ(r.DistanceFromNumbers, 0);
  EXPECT_EQ(r.DistanceFromThreshold, 0);
  EXPECT_EQ(r.TouchdownBearing, 0);
  EXPECT_EQ(r.LandedOnRunway, False);
  EXPECT_TRUE(outside.Said().empty());
}

struct WaypointCase {
  const char* name;
  int count;
  int missed;       // index of a missed waypoint, 0 for none
  double distance;  // of the passed ones
  bool heavy;
  double bonus;
  const char* crossed;  // the number of waypoints crossed, spelled
};

TEST(ProblemCount, WaypointBonus) {
  // Index 0 of the plan is never filled. With 5 waypoints all passed, the bonus is 2 and "4" is
  // spoken; a missed waypoint gives no bonus and the count stops at 3; 25 waypoints are capped at
  // 10. Waypoints passed at 2.5 nm count for a heavy aircraft but not a light one.
  const WaypointCase cases[] = {
      {"one waypoint: nothing", 1, 0, 0.5, false, 0, nullptr},
      {"5, all passed", 5, 0, 0.5, false, 2, "4"},
      {"5, waypoint 3 missed", 5, 3, 0.5, false, 0, "3"},
      {"25 capped at 10", 25, 0, 1.0, false, 10, "24"},
      {"2.5 nm, light", 5, 0, 2.5, false, 0, "0"},
      {"2.5 nm, heavy", 5, 0, 2.5, true, 2, "4"},
  };
  for (const auto& c : cases) {
    std::vector<WaypointPass> plan(static_cast<size_t>(c.count));
    for (int i = 1; i < c.count; ++i) {
      // A missed waypoint is placed 50 nm away; each passed time is i × 100.
      plan[static_cast<size_t>(i)] = {i == c.missed ? 50.0 : c.distance, i * 100};
    }
    HeardSounds outside;
    EXPECT_EQ(WayPointFinalAnalysis(plan, c.heavy, outside.sound), c.bonus) << c.name;
    const std::vector<std::string> said = outside.Said();
    if (!c.crossed) {
      EXPECT_TRUE(said.empty()) << c.name;
      continue;
    }
    // Four sounds, of which the third is not checked.
    ASSERT_EQ(said.size(), 4u) << c.name;
    EXPECT_EQ(said[0], std::string("PlayStringPhoneticallyAlways\t") + c.crossed) << c.name;
    EXPECT_EQ(said[1], "WayPointsWereCrossedCorrectly.wav");
    EXPECT_EQ(said[3], "WayPointsWereInTheirCorrectSequence.wav");
  }
}

}  // namespace
}  // namespace vantorra
