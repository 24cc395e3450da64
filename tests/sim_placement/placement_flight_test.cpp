// The stand-in's pilot and flight model fly the program's placements to a stop, in calm air:
// established on the centre line by 500 ft above the field, down on the runway placed for and
// stopped on it; a runway too short to stop on is said to be so.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "aircraft_figures.h"
#include "form/main_form.h"
#include "offset_space.h"
#include "program_placement.h"
#include "standin_aircraft.h"
#include "support/scripted_random.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

using testing::FindProgramRunway;
using testing::ProgramRunway;

struct Flown {
  std::optional<LineOffset> at500Ft;  // from the landing threshold
  double headingOffAt500FtDeg = 0;
  std::optional<LineOffset> touchdown, stop;
  std::string notice;  // what the pilot said of the runway
};

// The program's two placements, the second with the variation the stand-in reports after the
// first, then the flight polled every half second until the aircraft stops.
Flown Fly(const char* aircraft, const ProgramRunway& runway, const approach::PlacementSettings& settings) {
  double now = 0;
  auto space = std::make_unique<OffsetSpace>();
  StandInWorld world{DefaultAircraft(), [&now] { return now; }};
  AircraftState s = DefaultAircraft();
  ApplyAircraft(s, *FindStandInAircraft(aircraft), 8, "");
  world.SetScenery(testing::StandInScenery());
  Flown flown;
  world.SetPilot(StandInPilot(FiguresOfStandInAircraft(testing::kStandInFiles, aircraft)));
  world.SetNotices([&flown](const std::string& text) {
    if (text.find(" is too short ") != std::string::npos) flown.notice = text;
  });
  testsupport::FixedRandom random;
  for (const bool second : {false, true}) {
    const double variation = second ? std::nearbyint(world.State().magneticVariationDeg) : 0;
    world.SetState(testing::PlacedState(second ? world.State() : s, approach::ComputePlacement(runway.entry, settings, variation, random)));
    world.BeforeBatch(*space);
    world.AfterWrite(*space, 0x0560, 8);
  }

  const RunwayEnd& r = *runway.standIn;
  const auto fromThreshold = [&r](const AircraftState& a) {
    return OffsetFromLine(r.LandingThreshold(), r.courseDeg, {a.latitudeDeg, a.longitudeDeg});
  };
  AircraftState previous = world.State();
  for (int poll = 0; poll < 7200 && !flown.stop; ++poll) {
    now += 0.5;
    world.BeforeBatch(*space);
    const AircraftState a = world.State();
    if (!flown.at500Ft && a.altitudeFt - r.elevationFt <= 500 && previous.altitudeFt - r.elevationFt > 500) {
      flown.at500Ft = fromThreshold(a);
      flown.headingOffAt500FtDeg = AngleDifference(a.trueHeadingDeg, r.courseDeg);
    }
    if (a.onGround && !flown.touchdown) flown.touchdown = fromThreshold(a);
    if (flown.touchdown && a.groundSpeedKt == 0) flown.stop = fromThreshold(a);
    previous = a;
  }
  return flown;
}

bool OnTheRunway(const RunwayEnd& runway, const std::optional<LineOffset>& at) {
  return at && at->alongNm >= 0 && at->alongNm * kFeetPerNm <= runway.LandingLengthFt() &&
         std::abs(at->acrossNm * kFeetPerNm) <= runway.widthFt / 2;
}

// What went wrong with a flight, or "".
std::string Faults(const RunwayEnd& runway, const Flown& flown) {
  std::string faults;
  if (!flown.at500Ft) faults += " never came down through 500 ft;";
  else if (std::abs(flown.at500Ft->acrossNm * kFeetPerNm) > 50 || std::abs(flown.headingOffAt500FtDeg) > 5)
    faults += " at 500 ft " + std::to_string(std::lround(flown.at500Ft->acrossNm * kFeetPerNm)) + " ft off the centre line and " +
              std::to_string(std::lround(flown.headingOffAt500FtDeg)) + " degrees off the course;";
  if (!OnTheRunway(runway, flown.touchdown)) faults += " touched down off the runway;";
  if (!OnTheRunway(runway, flown.stop)) faults += " stopped off the runway;";
  return faults;
}

