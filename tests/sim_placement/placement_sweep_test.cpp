// Every runway end of the stand-in's scenery list placed by the program's own approach placement,
// for every kind of start the approach page offers, at a trainer's 90 kt and a Boeing 737's
// 160 kt, in the first placement after Connect (no variation) and the second (the variation the
// stand-in reports there): the stand-in plans each to the runway end and kind it was made for,
// and no other runway end or kind fits it within the fit's tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "aircraft_figures.h"
#include "approach_plan.h"
#include "form/main_form.h"
#include "placement_fit.h"
#include "program_placement.h"
#include "support/scripted_random.h"

namespace vantorra::sim {
namespace {

using testing::ProgramRunway;

// A kind of start as the approach page sets it.
struct Start {
  std::string what;
  PlacedAs kind;
  approach::PlacementSettings settings;
  bool rightHand = false;  // downwind and base
};

// Straight in at 3 and 10 nm; intercepts at every angle of the page's list, from the left and
// the right, "AUTO" and whole miles, 3 and 10 nm out; downwind and base, left and right hand,
// "AUTO" and whole miles.
std::vector<Start> StartsOfThePage(const std::string& knots) {
  form::MainForm window;
  std::vector<Start> starts;
  for (const char* miles : {"3", "10"}) starts.push_back({"straight in " + std::string(miles), PlacedAs::StraightIn, testing::StraightIn(miles, knots)});
  const auto& angles = window.SurfaceWindSpeed(3);
  for (int i = 0; i < angles.ListCount(); ++i)
    for (const bool left : {true, false})
      for (const char* offset : {"AUTO", "1", "5"})
        for (const char* miles : {"3", "10"})
          starts.push_back({"intercept " + angles.List(i) + (left ? " from the left, " : " from the right, ") + offset + ", " + miles + " nm",
                            PlacedAs::Intercept, testing::Intercept(angles.List(i), left, offset, miles, knots)});
  for (const bool downwind : {true, false})
    for (const bool right : {false, true})
      for (const char* offset : {"AUTO", "1", "5"})
        starts.push_back({std::string(downwind ? "downwind" : "base") + (right ? " right hand, " : " left hand, ") + offset,
                          downwind ? PlacedAs::Downwind : PlacedAs::Base, testing::Circuit(downwind, right, offset, knots), right});
  return starts;
}

std::string NameOf(const RunwayEnd& runway, PlacedAs kind) {
  static const std::map<PlacedAs, const char*> kinds = {{PlacedAs::StraightIn, "straight in"}, {PlacedAs::Intercept, "intercept"},
                                                        {PlacedAs::Downwind, "downwind"}, {PlacedAs::Base, "base"}};
  return runway.icao + " " + runway.name + " " + kinds.at(kind);
}

// The fit of another runway end or kind nearest one placement.
struct NearMiss {
  double missM = std::numeric_limits<double>::infinity();
  std::string what;
};

// One aircraft a test, so that they run side by side.
class PlacementSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(PlacementSweep, EveryPlacementOfThePageIsPlannedToItsRunwayAndKind) {
  std::vector<std::string> ambiguous, wrong;
  std::vector<NearMiss> nearMisses;  // of each placement that another runway end or kind fits at all
  int placements = 0;
  double worstMiss = 0;
  testsupport::FixedRandom random;
  const char* aircraft = GetParam();
  const std::string knots = std::string(aircraft) == "c172" ? "90" : "160";
  const AircraftFigures figures = FiguresOfStandInAircraft(testing::kStandInFiles, aircraft);
  const std::vector<Start> starts = StartsOfThePage(knots);
  for (const ProgramRunway& runway : testing::ProgramRunways()) {
    for (const Start& start : starts) {
      const approach::Placement first = approach::ComputePlacement(runway.entry, start.settings, 0, random);
      AircraftState s = DefaultAircraft();
      s.magneticVariationDeg = testing::VariationAt(first, s.magneticVariationDeg);
      const approach::Placement second =
          approach::ComputePlacement(runway.entry, start.settings, std::nearbyint(s.magneticVariationDeg), random);
      for (const auto& [which, placement] : {std::pair{"first", first}, std::pair{"second", second}}) {
        ++placements;
        const AircraftState placed = testing::PlacedState(s, placement);
        const std::string what = runway.standIn->icao + " " + runway.standIn->name + ", " + start.what + ", " + knots +
                                 " kt, " + which + " placement";
        const auto plan = PlanApproach(placed, testing::StandInScenery(), figures);
        if (!plan) {
          wrong.push_back(what + ": no plan");
          continue;
        }
        if (plan->runway.icao != runway.standIn->icao || plan->runway.name != runway.standIn->name || plan->placedAs != start.kind)
          wrong.push_back(what + ": " + NameOf(plan->runway, plan->placedAs));
        if (start.kind == PlacedAs::Downwind || start.kind == PlacedAs::Base) {
          const LineOffset downwind = OffsetFromLine(plan->runway.end, plan->runway.courseDeg, plan->legs.front().end);
          if ((downwind.acrossNm > 0) != start.rightHand) wrong.push_back(what + ": the circuit on the other side");
        }
        // Every runway end and kind however far off, each at its nearest: the placement's own and
        // how near the others come.
        const std::vector<PlacementFit> fits =
            PlacementFits(placed, testing::StandInScenery(), std::numeric_limits<double>::infinity());
        NearMiss nearest;
        for (const PlacementFit& fit : fits) {
          char miss[32];
          std::snprintf(miss, sizeof miss, "%.3g m", fit.missM);
          if (fit.runway == runway.standIn && fit.kind == start.kind) {
            worstMiss = std::max(worstMiss, fit.missM);
          } else if (fit.missM <= kPlacementFitToleranceM) {
            ambiguous.push_back(what + " also fits " + NameOf(*fit.runway, fit.kind) + " at " + miss);
          } else if (fit.missM < nearest.missM) {
            nearest = {fit.missM, what + " fits " + NameOf(*fit.runway, fit.kind) + " at " + miss};
          }
        }
        if (!nearest.what.empty()) nearMisses.push_back(nearest);
      }
    }
  }
  std::sort(nearMisses.begin(), nearMisses.end(), [](const NearMiss& a, const NearMiss& b) { return a.missM < b.missM; });
  std::printf("%d placements, %zu planned wrong, %zu ambiguous, worst miss of a placement's own fit %g m\n", placements,
              wrong.size(), ambiguous.size(), worstMiss);
  std::printf("the placements another runway end or kind fits nearest (a fit is taken within %g m):\n", kPlacementFitToleranceM);
  for (size_t i = 0; i < std::min<size_t>(nearMisses.size(), 10); ++i) std::printf("  %s\n", nearMisses[i].what.c_str());
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_EQ(ambiguous, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Aircraft, PlacementSweep, ::testing::Values("c172", "b737_800"),
                         [](const ::testing::TestParamInfo<const char*>& a) { return std::string(a.param); });

}  // namespace
}  // namespace vantorra::sim
