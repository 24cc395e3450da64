// The program's choice of the runway an aircraft is landing on or taking off from, over the
// stand-in's scenery list, where it matters most: at every runway end with a runway beside it
// pointing the same way, whose threshold may be the nearer one. The aircraft is put where the
// stand-in's own geometry says it is lined up: at the 500 ft point of the end's 3-degree path to
// its aiming point for the landing search, on its runway's beginning for the take-off search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "approach_plan.h"
#include "core/files.h"
#include "form/main_form.h"
#include "program_placement.h"
#include "sim/standin_scenery.h"
#include "simlink/snapshot_state.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

// The runway ends of the list with another end of the same airport within 10 degrees of its
// course: the runways the heading test of the search cannot tell apart.
std::vector<const RunwayEnd*> EndsWithAParallelNeighbour() {
  std::vector<const RunwayEnd*> ends;
  const auto& all = testing::StandInScenery().RunwayEnds();
  for (const RunwayEnd& end : all)
    for (const RunwayEnd& other : all)
      if (&other != &end && other.icao == end.icao && std::abs(AngleDifference(other.courseDeg, end.courseDeg)) <= 10) {
        ends.push_back(&end);
        break;
      }
  return ends;
}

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
    CurrentSnapshot() = SimSnapshot{};
    form::InstallForm(nullptr);
  }

  // What the monitor's search finds with the aircraft at `where`, lined up with `end`.
  static std::string Found(const RunwayEnd& end, const GeoPoint& where, Integer range, bool bearingTest) {
    CurrentSnapshot().MagneticHeading = static_cast<Long>(end.MagneticHeading());
    approach::FillCloseRunways(where.latitudeDeg, where.longitudeDeg);
    const auto found = approach::FindClosestRunway(where.latitudeDeg, where.longitudeDeg,
                                                   static_cast<Integer>(std::lround(end.courseDeg)), range, bearingTest);
    return found ? found->Code + " " + found->Name : "(none)";
  }
  static std::string Expected(const RunwayEnd& end) { return end.icao + " " + approach::PadRunwayNumber(end.name); }

  form::MainForm window_;
};

TEST_F(RunwayChoice, EveryRunwayEndBesideAParallelIsFoundFromItsFinalAndFromItsStart) {
  const std::vector<const RunwayEnd*> ends = EndsWithAParallelNeighbour();
  ASSERT_GE(ends.size(), 100u) << "the list's parallel runways";
  int landingRight = 0, takeOffRight = 0;
  for (const RunwayEnd* end : ends) {
    const double aimNm = AimingDistanceFt(*end) / kFeetPerNm;
    const double pathNm = 500 / std::tan(3 * kRadiansPerDegree) / kFeetPerNm;
    const GeoPoint at500 = Travel(end->LandingThreshold(), end->courseDeg, aimNm - pathNm);
    const std::string landing = Found(*end, at500, 4, true);
    const std::string takeOff = Found(*end, end->end, 1, false);
    EXPECT_EQ(landing, Expected(*end)) << "landing, at the 500 ft point";
    EXPECT_EQ(takeOff, Expected(*end)) << "taking off, at the runway's beginning";
    landingRight += landing == Expected(*end);
    takeOffRight += takeOff == Expected(*end);
  }
  std::printf("runway ends beside a parallel: %zu; found from the 500 ft point: %d, from the runway's beginning: %d\n",
              ends.size(), landingRight, takeOffRight);
}

}  // namespace
}  // namespace vantorra::sim
