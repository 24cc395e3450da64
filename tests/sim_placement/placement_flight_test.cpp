// The stand-in's pilot and flight model fly the program's placements to a stop: established on
// the centre line by 500 ft above the field, down on the runway placed for and stopped on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "aircraft_figures.h"
#include "offset_space.h"
#include "program_placement.h"
#include "standin_aircraft.h"
#include "support/scripted_random.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

using testing::FindProgramRunway;
using testing::ProgramRunway;

struct Outcome {
  bool planned = false;
  bool reached500 = false;
  double acrossAt500Ft = 0, headingOffAt500Deg = 0;
  bool touchedDown = false;
  double touchdownFt = 0, touchdownAcrossFt = 0;
  bool stopped = false;
  double stopFt = 0, stopAcrossFt = 0;
  double seconds = 0;
  std::string notice;
};

// The program's two placements, the second with the variation the stand-in reports after the
// first, then the flight polled every half second until the aircraft stops.
Outcome Fly(const char* aircraft, const ProgramRunway& runway, const approach::PlacementSettings& settings) {
  double now = 0;
  auto space = std::make_unique<OffsetSpace>();
  StandInWorld world{DefaultAircraft(), [&now] { return now; }};
  AircraftState s = DefaultAircraft();
  ApplyAircraft(s, *FindStandInAircraft(aircraft), 8, "");
  if (std::getenv("WIND_KT")) {
    s.surfaceWindSpeedKt = std::atof(std::getenv("WIND_KT"));
    s.surfaceWindDirectionDeg = std::atof(std::getenv("WIND_DIR"));
  }
  world.SetScenery(testing::StandInScenery());
  StandInPilot pilot(FiguresOfStandInAircraft(testing::kStandInFiles, aircraft));
  std::string notice;
  pilot.SetNotices([&notice](const std::string& text) { notice = text; });
  world.SetPilot(pilot);
  testsupport::FixedRandom random;
  const approach::Placement first = approach::ComputePlacement(runway.entry, settings, 0, random);
  world.SetState(testing::PlacedState(s, first));
  world.BeforeBatch(*space);
  world.AfterWrite(*space, 0x0560, 8);
  const approach::Placement second =
      approach::ComputePlacement(runway.entry, settings, std::nearbyint(world.State().magneticVariationDeg), random);
  world.SetState(testing::PlacedState(world.State(), second));
  world.BeforeBatch(*space);
  world.AfterWrite(*space, 0x0560, 8);

  const RunwayEnd& r = *runway.standIn;
  Outcome o;
  AircraftState previous = world.State();
  while (now < 3600) {
    now += 0.5;
    world.BeforeBatch(*space);
    const AircraftState a = world.State();
    const LineOffset at = OffsetFromLine(r.LandingThreshold(), r.courseDeg, {a.latitudeDeg, a.longitudeDeg});
    const double height = a.altitudeFt - r.elevationFt, before = previous.altitudeFt - r.elevationFt;
    if (!o.reached500 && height <= 500 && before > 500) {
      o.reached500 = true;
      o.acrossAt500Ft = at.acrossNm * kFeetPerNm;
      o.headingOffAt500Deg = AngleDifference(a.trueHeadingDeg, r.courseDeg);
    }
    if (a.onGround && !o.touchedDown) {
      o.touchedDown = true;
      o.touchdownFt = at.alongNm * kFeetPerNm;
      o.touchdownAcrossFt = at.acrossNm * kFeetPerNm;
    }
    if (o.touchedDown && a.groundSpeedKt == 0) {
      o.stopped = true;
      o.stopFt = at.alongNm * kFeetPerNm;
      o.stopAcrossFt = at.acrossNm * kFeetPerNm;
      break;
    }
    if (std::getenv("TRACE") && std::fmod(now, 10) == 0)
      std::printf("  t %5.0f out %6.2f right %6.2f hdg %5.1f h %5.0f ias %4.0f flaps %4.1f\n", now, -at.alongNm, at.acrossNm, a.trueHeadingDeg, height, a.indicatedAirspeedKt, a.flapsDeg);
    previous = a;
  }
  o.seconds = now;
  o.notice = notice;
  return o;
}

