// The program's choice of the runway an aircraft is landing on or taking off from, over the
// stand-in's scenery list. The aircraft is put where the stand-in's own geometry says it is lined
// up: for the landing, flown down a runway end's final into the 500 ft point of its 3-degree path
// to its aiming point, tracking the centre line with its nose into a crosswind, polled by the
// monitor's every-poll section up to the poll that descends through 500 ft; for the take-off,
// part-way down a runway abeam the staggered threshold of the runway beside it, where that
// threshold is the nearer one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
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
#include "runway_choice_support.h"
#include "sim/standin_scenery.h"
#include "support/poll_parts.h"

namespace vantorra::sim {
namespace {

using testing::Choices;
using testing::CourseReadFrom;
using testing::Expected;
using testing::Found;
using testing::kPollsFlown;
using testing::PollAt;
using testing::Whole;

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
// Moves are measured in the program's feet: a move of 10 ft here is 10 ft to the monitor.
constexpr double kProgramFeetPerNm = vantorra::kFeetPerNm;
// A poll's move on the Cessna's final in calm air, 50 kt over the ground.
constexpr double kCalmFinalFt = 42;
// The other runway ends of the same airport within 10 degrees of an end's course: the runways
// the heading test of the search cannot tell apart from it.
std::vector<const RunwayEnd*> ParallelNeighbours(const RunwayEnd& end) {
  std::vector<const RunwayEnd*> neighbours;
  for (const RunwayEnd& other : testing::StandInScenery().RunwayEnds())
    if (&other != &end && other.icao == end.icao && std::abs(AngleDifference(other.courseDeg, end.courseDeg)) <= 10)
      neighbours.push_back(&other);
  return neighbours;
}

GeoPoint Moved(const GeoPoint& from, double courseDeg, double feet) {
  return Travel(from, courseDeg, feet / kProgramFeetPerNm);
}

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

class RunwayChoice : public ::testing::Test {
 protected:
  void SetUp() override { harness_.emplace(testing::ProgramRunwayFile().string()); }
  void TearDown() override { harness_.reset(); }

  using Flight = std::function<std::vector<PollAt>(const RunwayEnd&, const GeoPoint& at500)>;

  // Over every runway end of the list, the polls `flight` gives into its 500 ft point: how many
  // ends were found right. A wrong one by the program fails the test, named with `what`.
  Found OverEveryEnd(const std::string& what, const Flight& flight) {
    Found found;
    for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) {
      const Choices chosen = harness_->ChosenAt500Ft(end, flight(end, At500Ft(end)));
      EXPECT_EQ(chosen.program, Expected(end)) << what;
      found.Add(chosen, Expected(end));
    }
    return found;
  }

  // Prints one row of a table: the program's count, then the older rules'.
  static void Row(const std::string& what, const Found& found) {
    std::printf("%-60s %3d of %d %s\n", what.c_str(), found.right, found.tried, found.Olders().c_str());
  }

  std::optional<testing::RunwayChoiceHarness> harness_;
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
      const std::string what = Named("%.1f ft a poll", feet) + Named(", the nose %+.0f degrees off", crab);
      Row(what, OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
            return FinalInto(end, at500, feet, crab);
          }));
    }
  }
}

// A turn onto final still under way at the 500 ft poll, as a pilot flying a circuit by hand often
// rolls out near 500 ft: a steady turn of `perSecond` degrees a second (right positive) along the
// sixteen polls into the 500 ft point, `feet` apart, the aircraft there on the centre line but
// still `shortDeg` degrees short of the runway's course, rolling out a moment later; the nose
// `crab` degrees off the course flown.
std::vector<PollAt> TurnInto(const RunwayEnd& end, const GeoPoint& at500, double feet, double perSecond,
                             double shortDeg, double crab) {
  const double perPoll = perSecond / 2;
  const double courseAt500 = end.courseDeg - (perPoll > 0 ? shortDeg : -shortDeg);
  std::vector<PollAt> polls(kPollsFlown);
  GeoPoint at = at500;
  polls.back() = {at, courseAt500 + crab};
  for (int k = 1; k < kPollsFlown; ++k) {
    at = Moved(at, courseAt500 - perPoll * (k - 0.5) + 180, feet);
    polls[kPollsFlown - 1 - k] = {at, courseAt500 - perPoll * k + crab};
  }
  return polls;
}