// An aircraft of the stand-in's and the speed it is placed at.
struct PlacedAircraft {
  const char* name;
  const char* knots;
};
void PrintTo(const PlacedAircraft& a, std::ostream* out) { *out << a.name << " at " << a.knots << " kt"; }

// Every kind of start the page offers, on both sides, at the README's airports: the trainer at
// 90 kt and the Boeing at 160 kt, one a test, so that they run side by side.
class EveryKindOfStart : public ::testing::TestWithParam<PlacedAircraft> {};

TEST_P(EveryKindOfStart, IsEstablishedBy500FtAndStopsOnItsRunway) {
  form::MainForm window;
  std::vector<std::string> angles;
  for (int i = 0; i < window.SurfaceWindSpeed(3).ListCount(); ++i) angles.push_back(window.SurfaceWindSpeed(3).List(i));
  const std::pair<const char*, const char*> runways[] = {{"KGRB", "06"}, {"KOSH", "18"}, {"LSZH", "16"}, {"KSEA", "16L"}};
  std::vector<std::string> faults;
  const auto [aircraft, knots] = GetParam();
  for (const auto& [icao, name] : runways) {
    std::vector<std::pair<std::string, approach::PlacementSettings>> starts = {{"straight in", testing::StraightIn("3", knots)}};
    for (const std::string& angle : angles)
      for (const bool left : {true, false})
        starts.push_back({"intercept " + angle + (left ? " from the left" : " from the right"), testing::Intercept(angle, left, "AUTO", "3", knots)});
    for (const bool downwind : {true, false})
      for (const bool right : {false, true})
        for (const char* offset : {"AUTO", "1"})
          starts.push_back({std::string(downwind ? "downwind " : "base ") + (right ? "right hand " : "left hand ") + offset,
                            testing::Circuit(downwind, right, offset, knots)});
    const ProgramRunway& runway = FindProgramRunway(icao, name);
    for (const auto& [what, settings] : starts) {
      const std::string fault = Faults(*runway.standIn, Fly(aircraft, runway, settings));
      if (!fault.empty()) faults.push_back(std::string(aircraft) + " " + icao + " " + name + " " + what + ":" + fault);
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(PlacementFlights, EveryKindOfStart,
                         ::testing::Values(PlacedAircraft{"c172", "90"}, PlacedAircraft{"b737_800", "160"}),
                         [](const ::testing::TestParamInfo<PlacedAircraft>& a) { return std::string(a.param.name); });

TEST(PlacementFlights, TheCessnasStopOnEveryRunwayOfTheList) {
  std::vector<std::string> faults;
  for (const char* aircraft : {"c172", "c152"}) {
    for (const ProgramRunway& runway : testing::ProgramRunways()) {
      const Flown flown = Fly(aircraft, runway, testing::StraightIn("3", "90"));
      const std::string what = std::string(aircraft) + " " + runway.standIn->icao + " " + runway.standIn->name + ":";
      if (!OnTheRunway(*runway.standIn, flown.stop)) faults.push_back(what + " stopped off the runway");
      if (!flown.notice.empty()) faults.push_back(what + " " + flown.notice);
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(PlacementFlights, TheBoeingStopsOnALongRunwayAndSaysWhenOneIsTooShort) {
  const ProgramRunway& greenBay = FindProgramRunway("KGRB", "06");
  const Flown long_ = Fly("b737_800", greenBay, testing::StraightIn("3", "160"));
  EXPECT_TRUE(OnTheRunway(*greenBay.standIn, long_.stop));
  EXPECT_EQ(long_.notice, "");
  const Flown short_ = Fly("b737_800", FindProgramRunway("KPAO", "13"), testing::StraightIn("3", "160"));
  EXPECT_EQ(short_.notice.rfind("KPAO runway 13 is too short for the Boeing 737-800 (stand-in): 2441 ft to land on, about ", 0), 0u)
      << short_.notice;
}

}  // namespace
}  // namespace vantorra::sim
