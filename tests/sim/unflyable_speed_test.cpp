// A speed no aircraft of the stand-in flies at, written by a peer of the link: 2^31 - 1 knots at
// the placement's speed (0x0558), or 2^31 - 1 at the airspeed (0x02BC, knots x 128). The pilot
// plans no approach with it and holds the heading, as where no placement fits, and the world goes
// on at once (before, working out the turns at such a speed took minutes).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "aircraft_figures.h"
#include "approach_plan.h"
#include "placement_support.h"
#include "standin_aircraft.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

using testing::kStandInFiles;
using testing::Place;
using testing::Placement;
using testing::Start;
using testing::StandInScenery;

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr uint32_t kPlacementSpeed = 0x0558;  // knots
constexpr uint32_t kAirspeed = 0x02BC;        // knots x 128

// Planned, whatever the aircraft, from a standstill up to the fastest stand-in aircraft's maximum
// speed (the 737's 340 kt, which it reports at 0x02C4), so that every speed the approach page
// offers (up to 275 kt) is flown; not beyond it, nor backwards.
TEST(UnflyableSpeed, AnApproachIsPlannedUpToTheFastestStandInAircraftsSpeed) {
  EXPECT_EQ(FastestStandInSpeedKt(), FindStandInAircraft("b737_800")->maxSpeedKt);
  for (const StandInAircraft& aircraft : StandInAircraftList()) {
    SCOPED_TRACE(aircraft.key);
    const AircraftFigures figures = FiguresOfStandInAircraft(kStandInFiles, aircraft.key);
    const struct {
      double knots;
      bool planned;
    } cases[] = {
        {0, true},
        {figures.ApproachSpeedKt(), true},
        {275, true},
        {FastestStandInSpeedKt(), true},
        {FastestStandInSpeedKt() + 1, false},
        {kMost / 128.0, false},
        {kMost, false},
        {-1, false},
        {kLeast, false},
    };
    for (const auto& c : cases) {
      AircraftState s = Place(DefaultAircraft(), {"KGRB", "06", Start::StraightIn, 4});
      s.indicatedAirspeedKt = s.groundSpeedKt = c.knots;
      EXPECT_EQ(PlanApproach(s, StandInScenery(), figures).has_value(), c.planned) << c.knots << " kt";
    }
  }
}

// The world as the server drives it, over the stand-in's scenery, with the trainer's pilot and
// what the stand-in tells.
struct ScenicWorld {
  double now = 0;
  std::unique_ptr<OffsetSpace> space = std::make_unique<OffsetSpace>();
  StandInWorld world{DefaultAircraft(), [this] { return now; }};
  std::vector<std::string> notices;

  explicit ScenicWorld(const Placement& placement) {
    AircraftState s = Place(DefaultAircraft(), placement);
    s.nav1ObsDeg = 123;  // none of the runways': the pilot sets the runway's when it plans
    world.SetState(s);
    world.SetScenery(StandInScenery());
    world.SetNotices([this](const std::string& notice) { notices.push_back(notice); });
    world.BeforeBatch(*space);
  }
  void Write(uint32_t offset, int32_t value) {
    space->Set<int32_t>(offset, value);
    world.AfterWrite(*space, offset, 4);
  }
  // The placement's position write, as the program makes it after the speed.
  void Placed() { world.AfterWrite(*space, 0x0560, 8); }
  void Poll() {
    now += 0.5;
    world.BeforeBatch(*space);
  }
  bool Told(const std::string& what) const {
    for (const std::string& notice : notices)
      if (notice.find(what) != std::string::npos) return true;
    return false;
  }
};

// Round the world many times a step, the aircraft stays on it.
void ExpectOnTheWorld(const AircraftState& s) {
  EXPECT_GE(s.latitudeDeg, -90);
  EXPECT_LE(s.latitudeDeg, 90);
  EXPECT_GE(s.longitudeDeg, -180);
  EXPECT_LT(s.longitudeDeg, 180);
}

TEST(UnflyableSpeed, APlacementAtSuchASpeedLeavesThePilotHoldingTheHeading) {
  const struct {
    const char* what;
    Placement placement;
    uint32_t offset;
    int32_t written;
    double knots;
  } cases[] = {
      {"straight in, 0x0558", {"KGRB", "06", Start::StraightIn, 4}, kPlacementSpeed, kMost, kMost},
      {"straight in, 0x02BC", {"KGRB", "06", Start::StraightIn, 4}, kAirspeed, kMost, kMost / 128.0},
      {"downwind, 0x0558", {"KOSH", "27", Start::Downwind, 3, 1, false, 1000}, kPlacementSpeed, kMost, kMost},
      {"base, 0x02BC", {"KSEA", "16L", Start::Base, 6, 4, true, 2000}, kAirspeed, kMost, kMost / 128.0},
      {"straight in, backwards", {"KGRB", "06", Start::StraightIn, 4}, kPlacementSpeed, kLeast, kLeast},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenicWorld w(c.placement);
    w.Write(c.offset, c.written);
    w.Placed();
    const AircraftState placed = w.world.State();
    ASSERT_EQ(placed.indicatedAirspeedKt, c.knots);
    for (int poll = 0; poll < 4; ++poll) w.Poll();
    const AircraftState s = w.world.State();
    EXPECT_EQ(s.trueHeadingDeg, placed.trueHeadingDeg);
    EXPECT_EQ(s.nav1ObsDeg, 123) << "a runway handed to NAV1";
    EXPECT_TRUE(w.Told("no approach, the heading held"));
    ExpectOnTheWorld(s);
  }
}

TEST(UnflyableSpeed, SuchASpeedWrittenOnAnApproachEndsIt) {
  for (const uint32_t offset : {kPlacementSpeed, kAirspeed}) {
    SCOPED_TRACE(offset == kPlacementSpeed ? "0x0558" : "0x02BC");
    ScenicWorld w({"KGRB", "24", Start::Intercept, 4, 1.5, true, 1300, 90});
    w.Placed();
    for (int poll = 0; poll < 4; ++poll) w.Poll();
    ASSERT_EQ(w.world.State().nav1ObsDeg, testing::Runway("KGRB", "24").MagneticHeading()) << "no approach planned";
    EXPECT_FALSE(w.Told("no approach"));

    w.Write(offset, kMost);
    w.Poll();
    const double heading = w.world.State().trueHeadingDeg;
    for (int poll = 0; poll < 4; ++poll) w.Poll();
    EXPECT_EQ(w.world.State().trueHeadingDeg, heading);
    EXPECT_TRUE(w.Told("no approach, the heading held"));
    ExpectOnTheWorld(w.world.State());
  }
}

}  // namespace
}  // namespace vantorra::sim
