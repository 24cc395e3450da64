// The program's choice of the runway an aircraft is landing on or taking off from, over the
// stand-in's scenery list. The aircraft is put where the stand-in's own geometry says it is lined
// up: for the landing, at the 500 ft point of a runway end's 3-degree path to its aiming point,
// tracking the centre line with its nose into a crosswind, as the monitor meets it in the poll
// that descends through 500 ft; for the take-off, part-way down a runway abeam the staggered
// threshold of the runway beside it, where that threshold is the nearer one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "core/geodesy.h"
#include "approach_plan.h"
#include "core/files.h"
#include "form/main_form.h"
#include "monitor/steps.h"
#include "program_placement.h"
#include "sim/standin_scenery.h"
#include "support/poll_parts.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

// A Cessna's ground speed over the threshold into a headwind: the shortest move of a poll, which
// the track is measured over.
constexpr double kGroundSpeedKt = 50;
constexpr double kPollSeconds = 0.5;

// The other runway ends of the same airport within 10 degrees of an end's course: the runways
// the heading test of the search cannot tell apart from it.
std::vector<const RunwayEnd*> ParallelNeighbours(const RunwayEnd& end) {
  std::vector<const RunwayEnd*> neighbours;
  for (const RunwayEnd& other : testing::StandInScenery().RunwayEnds())
    if (&other != &end && other.icao == end.icao && std::abs(AngleDifference(other.courseDeg, end.courseDeg)) <= 10)
      neighbours.push_back(&other);
  return neighbours;
}

Integer Whole(double degrees) { return static_cast<Integer>(std::lround(WrapDegrees(degrees))) % 360; }

class RunwayChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window_);
    approach::RunwayLoad load;
    approach::LoadPosition at;
    approach::BuildRunwayIndex(ReadFile(testing::ProgramRunwayFile().string()), load, nullptr, at);
    approach::Runways().Index = load.index;
  }
  void TearDown() override {
    approach::CreateRunwayIndex();
    form::InstallForm(nullptr);
  }

  static std::string Expected(const RunwayEnd& end) { return end.icao + " " + approach::PadRunwayNumber(end.name); }

  // The monitor's own step in the poll that descends through 500 ft in Landing mode, the
  // aircraft at `where` on `end`'s final, with its nose `crab` degrees off the centre line, having
  // been at `before` in the previous poll. The runway it takes as the landing runway.
  std::string ChosenAt500Ft(const RunwayEnd& end, const GeoPoint& before, const GeoPoint& where, double crab) {
    SimSnapshot prev, now;
    prev.Latitude = before.latitudeDeg;
    prev.Longitude = before.longitudeDeg;
    prev.RadioAltitude = Ft(505);
    now.Latitude = where.latitudeDeg;
    now.Longitude = where.longitudeDeg;
    now.RadioAltitude = Ft(495);
    now.MagneticVariation = std::lround(end.variationDeg);
    now.TrueHeading = Whole(end.courseDeg + crab);
    now.MagneticHeading = Whole(now.TrueHeading - now.MagneticVariation);
    prev.TrueHeading = now.TrueHeading;
    prev.MagneticHeading = now.MagneticHeading;
    prev.MagneticVariation = now.MagneticVariation;

    testsupport::PollParts parts;
    flight::FlightState state;
    state.mode.FlightMode.Landing = True;
    PollContext p = parts.Context(now, prev, state);
    RefreshCloseRunways(p);
    LandingRunwayChoice(p);
    const approach::RunwayEntry& chosen = p.LandingRunway();
    return IsTrue(chosen.IsSet) ? p.flightPlan.DestinationIdent + " " + chosen.Name : "(none)";
  }

  // The same, having flown the centre line since the previous poll.
  std::string ChosenAt500Ft(const RunwayEnd& end, const GeoPoint& where, double crab) {
    return ChosenAt500Ft(end, Travel(where, end.courseDeg + 180, kGroundSpeedKt * kPollSeconds / 3600), where, crab);
  }

  // What the search by the nose alone finds there: how the runway was chosen before the track.
  static std::string FoundByTheNose(const RunwayEnd& end, const GeoPoint& where, double crab) {
    const Integer variation = static_cast<Integer>(std::lround(end.variationDeg));
    const Integer nose = Whole(end.courseDeg + crab);
    approach::FillCloseRunways(where.latitudeDeg, where.longitudeDeg);
    const auto found = approach::FindClosestRunway(
        where.latitudeDeg, where.longitudeDeg, approach::AircraftDirection::Heading(nose, Whole(nose - variation)), 4, true);
    return found ? found->Code + " " + found->Name : "(none)";
  }

  form::MainForm window_;
};

TEST_F(RunwayChoice, EveryRunwayEndIsFoundFromItsFinalWhateverTheCrab) {
  const auto& ends = testing::StandInScenery().RunwayEnds();
  ASSERT_GE(ends.size(), 150u) << "the list's runway ends";
  const double crabs[] = {0, 5, -5, 10, -10, 15, -15, 20, -20};
  const double pathNm = 500 / std::tan(3 * kRadiansPerDegree) / kFeetPerNm;
  std::printf("runway ends: %zu (%zu beside a parallel)\n", ends.size(),
              static_cast<size_t>(std::count_if(ends.begin(), ends.end(),
                                                [](const RunwayEnd& e) { return !ParallelNeighbours(e).empty(); })));
  for (double crab : crabs) {
    int right = 0, rightByTheNose = 0;
    for (const RunwayEnd& end : ends) {
      const GeoPoint at500 = Travel(end.LandingThreshold(), end.courseDeg, AimingDistanceFt(end) / kFeetPerNm - pathNm);
      const std::string chosen = ChosenAt500Ft(end, at500, crab);
      EXPECT_EQ(chosen, Expected(end)) << "nose " << crab << " degrees off the centre line";
      right += chosen == Expected(end);
      rightByTheNose += FoundByTheNose(end, at500, crab) == Expected(end);
    }
    std::printf("nose %+3.0f degrees off the track: %d of %zu found (by the nose alone: %d)\n", crab, right,
                ends.size(), rightByTheNose);
  }
}