// One rate of turn a test, so that the rates run side by side.
class RunwayChoiceInATurn : public RunwayChoice, public ::testing::WithParamInterface<double> {};

TEST_P(RunwayChoiceInATurn, ATurnOntoFinalStillUnderWayAt500Ft) {
  const double perSecond = GetParam();
  for (const double side : {1, -1}) {
    for (const double feet : {59.0, 30.0, 20.0}) {
      for (const double crab : {0, -15, 15}) {
        for (const double shortDeg : {0, 1, 2, 3, 4, 5, 6}) {
          const std::string what = Named(side > 0 ? "turning right %.0f deg/s" : "turning left %.0f deg/s", perSecond) +
                                   Named(", %.0f short", shortDeg) + Named(", %.0f ft a poll", feet) +
                                   Named(", nose %+.0f", crab);
          Row(what, OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
                return TurnInto(end, at500, feet, side * perSecond, shortDeg, crab);
              }));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DegreesASecond, RunwayChoiceInATurn, ::testing::Values(3.0, 5.0, 8.0),
                         [](const ::testing::TestParamInfo<double>& rate) { return std::to_string(std::lround(rate.param)); });

// A small fixed sequence of numbers from -1 to 1, the same on every run.
class Jitter {
 public:
  explicit Jitter(unsigned seed) : state_(seed * 2654435761u + 1) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1;
  }

 private:
  unsigned state_;
};

// The position wobbling sideways by up to `wobble` ft on a straight final, `feet` a poll, the nose
// `crab` degrees off: either side in turn, or at random.
TEST_F(RunwayChoice, APositionWobblingSidewaysIsAveragedOut) {
  for (const bool random : {false, true}) {
    for (const double wobble : {1.0, 2.0, 5.0}) {
      for (const double feet : {5.0, 10.0, 20.0, 40.0, 59.0}) {
        for (const double crab : {0, -15, 15}) {
          const std::string what = Named(random ? "random wobble up to %.0f ft" : "wobble of %.0f ft either side", wobble) +
                                   Named(", %.0f ft a poll", feet) + Named(", nose %+.0f", crab);
          unsigned seed = 0;
          double worst = 0;
          const Found found = OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
            std::vector<PollAt> polls = FinalInto(end, at500, feet, crab);
            Jitter jitter(++seed);
            for (size_t i = 0; i < polls.size(); ++i) {
              const double aside = random ? wobble * jitter.Next() : (i % 2 ? wobble : -wobble);
              polls[i].at = Moved(polls[i].at, end.courseDeg + 90, aside);
            }
            const std::optional<double> read = CourseReadFrom(polls);
            worst = std::max(worst, read ? std::abs(AngleDifference(*read, end.courseDeg)) : 180.0);
            return polls;
          });
          Row(what + Named(", course read at worst %.2f off", worst), found);
        }
      }
    }
  }
}

// A replay puts the aircraft a mile back along its final for one to four polls, then returns it,
// the poll before the 500 ft one or in it, to where it was flying; the nose 15 degrees off toward
// a runway beside, or on the track.
TEST_F(RunwayChoice, AReplaysReturnToTheFinalKeepsTheTrackFlownBeforeIt) {
  for (const int jumped : {1, 2, 3, 4}) {
    for (const int returnedBefore500 : {1, 0}) {
      for (const double crab : {0, -15, 15}) {
        const std::string what = Named("a mile back for %.0f poll(s)", jumped) +
                                 (returnedBefore500 ? ", back a poll before 500 ft" : ", back at 500 ft") +
                                 Named(", nose %+.0f", crab);
        Row(what, OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
              std::vector<PollAt> polls = FinalInto(end, at500, kCalmFinalFt, crab);
              // The poll it is back in: the 500 ft one, or the one before.
              const size_t back = polls.size() - 1 - static_cast<size_t>(returnedBefore500);
              for (size_t i = back - static_cast<size_t>(jumped); i < back; ++i)
                polls[i].at = Moved(polls[i].at, end.courseDeg + 180, kProgramFeetPerNm);
              return polls;
            }));
      }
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
    Row(move.name, OverEveryEnd(move.name, [&move](const RunwayEnd& end, const GeoPoint& at500) {
          std::vector<PollAt> polls = FinalInto(end, at500, kCalmFinalFt, 0);
          const double course = std::isnan(move.courseOffTheRunway) ? 180 : end.courseDeg + move.courseOffTheRunway;
          polls[polls.size() - 2].at = Moved(at500, course + 180, move.feet);
          return polls;
        }));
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
        Row(what, OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
              // At the 500 ft point `frozen` polls early, then standing there.
              std::vector<PollAt> polls = FinalInto(end, at500, feet, crab);
              polls.erase(polls.begin(), polls.begin() + frozen);
              for (int i = 0; i < frozen; ++i) polls.push_back(polls.back());
              return polls;
            }));
      }
    }
  }
}

