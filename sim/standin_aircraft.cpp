#include "standin_aircraft.h"

#include <algorithm>

namespace vantorra::sim {

const std::vector<StandInAircraft>& StandInAircraftList() {
  static const std::vector<StandInAircraft> list = {
      {"c152", "Cessna 152 (stand-in)", "c152.air", 1180, 13, 1, 0, 149, "Cessna", "N152VS"},
      {"c172", "Cessna Skyhawk 172SP (stand-in)", "c172.air", 1950, 26, 1, 0, 163, "Cessna", "N172VS"},
      {"b737_800", "Boeing 737-800 (stand-in)", "b737_800.air", 120000, 2300, 2, 1, 340, "Boeing", "N738VS"},
  };
  return list;
}

const StandInAircraft* FindStandInAircraft(std::string_view key) {
  for (const auto& aircraft : StandInAircraftList())
    if (key == aircraft.key) return &aircraft;
  return nullptr;
}

double FastestStandInSpeedKt() {
  // Worked out once on the first call; the table never changes, so with the entries shown it is
  // 340.
  static const double fastest = [] {
    double most = 0;
    for (const auto& aircraft : StandInAircraftList()) most = std::max(most, aircraft.maxSpeedKt);
    return most;
  }();
  return fastest;
}

std::string AirFilePathFor(const StandInAircraft& aircraft, uint16_t simulatorCode, const std::string& simFolder) {
  const std::string inside = std::string(aircraft.key) + "\\" + aircraft.airFile;
  // For any code other than 8 the path is relative, as in "Aircraft\c172\c172.air". For 8 the
  // simulator folder is put in front, with '/' added when it lacks a separator, so a folder of
  // "sims/fsx" gives "sims/fsx/SimObjects\Airplanes\c172\c172.air".
  if (simulatorCode != 8) return "Aircraft\\" + inside;
  std::string folder = simFolder;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + "SimObjects\\Airplanes\\" + inside;
}

void ApplyAircraft(AircraftState& state, const StandInAircraft& aircraft, uint16_t simulatorCode,
                   const std::string& simFolder) {
  state.title = aircraft.title;
  state.airFilePath = AirFilePathFor(aircraft, simulatorCode, simFolder);
  state.atcType = aircraft.atcType;
  state.atcId = aircraft.atcId;
  state.zeroFuelWeightLb = aircraft.zeroFuelWeightLb;
  // Both main tanks get the same capacity from the entry.
  state.leftMainTank.capacityGal = aircraft.fuelPerTankGallons;
  state.rightMainTank.capacityGal = aircraft.fuelPerTankGallons;
  state.maxSpeedKt = aircraft.maxSpeedKt;
  state.engineType = aircraft.engineType;
  state.engineCount = aircraft.engineCount;
  // Every engine after the first is made a copy of engine 0; engines past engineCount are left as
  // they are.
  for (int e = 1; e < aircraft.engineCount; ++e) state.engines[e] = state.engines[0];
}

}  // namespace vantorra::sim