// The positions a simulator gives in slew, in a replay, at a reposition or when it stalls for a
// moment: the move between the two polls is no track, and the nose, lined up with the runway,
// decides. A move that is long enough and near the nose but passes no runway leaves the search
// by the nose to find it.
TEST_F(RunwayChoice, AMoveThatIsNoTrackLeavesTheChoiceToTheNose) {
  struct OddMove {
    const char* name;
    double courseOffTheRunway;  // the move's course, degrees off the runway's course (NaN: due south)
    double feet;
  };
  const OddMove moves[] = {
      {"no move", 0, 0},
      {"a hundredth of a foot forward", 0, 0.01},
      {"a third of a foot forward", 0, 0.3},
      {"a foot forward across the centre line", 30, 1},
      {"a foot back", 180, 1},
      {"50 ft back", 180, 50},
      {"300 ft sideways", 90, 300},
      {"300 ft sideways the other way", -90, 300},
      {"50 ft forward, 30 degrees across", 30, 50},
      {"the previous poll 60 nm north", std::nan(""), 60 * kFeetPerNm},
  };
  const auto& ends = testing::StandInScenery().RunwayEnds();
  const double pathNm = 500 / std::tan(3 * kRadiansPerDegree) / kFeetPerNm;
  for (const OddMove& move : moves) {
    int right = 0;
    for (const RunwayEnd& end : ends) {
      const GeoPoint at500 = Travel(end.LandingThreshold(), end.courseDeg, AimingDistanceFt(end) / kFeetPerNm - pathNm);
      const double course = std::isnan(move.courseOffTheRunway) ? 180 : end.courseDeg + move.courseOffTheRunway;
      const GeoPoint before = Travel(at500, course + 180, move.feet / kFeetPerNm);
      const std::string chosen = ChosenAt500Ft(end, before, at500, 0);
      EXPECT_EQ(chosen, Expected(end)) << move.name;
      right += chosen == Expected(end);
    }
    std::printf("%-40s %d of %zu found\n", move.name, right, ends.size());
  }
}

// The course the program reads from the shortest move it takes a track from is within a degree
// of the course flown, in every direction from every runway end of the list.
TEST_F(RunwayChoice, TheShortestMoveATrackIsReadFromGivesItsCourseWithinADegree) {
  double worst = 0;
  for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) {
    for (double course = 0; course < 360; course += 0.25) {
      const GeoPoint to = Travel(end.end, course, kShortestTrackMoveFt / kFeetPerNm);
      const double read = CalcAngle(end.end.latitudeDeg, end.end.longitudeDeg, to.latitudeDeg, to.longitudeDeg);
      worst = std::max(worst, std::abs(AngleDifference(read, course)));
    }
  }
  EXPECT_LE(worst, 1.0);
  std::printf("moves of %.0f ft: the course read is at worst %.2f degrees off\n", kShortestTrackMoveFt, worst);
}

// Part-way down a runway, abeam the threshold of the runway beside it that begins farther along:
// that threshold lies nearer than the runway's own beginning, and a choice by the nearest
// threshold takes the runway beside.
TEST_F(RunwayChoice, TakingOffFromPartWayDownTheRunwayAbeamTheNeighboursThreshold) {
  int placed = 0, right = 0;
  for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) {
    for (const RunwayEnd* neighbour : ParallelNeighbours(end)) {
      const LineOffset abeam = OffsetFromLine(end.end, end.courseDeg, neighbour->end);
      const double alongFt = abeam.alongNm * kFeetPerNm;
      // Abeam a point of this runway, within the mile the take-off search reaches.
      if (alongFt < 200 || alongFt > std::min(end.lengthFt - 200, 0.9 * kFeetPerNm)) continue;
      const GeoPoint where = Travel(end.end, end.courseDeg, abeam.alongNm);
      if (!(DistanceNm(where, neighbour->end) < DistanceNm(where, end.end))) continue;
      ++placed;
      approach::FillCloseRunways(where.latitudeDeg, where.longitudeDeg);
      const Integer heading = Whole(end.courseDeg);
      const auto found = approach::FindClosestRunway(
          where.latitudeDeg, where.longitudeDeg,
          approach::AircraftDirection::Heading(heading, end.MagneticHeading()), 1, false);
      const std::string taken = found ? found->Code + " " + found->Name : "(none)";
      EXPECT_EQ(taken, Expected(end)) << alongFt << " ft down the runway, abeam " << neighbour->name;
      right += taken == Expected(end);
    }
  }
  EXPECT_GE(placed, 20) << "the list's staggered runways side by side";
  std::printf("take-offs abeam a nearer neighbouring threshold: %d, found right: %d\n", placed, right);
}

}  // namespace
}  // namespace vantorra::sim
