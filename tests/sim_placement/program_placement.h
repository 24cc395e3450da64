#pragma once
// The program's approach placement over the stand-in's own scenery list: the runway data the
// generator makes of the list, read into the runway table as the approach page reads it, and the
// aircraft where the program's placement puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "approach/placement.h"
#include "approach/runway_line.h"
#include "approach/runway_table.h"
#include "model_state.h"
#include "scenery.h"
#include "sim/standin_scenery.h"
#include "support/runway_generator.h"
#include "support/temp_folder.h"
#include "terrain.h"

namespace vantorra::sim::testing {

struct ProgramRunway {
  approach::RunwayEntry entry;
  const RunwayEnd* standIn = nullptr;
};

// The runway data file the program's runway-data generator makes of the list, made once for the
// test program and removed when it ends.
inline const std::filesystem::path& ProgramRunwayFile() {
  static testsupport::TempFolder folder("program-runways");
  static const std::filesystem::path file = [] {
    const std::string generated = testsupport::GenerateStandInRunwayData(folder.Root() / "FSX");
    EXPECT_FALSE(generated.empty()) << "the runway-data generator failed";
    return std::filesystem::path(generated);
  }();
  return file;
}

// Every runway end of the list as the program's runway table holds it, with the stand-in's own.
inline const std::vector<ProgramRunway>& ProgramRunways() {
  static const std::vector<ProgramRunway> runways = [] {
    std::set<std::string> airports;
    for (const RunwayEnd& end : StandInScenery().RunwayEnds()) airports.insert(end.icao);
    std::vector<ProgramRunway> read;
    auto& table = approach::AirportTable();
    for (const std::string& icao : airports) {
      table.RunwayCount = approach::SetupNonILSData();
      EXPECT_TRUE(approach::LoadAirportRunways(icao, ProgramRunwayFile().string()));
      for (int i = 0; i < table.RunwayCount; ++i) {
        ProgramRunway runway{table.RunwayTable[i]};
        for (const RunwayEnd& end : StandInScenery().RunwayEnds())
          if (end.icao == icao && approach::PadRunwayNumber(end.name) == runway.entry.Name) runway.standIn = &end;
        EXPECT_TRUE(runway.standIn) << icao << " " << runway.entry.Name;
        if (runway.standIn) read.push_back(runway);
      }
    }
    table.RunwayCount = approach::SetupNonILSData();
    return read;
  }();
  return runways;
}

inline const ProgramRunway& FindProgramRunway(const std::string& icao, const std::string& name) {
  for (const ProgramRunway& runway : ProgramRunways())
    if (runway.standIn->icao == icao && runway.standIn->name == name) return runway;
  ADD_FAILURE() << "no runway " << icao << " " << name;
  return ProgramRunways().front();
}

// The approach page's settings for one kind of start, in FSX, at `knots`.
inline approach::PlacementSettings StraightIn(const std::string& miles, const std::string& knots) {
  approach::PlacementSettings s;
  s.finalMiles = miles;
  s.knots = knots;
  s.fsx = true;
  return s;
}
inline approach::PlacementSettings Intercept(const std::string& angle, bool fromLeft, const std::string& offset,
                                             const std::string& miles, const std::string& knots) {
  approach::PlacementSettings s = StraightIn(miles, knots);
  s.intercept = true;
  s.interceptAngle = angle;
  s.fromLeft = fromLeft;
  s.interceptMiles = offset;
  return s;
}
inline approach::PlacementSettings Circuit(bool downwind, bool rightHand, const std::string& offset,
                                           const std::string& knots) {
  approach::PlacementSettings s = StraightIn("3", knots);
  s.downwind = downwind;
  s.base = !downwind;
  s.rightHand = rightHand;
  s.circuitMiles = offset;
  return s;
}

// The aircraft `s` moved where the placement puts it, as the stand-in takes in the writes: the
// heading in whole degrees, the altitude in whole metres, the speed in whole knots.
inline AircraftState PlacedState(AircraftState s, const approach::Placement& p) {
  s.latitudeDeg = p.latitude;
  s.longitudeDeg = p.longitude;
  s.altitudeFt = std::nearbyint(p.altitudeFt / 3.281) * 3.281;
  s.trueHeadingDeg = WrapDegrees(p.heading);
  s.pitchDeg = s.bankDeg = 0;
  s.indicatedAirspeedKt = s.groundSpeedKt = p.knots;
  s.onGround = false;
  s.parkingBrake = false;
  return s;
}

// The variation the stand-in reports where the program's first placement put the aircraft, in the
// program's whole degrees: what the second placement takes.
inline double VariationAt(const approach::Placement& p, double variationBefore) {
  static const Terrain terrain(StandInScenery());
  return terrain.VariationAt(p.latitude, p.longitude).value_or(variationBefore);
}

}  // namespace vantorra::sim::testing
