// The landing runway at the touchdown: a runway chosen at 500 ft gives way to the runway the
// wheels are on, where that is another lying along the track, at KSFO's parallel runways 28R and
// 28L of the stand-in's list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "monitor/steps.h"
#include "program_placement.h"
#include "runway_choice_support.h"
#include "sim/standin_scenery.h"

namespace vantorra::sim::testing {
namespace {

const RunwayEnd& End(const std::string& name) {
  for (const RunwayEnd& end : StandInScenery().RunwayEnds())
    if (end.icao == "KSFO" && end.name == name) return end;
  ADD_FAILURE() << "no KSFO " << name;
  return StandInScenery().RunwayEnds().front();
}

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
    const RunwayEnd& right = End("28R");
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
  const RunwayEnd& right = End("28R");
  const RunwayEnd& left = End("28L");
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

}  // namespace
}  // namespace vantorra::sim::testing
