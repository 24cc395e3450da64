// The landing runway at the touchdown: a runway chosen at 500 ft gives way to the runway the
// wheels are on, where that is another lying along the track, at KSFO's parallel runways 28R and
// 28L of the stand-in's list; and late side-steps between them in a crosswind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/geodesy.h"
#include "monitor/steps.h"
#include "program_placement.h"
#include "runway_choice_support.h"
#include "sim/placement_support.h"

namespace vantorra::sim::testing {
namespace {

GeoPoint OnCentreLine(const RunwayEnd& end, double alongFt, double rightFt = 0) {
  const GeoPoint on = Travel(end.LandingThreshold(), end.courseDeg, alongFt / kFeetPerNm);
  return Travel(on, end.courseDeg + 90, rightFt / kFeetPerNm);
}

class RunwayTouchedDownOn : public ::testing::Test {
 protected:
  void SetUp() override { harness_.emplace(ProgramRunwayFile().string()); }
  void TearDown() override { harness_.reset(); }

  // A final down 28R's centre line into its 500 ft point (or, without `through500`, staying above
  // it), then polls on the ground along `courseDeg` into `touchdown`: the landing runway after the
  // touchdown's step.
  std::string LandedOn(bool through500, const GeoPoint& touchdown, double courseDeg) {
    const RunwayEnd& right = Runway("KSFO", "28R");
    RunwayChoiceHarness::Monitored monitored(right);
    for (int i = 15; i >= 0; --i)
      monitored.Poll({OnCentreLine(right, AlongAt500Ft(right) - 42 * i), right.courseDeg},
                     Ft(through500 && i == 0 ? 495 : 520));
    std::optional<PollContext> p;
    for (int i = 5; i >= 0; --i) p.emplace(monitored.Poll({Travel(touchdown, courseDeg + 180, 60.0 * i / kFeetPerNm), courseDeg}, Ft(0)));
    TakeTheRunwayTouchedDownOn(*p);
    return monitored.LandingRunway();
  }

