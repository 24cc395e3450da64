// The program's choice of the runway an aircraft is landing on or taking off from, over the
// stand-in's scenery list. The aircraft is put where the stand-in's own geometry says it is lined
// up: for the landing, flown down a runway end's final into the 500 ft point of its 3-degree path
// to its aiming point, tracking the centre line with its nose into a crosswind, polled by the
// monitor's every-poll section up to the poll that descends through 500 ft; for the take-off,
// part-way down a runway abeam the staggered threshold of the runway beside it, where that
// threshold is the nearer one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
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
#include "monitor/track_flown.h"
#include "program_placement.h"
#include "sim/standin_scenery.h"
#include "support/poll_parts.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
// Moves are measured in the program's feet: a move of 10 ft here is 10 ft to the monitor.
constexpr double kProgramFeetPerNm = vantorra::kFeetPerNm;
// A poll's move on the Cessna's final in calm air, 50 kt over the ground.
constexpr double kCalmFinalFt = 42;
// The polls flown into the 500 ft poll: as many as the monitor keeps.
constexpr int kPollsFlown = flight::kRecentPolls;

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

GeoPoint Moved(const GeoPoint& from, double courseDeg, double feet) {
  return Travel(from, courseDeg, feet / kProgramFeetPerNm);
}

// Where the aircraft is in one poll, and where its nose points (true).
struct PollAt {
  GeoPoint at;
  double noseDeg = 0;
};

// kPollsFlown polls down a runway end's centre line, `feet` apart, the last at `last`, the nose
// `crab` degrees off the course.
std::vector<PollAt> FinalInto(const RunwayEnd& end, const GeoPoint& last, double feet, double crab) {
  std::vector<PollAt> polls;
  for (int i = kPollsFlown - 1; i >= 0; --i)
    polls.push_back({Moved(last, end.courseDeg + 180, feet * i), end.courseDeg + crab});
  return polls;
}

// The 500 ft point of an end's 3-degree path to its aiming point.
GeoPoint At500Ft(const RunwayEnd& end) {
  const double pathNm = 500 / std::tan(3 * kRadiansPerDegree) / kFeetPerNm;
  return Travel(end.LandingThreshold(), end.courseDeg, AimingDistanceFt(end) / kFeetPerNm - pathNm);
}

// One count of a table: runway ends found right of those tried.
struct Found {
  int right = 0, tried = 0;
};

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

  // The monitor's every-poll section over the polls of `end`'s final, in Landing mode, the last
  // one descending through 500 ft (the close runways refreshed in it). The runway it takes there
  // as the landing runway.
  std::string ChosenAt500Ft(const RunwayEnd& end, const std::vector<PollAt>& polls) {
    testsupport::PollParts parts;
    flight::FlightState state;
    state.mode.FlightMode.Landing = True;
    SimSnapshot prev;
    for (size_t i = 0; i < polls.size(); ++i) {
      const bool last = i + 1 == polls.size();
      SimSnapshot now;
      now.Latitude = polls[i].at.latitudeDeg;
      now.Longitude = polls[i].at.longitudeDeg;
      now.RadioAltitude = Ft(last ? 495 : 520);
      now.MagneticVariation = std::lround(end.variationDeg);
      now.TrueHeading = Whole(polls[i].noseDeg);
      now.MagneticHeading = Whole(now.TrueHeading - now.MagneticVariation);
      if (i == 0) prev = now;
      parts.pollCount = 3200 - static_cast<Long>(polls.size() - 1 - i);
      PollContext p = parts.Context(now, prev, state);
      EveryPollSection(p);
      prev = now;
    }
    const approach::RunwayEntry& chosen = parts.plan.LandingRunway;
    return IsTrue(chosen.IsSet) ? parts.plan.DestinationIdent + " " + chosen.Name : "(none)";
  }

  using Flight = std::function<std::vector<PollAt>(const RunwayEnd&, const GeoPoint& at500)>;

  // Over every runway end of the list, the polls `flight` gives into its 500 ft point: how many
  // ends were found right. A wrong one fails the test, named with `what`.
  Found OverEveryEnd(const std::string& what, const Flight& flight) {
    Found found;
    for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) {
      const std::string chosen = ChosenAt500Ft(end, flight(end, At500Ft(end)));
      EXPECT_EQ(chosen, Expected(end)) << what;
      found.right += chosen == Expected(end);
      ++found.tried;
    }
    return found;
  }

  // Whether the search by the nose alone finds the end at its 500 ft point.
  static bool FoundByTheNose(const RunwayEnd& end, double crab) {
    const GeoPoint where = At500Ft(end);
    const Integer variation = static_cast<Integer>(std::lround(end.variationDeg));
    const Integer nose = Whole(end.courseDeg + crab);
    approach::FillCloseRunways(where.latitudeDeg, where.longitudeDeg);
    const auto found = approach::FindClosestRunway(
        where.latitudeDeg, where.longitudeDeg, approach::AircraftDirection::Heading(nose, Whole(nose - variation)), 4, true);
    return found && found->Code + " " + found->Name == Expected(end);
  }

  form::MainForm window_;
};

std::string Named(const char* what, double value) {
  char text[80];
  std::snprintf(text, sizeof(text), what, value);
  return text;
}