// One to three slews in a row, 20 to 30 degrees off the nose, into the 500 ft poll or the poll
// before it, on a final flown straight or crabbed: the polls flown before them decide.
TEST_F(RunwayChoice, SlewsAreNoTrack) {
  for (const int slews : {1, 2, 3}) {
    for (const bool intoThe500FtPoll : {true, false}) {
      for (const double crab : {-15, 0, 15}) {
        for (const double slew : {-30, -25, -20, 20, 25, 30}) {
          const std::string what = Named("%.0f slew(s)", slews) + Named(" %+.0f degrees off the nose", slew) +
                                   (intoThe500FtPoll ? " into the 500 ft poll" : " a poll before it") +
                                   Named(", the nose %+.0f", crab);
          Row(what, OverEveryEnd(what, [&](const RunwayEnd& end, const GeoPoint& at500) {
                // The polls after the slews on the centre line into the 500 ft point, those before
                // them on a line of their own beside it.
                std::vector<PollAt> polls = FinalInto(end, at500, kCalmFinalFt, crab);
                const size_t slewed = polls.size() - (intoThe500FtPoll ? 1 : 2);
                for (size_t i = slewed; i > slewed - static_cast<size_t>(slews); --i)
                  polls[i - 1].at = Moved(polls[i].at, end.courseDeg + crab + slew + 180, kCalmFinalFt);
                const size_t before = slewed - static_cast<size_t>(slews);
                for (size_t i = 0; i < before; ++i)
                  polls[i].at = Moved(polls[before].at, end.courseDeg + 180,
                                      kCalmFinalFt * static_cast<double>(before - i));
                return polls;
              }));
        }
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
      // Just over the shortest: the two earths' feet part in the sixth digit.
      const GeoPoint b = Moved(a, course, kShortestTrackFt * 1.0001);
      const std::optional<double> read = CourseReadFrom({{a, course}, {b, course}});
      ASSERT_TRUE(read) << a.latitudeDeg << " " << a.longitudeDeg << " " << course;
      worst = std::max(worst, std::abs(AngleDifference(*read, CourseDeg(a, b))));
    }
  }
  EXPECT_LE(worst, 0.001);
  std::printf("a track of %.0f ft: its course is at worst %.6f degrees off the course flown\n", kShortestTrackFt, worst);
}

// In a steady turn onto final the course is read where the aircraft flies at the newest poll:
// within half a poll's turn of it, at every runway end, from 20 ft a poll, at any rate of turn up
// to 8 degrees a second. Printed: the mean lag behind the turn and the worst error either way.
TEST_F(RunwayChoice, InATurnTheCourseIsReadAtTheNewestPoll) {
  for (const double perSecond : {3, 5, 8}) {
    for (const double feet : {20.0, 30.0, 59.0}) {
      double worst = 0, lagSum = 0;
      int count = 0;
      for (const double side : {1, -1}) {
        for (const RunwayEnd& end : testing::StandInScenery().RunwayEnds()) {
          const std::vector<PollAt> polls = TurnInto(end, At500Ft(end), feet, side * perSecond, 4, 0);
          const std::optional<double> read = CourseReadFrom(polls);
          ASSERT_TRUE(read) << end.icao << " " << end.name;
          // The course at the 500 ft point, as the stand-in's geometry flies it: the last chord's
          // course, a half poll's turn further on.
          const double flown = CourseDeg(polls[polls.size() - 2].at, polls.back().at) + side * perSecond / 4;
          const double off = AngleDifference(*read, flown);
          worst = std::max(worst, std::abs(off));
          lagSum += -side * off;
          ++count;
        }
      }
      EXPECT_LE(worst, perSecond / 4) << perSecond << " degrees a second, " << feet << " ft a poll";
      std::printf("turning %.0f deg/s, %2.0f ft a poll: lag %+.3f degrees on average, worst %.3f either way\n", perSecond,
                  feet, lagSum / count, worst);
    }
  }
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