  std::optional<RunwayChoiceHarness> harness_;
};

TEST_F(RunwayTouchedDownOn, ARunwayAlongTheTrackUnderTheWheelsIsTheLandingRunway) {
  const RunwayEnd& right = Runway("KSFO", "28R");
  const RunwayEnd& left = Runway("KSFO", "28L");
  struct Case {
    const char* name;
    bool through500;
    GeoPoint touchdown;
    double course;
    const char* landedOn;
  };
  const Case cases[] = {
      {"chosen 28R, on 28L's centre line", true, OnCentreLine(left, 1000), left.courseDeg, "KSFO 28L"},
      {"chosen 28R, on 28L's surface 90 ft off its centre line", true, OnCentreLine(left, 1500, 90), left.courseDeg,
       "KSFO 28L"},
      {"chosen 28R, on 28R", true, OnCentreLine(right, 1000), right.courseDeg, "KSFO 28R"},
      {"chosen 28R, on the grass between the two", true, OnCentreLine(right, 1000, 375), right.courseDeg, "KSFO 28R"},
      {"chosen 28R, on 28L but crossing it", true, OnCentreLine(left, 1000), left.courseDeg + 90, "KSFO 28R"},
      {"no runway chosen at 500 ft, on 28L", false, OnCentreLine(left, 1000), left.courseDeg, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LandedOn(c.through500, c.touchdown, c.course), c.landedOn) << c.name;
}


// A side-step from one runway to the one beside it after 500 ft, in a steady wind: flown on the
// nose, each poll's move the air's along the nose plus the wind's, the nose set by the wind
// triangle to the track the pilot wants. Through 500 ft on `from`'s centre line, a turn toward
// `to` at 3 degrees a second to 30 degrees off, a straight, and the correcting turn at 3 a second
// rolled out on `to`'s centre line `rolledOutS` before the touchdown. With `deCrab`, the nose
// turns down the runway in the last 3 s at 4 degrees a second, the track held. The wind blows
// at `windKt` from the side the correcting turn turns toward.
struct SideStep {
  const RunwayEnd* from;
  const RunwayEnd* to;
  double rolledOutS;
  bool deCrab;
  double windKt = 15;
};

class SideStepFlight {
 public:
  explicit SideStepFlight(const SideStep& s) : s_(s) {
    across_ = ToLine().acrossNm * kFeetPerNm;
    side_ = across_ > 0 ? 1 : -1;
    // The wind from the side the correcting turn turns toward: the side the step started from.
    windFromDeg_ = s.from->courseDeg - side_ * 90;
    // The straight's length so that the two turns and it carry the aircraft `across_`.
    double lo = 0, hi = 60;
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (Fly(mid).back().acrossFt * side_ < std::abs(across_) ? lo : hi) = mid;
    }
    straightS_ = (lo + hi) / 2;
  }

  // The polls, oldest first, the touchdown poll (the second on the ground) last; the poll that
  // descends through 500 ft is `kPollsAt500Ft` from the first.
  std::vector<PollAt> Polls() const {
    const std::vector<Point> flown = Fly(straightS_);
    // Moved along so that the touchdown lies 1100 ft past `to`'s threshold.
    const double shift = ToLine().alongNm * kFeetPerNm + 1100 - flown.back().alongFt;
    std::vector<PollAt> polls;
    for (const Point& pt : flown) {
      const GeoPoint along =
          Travel(s_.from->LandingThreshold(), s_.from->courseDeg, (pt.alongFt + shift) / kFeetPerNm);
      polls.push_back({Travel(along, s_.from->courseDeg + 90, pt.acrossFt / kFeetPerNm), pt.noseDeg});
    }
    return polls;
  }
  static constexpr int kPollsAt500Ft = 16;

 private:
  struct Point {
    double alongFt, acrossFt, noseDeg;
  };
  static constexpr double kTasFtS = 65 * kFeetPerNm / 3600;
  static constexpr double kTurnDegS = 3;
  static constexpr double kStepDeg = 30;
  static constexpr double kStep = 0.05;

  // `to`'s threshold against `from`'s centre line.
  LineOffset ToLine() const {
    return OffsetFromLine(s_.from->LandingThreshold(), s_.from->courseDeg, s_.to->LandingThreshold());
  }

  // The track off the runway's course (toward `to` positive) at `t` seconds from the start of the
  // step.
  double TrackOff(double t, double straightS) const {
    const double turn = kStepDeg / kTurnDegS;
    if (t < 0) return 0;
    if (t < turn) return kTurnDegS * t;
    if (t < turn + straightS) return kStepDeg;
    if (t < 2 * turn + straightS) return kStepDeg - kTurnDegS * (t - turn - straightS);
    return 0;
  }

  // The polls of a flight with a straight of `straightS`, in the runway's frame.
  std::vector<Point> Fly(double straightS) const {
    const double turn = kStepDeg / kTurnDegS;
    const double stepS = 2 * turn + straightS;
    const double touchdownS = stepS + s_.rolledOutS;
    // Polls every half second back from the touchdown, the step begun 10 s after the 500 ft poll.
    const int pollCount = kPollsAt500Ft + static_cast<int>(std::ceil((10 + touchdownS) / 0.5)) + 1;
    const double startS = touchdownS - 0.5 * (pollCount - 1);
    const int stepsPerPoll = static_cast<int>(std::lround(0.5 / kStep));
    const double windFt = s_.windKt * kFeetPerNm / 3600;
    const double c = s_.from->courseDeg;
    // The wind's move, in the runway's frame (along, across right).
    const double windTo = (windFromDeg_ + 180 - c) * vantorra::kPi / 180;
    const double wAlong = windFt * std::cos(windTo), wAcross = windFt * std::sin(windTo);
    std::vector<Point> polls;
    double along = 0, acrossFt = 0;
    for (int i = 0; i <= (pollCount - 1) * stepsPerPoll; ++i) {
      const double t = startS + i * kStep;
      const double track = c + side_ * TrackOff(t, straightS);
      // The nose into the wind by the wind triangle; in the de-crab it shows the runway's course.
      const double crossFromRight = windFt * std::sin((windFromDeg_ - track) * vantorra::kPi / 180);
      const double crabOff = track + std::asin(crossFromRight / kTasFtS) * 180 / vantorra::kPi - c;
      double noseOff = crabOff;
      const double deCrabbed = 4 * (3 - (touchdownS - t));
      if (s_.deCrab && deCrabbed > 0)
        noseOff = std::abs(crabOff) <= deCrabbed ? 0 : crabOff - std::copysign(deCrabbed, crabOff);
      if (i % stepsPerPoll == 0) polls.push_back({along, acrossFt, c + noseOff});
      const double a = crabOff * vantorra::kPi / 180;
      along += (kTasFtS * std::cos(a) + wAlong) * kStep;
      acrossFt += (kTasFtS * std::sin(a) + wAcross) * kStep;
    }
    return polls;
  }

  SideStep s_;
  double across_ = 0, side_ = 1, windFromDeg_ = 0, straightS_ = 0;
};

// Side-steps between KSFO 28R and 28L both ways, in 15 kt from the side the correcting turn turns
// toward, rolled out 1 to 6 s before the touchdown, with and without the flare's de-crab. The track
// read from the path took the de-crab for a turn and came out 13 degrees off: rolled out 1 to 5 s
// before, 14 of the 16 de-crabbed touchdowns were judged on the runway stepped away from.
TEST_F(RunwayTouchedDownOn, ALateSideStepInACrosswindIsJudgedOnTheRunwayLandedOn) {
  const RunwayEnd& right = Runway("KSFO", "28R");
  const RunwayEnd& left = Runway("KSFO", "28L");
  for (bool toLeft : {true, false}) {
    for (double rolledOut : {1.0, 2.0, 3.0, 3.5, 4.0, 4.5, 5.0, 6.0}) {
      for (bool deCrab : {true, false}) {
        const SideStep step{toLeft ? &right : &left, toLeft ? &left : &right, rolledOut, deCrab};
        const std::vector<PollAt> polls = SideStepFlight(step).Polls();
        RunwayChoiceHarness::Monitored monitored(*step.from);
        std::optional<PollContext> p;
        for (size_t i = 0; i < polls.size(); ++i) {
          const int k = static_cast<int>(i) - SideStepFlight::kPollsAt500Ft;
          p.emplace(monitored.Poll(polls[i], Ft(k < 0 ? 520 : std::max(0, 495 - 10 * k))));
        }
        TakeTheRunwayTouchedDownOn(*p);
        EXPECT_NE(harness_->DebugText().find("Touchdown Track: "), std::string::npos) << harness_->DebugText();
        EXPECT_EQ(monitored.LandingRunway(), Expected(*step.to))
            << step.from->name << " to " << step.to->name << ", rolled out " << rolledOut << " s before, "
            << (deCrab ? "de-crabbed" : "crabbed") << "; " << harness_->DebugText();
      }
    }
  }
}


// A final down the centre line of the runway whose threshold is `threshold` (true course
// `finalCourse`) through its 500 ft point, on the field of the runway data file `fixture` (no
// magnetic variation), then five polls on the ground 60 ft apart on `course` into `touchdown`, the
// nose on `nose`: the runway the landing is judged on.
std::string JudgedOn(const char* fixture, const GeoPoint& threshold, double finalCourse, const GeoPoint& touchdown,
                     double course, double nose) {
  RunwayChoiceHarness harness(std::string(VANTORRA_SOURCE_DIR "/tests/fixtures/runways/") + fixture);
  RunwayEnd field;
  RunwayChoiceHarness::Monitored monitored(field);
  for (int i = 15; i >= 0; --i)
    monitored.Poll({Travel(threshold, finalCourse, (-9000 - 42.0 * i) / kFeetPerNm), finalCourse},
                   Ft(i == 0 ? 495 : 520));
  std::optional<PollContext> p;
  for (int i = 5; i >= 0; --i)
    p.emplace(monitored.Poll({Travel(touchdown, course + 180, 60.0 * i / kFeetPerNm), nose}, Ft(0)));
  TakeTheRunwayTouchedDownOn(*p);
  return monitored.LandingRunway();
}

// The fixture field of 28R and 28L 800 ft apart with a 27 of 1000 ft (course 272) listed first,
// whose centre line crosses 28L's 1000 ft past 28L's threshold, its threshold 600 ft before that:
// 28R chosen at 500 ft, the touchdown on 28L's centre line there, its track along 28L. The
// wheels are on 27 and 28L, both within 10 degrees of the track; the first listed, 27, was taken.
TEST(RunwayTouchedDownOnAmongOthers, TheRunwayTheAircraftIsLinedUpWithNotTheFirstListed) {
  const GeoPoint right{47.458, 8.56}, left{47.455839, 8.559436};
  EXPECT_EQ(JudgedOn("parallel_28s_short_27_across_28L_listed_first.txt", right, 280.0,
                     Travel(left, 280.0, 1000 / kFeetPerNm), 280.0, 280.0),
            "LSTV 28L");
}

// Runway 28 of the stand-in field (and its reciprocal 10) chosen at 500 ft, then a circle to
// another runway: a crossing runway touched down on in the intersection, where the wheels are on
// 28's surface too, or just past it, 150 ft from 28's centre line, off its surface; the pavement
// of 28 landed on the other way, as 10. The runway judged is the one the course over the ground is
// lined up with, whatever the nose. 28 stays where the course runs down it, though another runway
// lined up under the wheels be nearer, and where it is lined up with no runway under the wheels.
TEST(RunwayTouchedDownOnAmongOthers, ACircleToACrossingRunwayIsJudgedOnTheRunwayLandedOn) {
  const GeoPoint threshold28{47.458, 8.56};
  const double course28 = 280.0086;
  const GeoPoint threshold10{47.460894, 8.535724};
  const char* const crossed3500 = "runway_28_crossed_3500_feet_in_at_15_to_90_degrees.txt";
  const char* const crossed1000 = "runway_28_crossed_1000_feet_in.txt";
  const GeoPoint crossing3500 = Travel(threshold28, course28, 3500 / kFeetPerNm);
  const GeoPoint crossing1000 = Travel(threshold28, course28, 1000 / kFeetPerNm);
  // On 28 911 ft past its threshold, 45 ft left of its centre line.
  const GeoPoint leftOf28 = Travel(Travel(threshold28, course28, 911 / kFeetPerNm), course28 - 90, 45 / kFeetPerNm);
  struct Case {
    const char* fixture;
    GeoPoint crossing;  // where the course flown crosses 28's centre line
    double offDeg;      // the course flown at the touchdown, off 28's
    double pastFt;      // the touchdown, along that course past the crossing point
    const char* judged;
  };
  std::vector<Case> cases = {
      // 28 through the intersection; across it lined up with no runway (15 degrees from 34 and
      // from 01, from 22 and from 19).
      {crossed3500, crossing3500, 0, 0, "LSTV 28"},
      {crossed3500, crossing3500, 75, 0, "LSTV 28"},
      {crossed3500, crossing3500, -75, 0, "LSTV 28"},
      // 24 crossing 1000 ft past 28's threshold, its threshold 2200 ft before the crossing.
      {crossed1000, crossing1000, -45, 0, "LSTV 24"},
      {crossed1000, crossing1000, -20, 0, "LSTV 28"},
      // 10, the same pavement landed on the other way, 1100 ft past its threshold.
      {crossed3500, Travel(threshold10, course28 + 180, 1100 / kFeetPerNm), 180, 0, "LSTV 10"},
      // Lined up with 28 within 10 degrees, touching down on it 45 ft left of its centre line,
      // angled 2 degrees toward the short 27 splayed from its threshold (course 276, 150 ft wide,
      // 1000 ft long), whose centre line lies 63 ft left there: the wheels are on both, and the
      // aircraft is nearer 27's line ahead, but 28 stays.
      {"short_27_from_28s_threshold_listed_first.txt", leftOf28, -2, 0, "LSTV 28"},
  };
  // The runways crossing 3500 ft past 28's threshold, their thresholds 1000 ft before it, 4000 ft
  // long: in the intersection and just past it.
  const std::pair<double, const char*> crossings[] = {{15, "LSTV 30"}, {-15, "LSTV 27"}, {30, "LSTV 31"},
                                                      {-30, "LSTV 25"}, {45, "LSTV 33"}, {-45, "LSTV 24"},
                                                      {60, "LSTV 34"}, {-60, "LSTV 22"}, {90, "LSTV 01"},
                                                      {-90, "LSTV 19"}};
  for (const auto& [off, judged] : crossings) {
    cases.push_back({crossed3500, crossing3500, off, 0, judged});
    cases.push_back({crossed3500, crossing3500, off, 150 / std::sin(std::abs(off) * vantorra::kPi / 180), judged});
  }
  for (const Case& c : cases) {
    const double course = course28 + c.offDeg;
    for (double crab : {0.0, 12.0, -12.0}) {
      EXPECT_EQ(JudgedOn(c.fixture, threshold28, course28, Travel(c.crossing, course, c.pastFt / kFeetPerNm), course,
                         course + crab),
                c.judged)
          << c.fixture << ", " << c.offDeg << " degrees off 28, " << c.pastFt << " ft past the crossing, nose "
          << crab << " off the course";
    }
  }
}

}  // namespace
}  // namespace vantorra::sim::testing
