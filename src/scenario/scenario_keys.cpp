/*
 * Holds the single table of scenario keys and the loader's order over them, both as constexpr
 * arrays. Each table entry ties a section and key to a main-window control, an index within a
 * control group and a Kind that fixes how its value is written and read. Each LoadStep names a key
 * only by section and key, and FindScenarioKey resolves that pair back to its table entry. Both
 * arrays hold the same 70 keys, each once, so the loader and the table cover the same set.
 */
#include "scenario/scenario_keys.h"

#include <array>

namespace vantorra::scenario {
namespace {

// Section names carry their brackets and this exact case, because the table, the load steps and
// FindScenarioKey all compare these strings byte for byte.
constexpr std::string_view kApproach = "[specific approach]";
constexpr std::string_view kFilters = "[random filters]";
constexpr std::string_view kAutoTune = "[auto tune setup]";
constexpr std::string_view kTime = "[time of day]";
constexpr std::string_view kWeather = "[weather]";
// The sections from [pilot] on have every entry marked unwritten: saving leaves them as they are
// in the file, and loading still reads them.
constexpr std::string_view kPilot = "[pilot]";
constexpr std::string_view kControlSetup = "[control setup]";
constexpr std::string_view kFlightSettings = "[flight settings]";
constexpr std::string_view kLogbook = "[logbook format]";
constexpr std::string_view kSound = "[sound setup]";
constexpr std::string_view kAutoDetect = "[auto detect setup]";

// The written entries come first, in the order the writer emits them, so reordering them changes
// the saved file. Control groups are shared by index. MilesOut 0..4 holds MilesFinal, Runway,
// Knots, MilesOffset and MilesBase. Elevation 0..5 holds ElevationMin, ElevationMax, Altitude,
// LengthMin, LengthMax and Surfaces. SurfaceWindSpeed 0..3 holds speed, direction, visibility and
// DegreesOffset. rbWindDirection 0..8 spans both the approach and weather sections. rbILS uses 0,
// 1, 2, 3 and 5, and no entry uses 4. A new key needs an index no other entry of its group uses,
// and a step in kLoadOrder as well.
constexpr std::array kKeys = {
    ScenarioKey{kApproach, "ICAO", "txtFindAirport", -1, Kind::Text, true},
    ScenarioKey{kApproach, "MilesFinal", "MilesOut", 0, Kind::List, true},
    ScenarioKey{kApproach, "Runway", "MilesOut", 1, Kind::List, true},
    ScenarioKey{kApproach, "Knots", "MilesOut", 2, Kind::List, true},
    ScenarioKey{kApproach, "Offset", "chkOffsetApproach", -1, Kind::Switch, true},
    ScenarioKey{kApproach, "DegreesOffset", "SurfaceWindSpeed", 3, Kind::List, true},
    ScenarioKey{kApproach, "LeftOffset", "rbWindDirection", 1, Kind::Choice, true},
    ScenarioKey{kApproach, "RightOffset", "rbWindDirection", 2, Kind::Choice, true},
    ScenarioKey{kApproach, "MilesOffset", "MilesOut", 3, Kind::List, true},
    ScenarioKey{kApproach, "Downwind", "chkDownwind", -1, Kind::Switch, true},
    ScenarioKey{kApproach, "Base", "chkBase", -1, Kind::Switch, true},
    ScenarioKey{kApproach, "LeftTraffic", "rbWindDirection", 8, Kind::Choice, true},
    ScenarioKey{kApproach, "RightTraffic", "rbWindDirection", 7, Kind::Choice, true},
    ScenarioKey{kApproach, "MilesBase", "MilesOut", 4, Kind::List, true},
    ScenarioKey{kApproach, "RepeatAfterLanding", "chkRepeatAfterLanding", -1, Kind::Switch, true},

    ScenarioKey{kFilters, "ICAOPrefix", "txtRandomAirportPrefix", -1, Kind::Text, true},
    ScenarioKey{kFilters, "RunwayTypesAll", "rbILS", 0, Kind::Choice, true},
    ScenarioKey{kFilters, "RunwayTypesILS", "rbILS", 1, Kind::Choice, true},
    ScenarioKey{kFilters, "RunwayTypesNoILS", "rbILS", 2, Kind::Choice, true},
    ScenarioKey{kFilters, "RunwayElevation", "chkApproachElevation", -1, Kind::Switch, true},
    ScenarioKey{kFilters, "ElevationMin", "Elevation", 0, Kind::List, true},
    ScenarioKey{kFilters, "ElevationMax", "Elevation", 1, Kind::List, true},
    ScenarioKey{kFilters, "RunwayLength", "chkApproachRunwayLength", -1, Kind::Switch, true},
    ScenarioKey{kFilters, "LengthMin", "Elevation", 3, Kind::List, true},
    ScenarioKey{kFilters, "LengthMax", "Elevation", 4, Kind::List, true},
    ScenarioKey{kFilters, "DetailedAirports", "chkDetailedAirports", -1, Kind::Switch, true},
    ScenarioKey{kFilters, "Surfaces", "Elevation", 5, Kind::List, true},
    ScenarioKey{kFilters, "Altitude", "Elevation", 2, Kind::List, true},
    ScenarioKey{kFilters, "MSL", "rbILS", 3, Kind::Choice, true},
    ScenarioKey{kFilters, "AAL", "rbILS", 5, Kind::Choice, true},

    ScenarioKey{kAutoTune, "AutoTuneILS", "AutoTuneILS", -1, Kind::Switch, true},
    ScenarioKey{kAutoTune, "AutoTuneATIS", "AutoTuneATIS", -1, Kind::Switch, true},
    ScenarioKey{kAutoTune, "AutoSetNav1OBS", "AutoSetNav1OBS", -1, Kind::Switch, true},

    ScenarioKey{kTime, "SetTimeOfDay", "chkApproachStartTime", -1, Kind::Switch, true},
    ScenarioKey{kTime, "Hours", "StartTime", 0, Kind::List, true},
    ScenarioKey{kTime, "Minutes", "StartTime", 1, Kind::List, true},

    ScenarioKey{kWeather, "WorseningWind", "WorseningWeather", 0, Kind::Switch, true},
    ScenarioKey{kWeather, "WorseningVisibility", "WorseningWeather", 1, Kind::Switch, true},
    ScenarioKey{kWeather, "SurfaceWind", "chkSetSurfaceWind", -1, Kind::Switch, true},
    ScenarioKey{kWeather, "SurfaceWindSpeed", "SurfaceWindSpeed", 0, Kind::List, true},
    ScenarioKey{kWeather, "RelativeSurfaceWind", "chkRelativeSurfaceWindDirection", -1, Kind::Switch, true},
    ScenarioKey{kWeather, "RelativeWindDirection1", "rbWindDirection", 3, Kind::Choice, true},
    ScenarioKey{kWeather, "RelativeWindDirection2", "rbWindDirection", 4, Kind::Choice, true},
    ScenarioKey{kWeather, "RelativeWindDirection3", "rbWindDirection", 5, Kind::Choice, true},
    ScenarioKey{kWeather, "RelativeWindDirection4", "rbWindDirection", 6, Kind::Choice, true},
    ScenarioKey{kWeather, "RelativeWindDirection5", "rbWindDirection", 0, Kind::Choice, true},
    ScenarioKey{kWeather, "SurfaceWindDirection", "SurfaceWindSpeed", 1, Kind::List, true},
    ScenarioKey{kWeather, "SurfaceWindGusts", "chkSurfaceWindGusts", -1, Kind::Switch, true},
    ScenarioKey{kWeather, "Visibility", "SurfaceWindSpeed", 2, Kind::List, true},

    ScenarioKey{kPilot, "name", "txtPilotName", -1, Kind::Text, false},
    ScenarioKey{kPilot, "image", "PilotImage", -1, Kind::Picture, false},
    ScenarioKey{kControlSetup, "HaveYokePressure", "HaveYokePressure", -1, Kind::Switch, false},
    ScenarioKey{kControlSetup, "RudderController", "chkRudderController", -1, Kind::Switch, false},
    ScenarioKey{kFlightSettings, "WantTaxiInWindAdvice", "WantTaxiInWindAdvice", -1, Kind::Switch, false},
    ScenarioKey{kFlightSettings, "MonitorUseOfLights", "MonitorUseOfLights", -1, Kind::Switch, false},
    ScenarioKey{kFlightSettings, "WantRandomFailures", "WantRandomFailures", -1, Kind::Switch, false},
    ScenarioKey{kFlightSettings, "WantLooseWireFailures", "WantLooseWireFailures", -1, Kind::Switch, false},
    ScenarioKey{kFlightSettings, "FailureSlider", "FailureSlider", -1, Kind::Reliability, false},
    ScenarioKey{kLogbook, "Basic", "optBasicLog", -1, Kind::LogFormat, false},
    ScenarioKey{kSound, "DisableSound", "chkDisableSound", -1, Kind::Switch, false},
    ScenarioKey{kSound, "BackgroundSounds", "chkBackgroundSounds", -1, Kind::Switch, false},
    ScenarioKey{kSound, "Captions", "chkCaptions", -1, Kind::Switch, false},
    ScenarioKey{kSound, "MonGT", "MonGT", -1, Kind::Switch, false},
    ScenarioKey{kSound, "MonAT", "MonAT", -1, Kind::SwitchOn, false},
    ScenarioKey{kSound, "AdviceWP", "AdviceWP", -1, Kind::SwitchOn, false},
    ScenarioKey{kSound, "AdviceVORNDB", "AdviceVORNDB", -1, Kind::Switch, false},
    ScenarioKey{kSound, "Instructor", "lstInstructor", -1, Kind::Instructor, false},
    ScenarioKey{kSound, "InstructorNoticesFailures", "chkInstructorNoticesFailures", -1, Kind::Switch, false},
    ScenarioKey{kAutoDetect, "AutoDetectModeCruise", "AutoDetectModeCruise", -1, Kind::SwitchOn, false},
    ScenarioKey{kAutoDetect, "AutoDetectModeLanding", "AutoDetectModeLanding", -1, Kind::SwitchOn, false},
};

// The pilot's name and picture come first; the airport search runs right after the airport text
// so that the saved runway can be found among the airport's runways.
constexpr std::array kLoadOrder = {
    LoadStep{kPilot, "name"},
    LoadStep{kPilot, "image"},
    LoadStep{kApproach, "ICAO", Then::AirportSearch},
    LoadStep{kApproach, "MilesFinal"},
    LoadStep{kApproach, "Runway"},
    LoadStep{kApproach, "Knots"},
    LoadStep{kApproach, "Offset"},
    LoadStep{kApproach, "DegreesOffset"},
    LoadStep{kApproach, "LeftOffset"},
    LoadStep{kApproach, "RightOffset"},
    LoadStep{kApproach, "MilesOffset"},
    LoadStep{kApproach, "Downwind"},
    LoadStep{kApproach, "Base"},
    LoadStep{kApproach, "LeftTraffic"},
    LoadStep{kApproach, "RightTraffic"},
    LoadStep{kApproach, "MilesBase"},
    LoadStep{kApproach, "RepeatAfterLanding"},
    LoadStep{kFilters, "ICAOPrefix"},
    LoadStep{kFilters, "RunwayTypesAll"},
    LoadStep{kFilters, "RunwayTypesILS"},
    LoadStep{kFilters, "RunwayTypesNoILS"},
    LoadStep{kFilters, "MSL"},
    LoadStep{kFilters, "AAL"},
    LoadStep{kFilters, "RunwayElevation"},
    LoadStep{kFilters, "ElevationMin"},
    LoadStep{kFilters, "ElevationMax"},
    LoadStep{kFilters, "RunwayLength"},
    LoadStep{kFilters, "LengthMin"},
    LoadStep{kFilters, "LengthMax"},
    LoadStep{kFilters, "DetailedAirports"},
    LoadStep{kFilters, "Surfaces"},
    LoadStep{kFilters, "Altitude"},
    LoadStep{kAutoTune, "AutoTuneILS"},
    LoadStep{kAutoTune, "AutoTuneATIS"},
    LoadStep{kAutoTune, "AutoSetNav1OBS"},
    LoadStep{kTime, "SetTimeOfDay"},
    LoadStep{kTime, "Hours"},
    LoadStep{kTime, "Minutes"},
    LoadStep{kWeather, "WorseningWind"},
    LoadStep{kWeather, "WorseningVisibility"},
    LoadStep{kWeather, "SurfaceWind"},
    LoadStep{kWeather, "SurfaceWindSpeed"},
    LoadStep{kWeather, "RelativeSurfaceWind"},
    LoadStep{kWeather, "RelativeWindDirection1"},
    LoadStep{kWeather, "RelativeWindDirection2"},
    LoadStep{kWeather, "RelativeWindDirection3"},
    LoadStep{kWeather, "RelativeWindDirection4"},
    LoadStep{kWeather, "RelativeWindDirection5"},
    LoadStep{kWeather, "SurfaceWindDirection"},
    LoadStep{kWeather, "SurfaceWindGusts"},
    LoadStep{kWeather, "Visibility"},
    LoadStep{kControlSetup, "HaveYokePressure"},
    LoadStep{kControlSetup, "RudderController"},
    LoadStep{kFlightSettings, "WantTaxiInWindAdvice"},
    LoadStep{kFlightSettings, "MonitorUseOfLights"},
    // The random-failures handling runs once more even when the box did not change, so the
    // loose-wire box and the slider always match it.
    LoadStep{kFlightSettings, "WantRandomFailures", Then::RandomFailuresHandling},
    LoadStep{kFlightSettings, "WantLooseWireFailures"},
    LoadStep{kFlightSettings, "FailureSlider"},
    LoadStep{kLogbook, "Basic"},
    LoadStep{kSound, "DisableSound"},
    LoadStep{kSound, "BackgroundSounds"},
    LoadStep{kSound, "Captions"},
    LoadStep{kSound, "MonGT"},
    LoadStep{kSound, "MonAT"},
    LoadStep{kSound, "AdviceWP"},
    LoadStep{kSound, "AdviceVORNDB"},
    LoadStep{kSound, "Instructor"},
    LoadStep{kSound, "InstructorNoticesFailures"},
    LoadStep{kAutoDetect, "AutoDetectModeCruise"},
    LoadStep{kAutoDetect, "AutoDetectModeLanding"},
};

}  // namespace

// Both spans view the static arrays, so they stay valid for the whole run.
std::span<const ScenarioKey> ScenarioKeys() { return kKeys; }
// The load order keeps the table's order except in three places. The two pilot keys come first.
// MSL and AAL come before RunwayElevation instead of after Altitude. The pilot-side sections
// follow the weather keys. The airport search and random-failures steps are the only ones with a
// Then.
std::span<const LoadStep> LoadOrder() { return kLoadOrder; }

// A linear search over all 70 entries that returns the first exact match. Section and key must be
// spelled as in the table, so "[Pilot]" or "pilot" gives nullptr. No section repeats a key, so at
// most one entry can match.
const ScenarioKey* FindScenarioKey(std::string_view section, std::string_view key) {
  for (const auto& entry : kKeys)
    if (entry.section == section && entry.key == key) return &entry;
  return nullptr;
}

}  // namespace vantorra::scenario