TEST(PlacementFlights, Experiment) {
  struct Case { const char* icao; const char* runway; };
  const Case runways[] = {{"KGRB", "06"}, {"KOSH", "18"}, {"KGRB", "24"}, {"LSZH", "16"}, {"KSEA", "16L"}, {"LSZH", "28"}};
  for (const char* aircraft : {"c172", "b737_800"}) {
    const std::string knots = std::string(aircraft) == "c172" ? "90" : "160";
    for (const Case& c : runways) {
      const ProgramRunway& runway = FindProgramRunway(c.icao, c.runway);
      std::vector<std::pair<std::string, approach::PlacementSettings>> starts;
      starts.push_back({"straight 3", testing::StraightIn("3", knots)});
      for (int angle = 10; angle <= 180; angle += 10)
        for (const bool left : {true, false})
          starts.push_back({"int " + std::to_string(angle) + (left ? "L" : "R"), testing::Intercept(std::to_string(angle), left, "AUTO", "3", knots)});
      for (const bool downwind : {true, false})
        for (const bool right : {false, true})
          for (const char* off : {"AUTO", "1"})
            starts.push_back({std::string(downwind ? "dw " : "base ") + (right ? "R " : "L ") + off, testing::Circuit(downwind, right, off, knots)});
      for (const auto& [what, settings] : starts) {
        const Outcome o = Fly(aircraft, runway, settings);
        const bool est = o.reached500 && std::abs(o.acrossAt500Ft) <= 50 && std::abs(o.headingOffAt500Deg) <= 5;
        const bool onRunway = o.stopped && o.stopFt > 0 && o.stopFt < runway.standIn->lengthFt && std::abs(o.stopAcrossFt) < runway.standIn->widthFt / 2;
        std::printf("%-8s %s %-4s %-12s %s 500ft: %7.0f ft %6.1f deg | td %6.0f %5.0f | stop %6.0f %5.0f %s %5.0fs\n", aircraft, c.icao, c.runway,
                    what.c_str(), est ? "EST" : "---", o.acrossAt500Ft, o.headingOffAt500Deg, o.touchdownFt, o.touchdownAcrossFt, o.stopFt, o.stopAcrossFt,
                    onRunway ? "ON " : "OFF", o.seconds);
      }
    }
  }
}

}  // namespace
}  // namespace vantorra::sim
namespace vantorra::sim {
namespace {
TEST(PlacementFlights, Trace) {
  const char* aircraft = std::getenv("AC");
  const ProgramRunway& runway = FindProgramRunway(std::getenv("ICAO"), std::getenv("RWY"));
  const std::string kind = std::getenv("KIND");
  approach::PlacementSettings s = kind == "int" ? testing::Intercept(std::getenv("ANGLE"), std::string(std::getenv("SIDE")) == "L", std::getenv("OFF"), "3", std::getenv("KT"))
      : testing::Circuit(kind == "dw", std::string(std::getenv("SIDE")) == "R", std::getenv("OFF"), std::getenv("KT"));
  const Outcome o = Fly(aircraft, runway, s);
  std::printf("500ft: %.0f ft %.1f deg td %.0f stop %.0f\n", o.acrossAt500Ft, o.headingOffAt500Deg, o.touchdownFt, o.stopFt);
}

TEST(PlacementFlights, ExperimentStops) {
  for (const char* aircraft : {"c172", "c152", "b737_800"}) {
    const std::string knots = std::string(aircraft) == "b737_800" ? "160" : "90";
    for (const ProgramRunway& runway : testing::ProgramRunways()) {
      const Outcome o = Fly(aircraft, runway, testing::StraightIn("3", knots));
      const RunwayEnd& r = *runway.standIn;
      const double lda = r.LandingLengthFt();
      const bool onRunway = o.stopped && o.stopFt > 0 && o.stopFt < lda && std::abs(o.stopAcrossFt) < r.widthFt / 2;
      std::printf("%-8s %s %-4s lda %6.0f td %6.0f stop %6.0f %s margin %6.0f\n", aircraft, r.icao.c_str(), r.name.c_str(), lda, o.touchdownFt, o.stopFt, onRunway ? "ON " : "OFF", lda - o.stopFt);
      if (!o.notice.empty()) std::printf("   %s\n", o.notice.c_str());
    }
  }
}
}  // namespace
}  // namespace vantorra::sim