// Into a headwind the Cessna's final flies as little as 10 ft a poll, crabbed up to 20 degrees
// into the wind across it, and 1.7 ft into 50 kt of wind from 20 degrees off the runway; in calm
// air 42 ft.
TEST_F(RunwayChoice, EveryRunwayEndIsFoundFromItsFinalAtAnySpeedWhateverTheCrab) {
  const auto& ends = testing::StandInScenery().RunwayEnds();
  ASSERT_GE(ends.size(), 150u) << "the list's runway ends";
  std::printf("runway ends: %zu (%zu beside a parallel)\n", ends.size(),
              static_cast<size_t>(std::count_if(ends.begin(), ends.end(),
                                                [](const RunwayEnd& e) { return !ParallelNeighbours(e).empty(); })));
  for (const double feet : {1.7, 10.0, 15.0, 20.0, 24.0, kCalmFinalFt}) {
    for (const double crab : {-20, -15, -10, -5, 0, 5, 10, 15, 20}) {
      const Found found = OverEveryEnd(Named("%.1f ft a poll", feet) + Named(", the nose %+.0f degrees off", crab),
                                       [&](const RunwayEnd& end, const GeoPoint& at500) {
                                         return FinalInto(end, at500, feet, crab);
                                       });
      int byTheNose = 0;
      for (const RunwayEnd& end : ends) byTheNose += FoundByTheNose(end, crab);
      std::printf("%4.1f ft a poll, nose %+3.0f degrees off the track: %d of %d found (by the nose alone: %d)\n", feet,
                  crab, found.right, found.tried, byTheNose);
    }
  }
}

// The positions a simulator gives in slew, in a replay, at a reposition or when it stalls for a
// moment, in the poll before the 500 ft one of a final flown in calm air: the move into the
// 500 ft poll is no track, and what was flown before it, or the nose, decides.
TEST_F(RunwayChoice, AnOddMoveIntoThe500FtPollIsNoTrack) {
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
      {"the previous poll 60 nm north", std::nan(""), 60 * kProgramFeetPerNm},
  };
  for (const OddMove& move : moves) {
    const Found found = OverEveryEnd(move.name, [&move](const RunwayEnd& end, const GeoPoint& at500) {
      std::vector<PollAt> polls = FinalInto(end, at500, kCalmFinalFt, 0);
      const double course = std::isnan(move.courseOffTheRunway) ? 180 : end.courseDeg + move.courseOffTheRunway;
      polls[polls.size() - 2].at = Moved(at500, course + 180, move.feet);
      return polls;
    });
    std::printf("%-40s %d of %d found\n", move.name, found.right, found.tried);
  }
}

// The position stands still for one to three polls into the 500 ft poll (the simulator stalls,
// or does not refresh its position) on a crabbed final: the track flown before it decides.
TEST_F(RunwayChoice, APositionFrozenInto500FtGoesByTheTrackFlownBeforeIt) {
  for (const int frozen : {1, 2, 3}) {
    for (const double feet : {1.7, 10.0, 24.0, kCalmFinalFt}) {
      for (const double crab : {-20, -12, 12, 20}) {
        const std::string what = Named("frozen for %.0f poll(s)", frozen) + Named(" after %.1f ft a poll", feet) +
                                 Named(", the nose %+.0f degrees off", crab);
        const Found found = OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
          // At the 500 ft point `frozen` polls early, then standing there.
          std::vector<PollAt> polls = FinalInto(end, at500, feet, crab);
          polls.erase(polls.begin(), polls.begin() + frozen);
          for (int i = 0; i < frozen; ++i) polls.push_back(polls.back());
          return polls;
        });
        std::printf("%s: %d of %d found\n", what.c_str(), found.right, found.tried);
      }
    }
  }
}

// A slew of one poll, 20 to 30 degrees off the nose, into the 500 ft poll or the poll before it,
// on a final flown straight or crabbed: the polls flown around it decide.
TEST_F(RunwayChoice, AOnePollSlewIsNoTrack) {
  for (const bool intoThe500FtPoll : {true, false}) {
    for (const double crab : {-15, 0, 15}) {
      for (const double slew : {-30, -25, -20, 20, 25, 30}) {
        const std::string what = Named("a slew %+.0f degrees off the nose", slew) +
                                 (intoThe500FtPoll ? " into the 500 ft poll" : " a poll before it") +
                                 Named(", the nose %+.0f degrees off the track", crab);
        const Found found = OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
          // The polls before the slew flown on a line of their own beside the centre line, those
          // after it on the centre line into the 500 ft point.
          std::vector<PollAt> polls = FinalInto(end, at500, kCalmFinalFt, crab);
          const size_t slewed = polls.size() - (intoThe500FtPoll ? 1 : 2);
          const GeoPoint before = Moved(polls[slewed].at, end.courseDeg + crab + slew + 180, kCalmFinalFt);
          for (size_t i = 0; i < slewed; ++i)
            polls[i].at = Moved(before, end.courseDeg + 180, kCalmFinalFt * static_cast<double>(slewed - 1 - i));
          return polls;
        });
        std::printf("%s: %d of %d found\n", what.c_str(), found.right, found.tried);
      }
    }
  }
}

// The shortest track the search takes gives the course flown to far under a degree before it is
// rounded to the whole degree: from every runway end of the list, and at latitudes from 70 S to
// 70 N across the date line, in every direction.
TEST_F(RunwayChoice, TheShortestTrackGivesTheCourseFlown) {
  std::vector<GeoPoint> from;
  for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) from.push_back(end.end);
  for (double latitude = -70; latitude <= 70; latitude += 5) from.push_back({latitude, 179.99995});
  double worst = 0;
  for (const GeoPoint& a : from) {
    for (double course = 0; course < 360; course += 0.25) {
      const GeoPoint b = Moved(a, course, kShortestTrackFt);
      const double read = MoveBetween(a.latitudeDeg, a.longitudeDeg, b.latitudeDeg, b.longitudeDeg).CourseDegrees();
      worst = std::max(worst, std::abs(AngleDifference(read, CourseDeg(a, b))));
    }
  }
  EXPECT_LE(worst, 0.001);
  std::printf("a track of %.0f ft: its course is at worst %.6f degrees off the course flown\n", kShortestTrackFt, worst);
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
