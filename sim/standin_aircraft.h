#pragma once
// The aircraft the stand-in can fly (--aircraft): their titles, folders and weights, and where
// the simulator reports their air file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model_state.h"

namespace vantorra::sim {

struct StandInAircraft {
  const char* key;     // the --aircraft name and the aircraft's folder
  const char* title;   // as the simulator shows it, the title in its aircraft.cfg
  const char* airFile; // the air file's name inside its folder
  double zeroFuelWeightLb;
  double fuelPerTankGallons;
  int engineCount;
  int engineType;      // 0 piston, 1 jet
  double maxSpeedKt;
  const char* atcType;
  const char* atcId;
};

// The three aircraft: c152, c172 and b737_800 (the only heavy one).
const std::vector<StandInAircraft>& StandInAircraftList();
const StandInAircraft* FindStandInAircraft(std::string_view key);

// The fastest speed an aircraft of the stand-in can be flown at: the highest of their maximum
// speeds. An approach is planned and flown from a standstill up to it, whatever speed the
// approach page placed the aircraft at; never beyond it (a peer may write up to 2^31 knots, or
// less than none).
double FastestStandInSpeedKt();
inline bool IsFlyableSpeed(double knots) { return knots >= 0 && knots <= FastestStandInSpeedKt(); }

// The air file's path as the simulator reports it: FSX (code 8) the whole path into its
// SimObjects tree below simFolder, the older simulators "Aircraft\<folder>\<file>" below their
// own folder; "\" separates, as in the simulator's own world.
std::string AirFilePathFor(const StandInAircraft& aircraft, uint16_t simulatorCode, const std::string& simFolder);

// The default state with the aircraft's identity, weights and engines.
void ApplyAircraft(AircraftState& state, const StandInAircraft& aircraft, uint16_t simulatorCode,
                   const std::string& simFolder);

}  // namespace vantorra::sim
