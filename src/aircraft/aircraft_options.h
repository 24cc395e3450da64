#pragma once
// The per-aircraft options of the aircraft page: the instructor's volume, the switch that
// silences the altitude calls, the engine and light monitors and the aircraft-type options,
// each stored in Aircraft.dat under its prefix and the aircraft title as the live-stats label
// shows it, and the data source stored under the title alone.
#include <string>

#include "core/types.h"

namespace vantorra::aircraft {

inline constexpr const char* kVolumeKeyPrefix = "InstructorVolume-";

// Applies the current aircraft's stored options to the page, loads its performance data from
// the stored source (falling back as the data files are found) and sets the shared values.
void AircraftChanged();

// Stores value under prefix + the shown title; nothing while the title is empty or "N/A".
void StoreForShownTitle(const std::string& prefix, Integer value);

// The option boxes' Click handlers and the window's AircraftChanged.
void ConnectAircraftHandlers();

}  // namespace vantorra::aircraft
