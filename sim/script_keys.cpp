/*
 * Maps each name a flight script may use to a member of the aircraft state, and finds the key for
 * a name. Each accessor template below, instantiated with member pointers, becomes a plain
 * function of the shape ScriptAccess holds: it takes the state and an index and returns a
 * reference to the value. Plain keys ignore the index, while numbered keys use it for the engine,
 * cloud layer or traffic slot. The table kKeys pairs every name with that function and its blend,
 * and for numbered keys with the highest n that name_n may carry. FindScriptKey searches the
 * table, plain names first, and hands back the key and its zero-based index.
 */
#include "script_keys.h"

#include <array>
#include <charconv>

namespace vantorra::sim {
namespace {

using S = AircraftState;
using E = EngineState;

// Plain members of the state; the index parameter is there only so that every accessor has the
// same signature and fits ScriptAccess.
template <auto Member>
auto& Top(S& s, int) {
  return s.*Member;
}
// The index picks the engine; FindScriptKey keeps it below the key's count, 4 or 2 in the table,
// so fuel_valve_3 is no key at all.
template <auto Member>
auto& Engine(S& s, int engine) {
  return s.engines[engine].*Member;
}
// Two steps of member pointers, first the tank within the state and then the field within the
// tank, so one template serves the percent and the capacity of all five tanks.
template <auto Tank, auto Member>
auto& TankValue(S& s, int) {
  return (s.*Tank).*Member;
}
// The index picks the cloud layer, 0 to 2 for cloud_base_1 to cloud_base_3.
template <auto Member>
auto& Cloud(S& s, int layer) {
  return s.clouds[layer].*Member;
}
// A slot of an AI-traffic table, the table grown to hold it.
template <auto Table, auto Member>
auto& TrafficValue(S& s, int slot) {
  // The table only grows: with two rows and slot index 4 (air_lat_5) it is resized to five rows,
  // the new ones default-constructed. A later, lower slot never shrinks it, so rows past the
  // scripted ones stay as they were.
  auto& table = s.*Table;
  if (table.size() <= static_cast<size_t>(slot)) table.resize(static_cast<size_t>(slot) + 1);
  return table[static_cast<size_t>(slot)].*Member;
}
// The failure's number is a template argument, so each fail_ key gets a function of its own over
// the shared failures field.
template <int Flag>
bool& FailureFlag(S& s, int) {
  return s.failures[Flag];
}

// Short names only to keep the table's lines narrow; Longitude and Clock are written out in full.
constexpr Blend L = Blend::Linear;
constexpr Blend A = Blend::Angle;
constexpr Blend St = Blend::Step;

// The table is searched front to back and the first match wins, so each name must stay unique. A
// count of 0 marks a plain key. A count n makes name_1 to name_n and leaves the bare name unknown,
// so n1 alone is rejected while n1_1 is engine 1. The blend says how the value moves between
// keyframes. The parser reads a value's text by the accessor's return type (flag, whole number,
// number or text), not by the blend, except for Clock.
const auto kKeys = std::to_array<ScriptKey>({
    // Position and attitude.
    {"lat", L, &Top<&S::latitudeDeg>},
    {"lon", Blend::Longitude, &Top<&S::longitudeDeg>},
    {"alt", L, &Top<&S::altitudeFt>},
    {"ground", L, &Top<&S::groundElevationFt>},
    {"hdg", A, &Top<&S::trueHeadingDeg>},
    {"pitch", L, &Top<&S::pitchDeg>},
    {"bank", L, &Top<&S::bankDeg>},
    {"magvar", L, &Top<&S::magneticVariationDeg>},
    // Speeds.
    {"ias", L, &Top<&S::indicatedAirspeedKt>},
    {"gs", L, &Top<&S::groundSpeedKt>},
    {"vs", L, &Top<&S::verticalSpeedFpm>},
    {"max_speed", L, &Top<&S::maxSpeedKt>},
    {"g", L, &Top<&S::gForce>},
    {"ball", L, &Top<&S::turnBall>},
    // State.
    {"on_ground", St, &Top<&S::onGround>},
    {"crashed", St, &Top<&S::crashed>},
    {"paused", St, &Top<&S::scriptPaused>},
    {"link_down", St, &Top<&S::linkDown>},
    {"stall", St, &Top<&S::stallWarning>},
    {"replay", St, &Top<&S::replayActive>},
    {"menu", St, &Top<&S::inMenuOrDialog>},
    {"not_ready", St, &Top<&S::notReadyToFly>},
    {"surface", St, &Top<&S::groundSurfaceType>},
    {"sim_rate", St, &Top<&S::simulationRate>},
    {"units", St, &Top<&S::unitsOfMeasure>},
    {"day", St, &Top<&S::dayOfYear>},
    {"zulu", Blend::Clock, &Top<&S::zuluSeconds>},
    // Controls.
    {"elevator", L, &Top<&S::elevator>},
    {"aileron", L, &Top<&S::aileron>},
    {"rudder", L, &Top<&S::rudder>},
    {"trim", L, &Top<&S::elevatorTrim>},
    {"flaps", L, &Top<&S::flapsDeg>},
    {"has_flaps", St, &Top<&S::hasFlaps>},
    {"gear", St, &Top<&S::gearDown>},
    {"gear_ext", L, &Top<&S::leftGearExtension>},
    {"spoilers", L, &Top<&S::spoilerLever>},
    {"spoilers_armed", St, &Top<&S::spoilersArmed>},
    {"left_spoiler", L, &Top<&S::leftSpoiler>},
    {"right_spoiler", L, &Top<&S::rightSpoiler>},
    {"parking_brake", St, &Top<&S::parkingBrake>},
    {"brakes", St, &Top<&S::brakesApplied>},
    {"autobrake", St, &Top<&S::autoBrake>},
    // Engines.
    {"engines", St, &Top<&S::engineCount>},
    {"engine_type", St, &Top<&S::engineType>},
    {"primer", St, &Top<&S::primer>},
    {"running", St, &Engine<&E::combustion>, 4},
    {"n1", L, &Engine<&E::n1Percent>, 4},
    {"throttle", L, &Engine<&E::throttle>, 4},
    {"mixture", L, &Engine<&E::mixture>, 4},
    {"magnetos", St, &Engine<&E::magnetos>, 4},
    {"hydraulic", L, &Engine<&E::hydraulicPsi>, 4},
    {"anti_ice", St, &Engine<&E::antiIce>, 4},
    {"failed", St, &Engine<&E::failed>, 4},
    {"fire", St, &Engine<&E::onFire>, 4},
    {"fuel_valve", St, &Engine<&E::fuelValveOpen>, 2},
    {"fuel_pump", St, &Engine<&E::fuelPump>, 2},
    {"generator", St, &Engine<&E::generator>, 2},
    // Fuel and weights.
    {"fuel_centre", L, &TankValue<&S::centreTank, &TankState::percent>},
    {"fuel_left", L, &TankValue<&S::leftMainTank, &TankState::percent>},
    {"fuel_left_aux", L, &TankValue<&S::leftAuxTank, &TankState::percent>},
    {"fuel_left_tip", L, &TankValue<&S::leftTipTank, &TankState::percent>},
    {"fuel_right", L, &TankValue<&S::rightMainTank, &TankState::percent>},
    {"cap_centre", St, &TankValue<&S::centreTank, &TankState::capacityGal>},
    {"cap_left", St, &TankValue<&S::leftMainTank, &TankState::capacityGal>},
    {"cap_left_aux", St, &TankValue<&S::leftAuxTank, &TankState::capacityGal>},
    {"cap_left_tip", St, &TankValue<&S::leftTipTank, &TankState::capacityGal>},
    {"cap_right", St, &TankValue<&S::rightMainTank, &TankState::capacityGal>},
    {"fuel_density", St, &Top<&S::fuelWeightPerGallonLb>},
    {"selector", St, &Top<&S::fuelSelector>},
    {"crossfeed", St, &Top<&S::crossfeed>},
    {"zfw", St, &Top<&S::zeroFuelWeightLb>},
    // Systems.
    {"lights", St, &Top<&S::lights>},
    {"doors", St, &Top<&S::doors>},
    {"battery", St, &Top<&S::batteryMaster>},
    {"avionics", St, &Top<&S::avionicsMaster>},
    {"switch_3102", St, &Top<&S::electricalSwitch3102>},
    {"pitot_heat", St, &Top<&S::pitotHeat>},
    {"wing_anti_ice", St, &Top<&S::wingAntiIce>},
    {"no_smoking", St, &Top<&S::noSmokingSign>},
    {"seat_belts", St, &Top<&S::seatBeltsSign>},
    {"apu", St, &Top<&S::apuRunning>},
    {"apu_starter", St, &Top<&S::apuStarter>},
    {"flag_0790", St, &Top<&S::flag0790>},
    {"flag_07a0", St, &Top<&S::flag07A0>},
    // Failures.
    {"fail_adf", St, &FailureFlag<kFailAdf>},
    {"fail_asi", St, &FailureFlag<kFailAsi>},
    {"fail_altimeter", St, &FailureFlag<kFailAltimeter>},
    {"fail_attitude", St, &FailureFlag<kFailAttitude>},
    {"fail_com1", St, &FailureFlag<kFailCom1>},
    {"fail_compass", St, &FailureFlag<kFailCompass>},
    {"fail_electrics", St, &FailureFlag<kFailElectrics>},
    {"fail_fuel_indicator", St, &FailureFlag<kFailFuelIndicator>},
    {"fail_heading", St, &FailureFlag<kFailHeadingIndicator>},
    {"fail_vsi", St, &FailureFlag<kFailVsi>},
    {"fail_transponder", St, &FailureFlag<kFailTransponder>},
    {"fail_nav1", St, &FailureFlag<kFailNav1>},
    {"fail_pitot", St, &FailureFlag<kFailPitot>},
    {"fail_turn_coordinator", St, &FailureFlag<kFailTurnCoordinator>},
    {"fail_vacuum", St, &FailureFlag<kFailVacuum>},
    // Radios and navigation.
    {"com1", St, &Top<&S::com1Mhz>},
    {"com1_standby", St, &Top<&S::com1StandbyMhz>},
    {"com2", St, &Top<&S::com2Mhz>},
    {"com2_standby", St, &Top<&S::com2StandbyMhz>},
    {"nav1", St, &Top<&S::nav1Mhz>},
    {"nav1_standby", St, &Top<&S::nav1StandbyMhz>},
    {"squawk", St, &Top<&S::transponder>},
    {"obs", A, &Top<&S::nav1ObsDeg>},
    {"to_from", St, &Top<&S::nav1ToFrom>},
    {"gs_alive", St, &Top<&S::nav1GlideslopeAlive>},
    {"loc_needle", L, &Top<&S::nav1LocalizerNeedle>},
    {"gs_needle", L, &Top<&S::nav1GlideslopeNeedle>},
    {"ils_course", A, &Top<&S::ilsCourseDeg>},
    {"nav_flags", St, &Top<&S::navRadioFlags>},
    {"dme", L, &Top<&S::dme1Nm>},
    {"inner", St, &Top<&S::innerMarker>},
    {"middle", St, &Top<&S::middleMarker>},
    {"outer", St, &Top<&S::outerMarker>},
    {"vor1_ident", St, &Top<&S::vor1Ident>},
    {"vor1_name", St, &Top<&S::vor1Name>},
    {"adf1_ident", St, &Top<&S::adf1Ident>},
    // Autopilot.
    {"ap", St, &Top<&S::autopilotMaster>},
    {"ap_nav1", St, &Top<&S::autopilotNav1Hold>},
    {"ap_hdg_hold", St, &Top<&S::autopilotHeadingHold>},
    {"ap_alt_hold", St, &Top<&S::autopilotAltitudeHold>},
    {"ap_ias_hold", St, &Top<&S::autopilotAirspeedHold>},
    {"ap_mach_hold", St, &Top<&S::autopilotMachHold>},
    {"ap_rpm_hold", St, &Top<&S::autopilotRpmHold>},
    {"ap_app_hold", St, &Top<&S::autopilotApproachHold>},
    {"autothrottle", St, &Top<&S::autoThrottleArm>},
    {"yaw_damper", St, &Top<&S::yawDamper>},
    {"flight_director", St, &Top<&S::flightDirector>},
    {"ap_hdg", A, &Top<&S::autopilotHeadingDeg>},
    {"ap_alt", St, &Top<&S::autopilotAltitudeFt>},
    {"ap_ias", St, &Top<&S::autopilotAirspeedKt>},
    {"dh", St, &Top<&S::decisionHeightM>},
    // Weather.
    {"wind_speed", L, &Top<&S::windSpeedKt>},
    {"wind_dir", A, &Top<&S::windDirectionDeg>},
    {"surface_wind_speed", L, &Top<&S::surfaceWindSpeedKt>},
    {"surface_wind_dir", A, &Top<&S::surfaceWindDirectionDeg>},
    {"gusts", St, &Top<&S::surfaceWindGusts>},
    {"visibility", L, &Top<&S::visibilityMiles>},
    {"oat", L, &Top<&S::outsideTempC>},
    {"tat", L, &Top<&S::totalAirTempC>},
    {"precip_rate", St, &Top<&S::precipitationRate>},
    {"precip_type", St, &Top<&S::precipitationType>},
    {"cloud_base", St, &Cloud<&CloudLayer::baseFt>, 3},
    {"cloud_top", St, &Cloud<&CloudLayer::topFt>, 3},
    {"cloud_cover", St, &Cloud<&CloudLayer::coverOctas>, 3},
    // Identity.
    {"title", St, &Top<&S::title>},
    {"air_file", St, &Top<&S::airFilePath>},
    {"flight_plan", St, &Top<&S::flightPlanPath>},
    {"atc_flight", St, &Top<&S::atcFlightNumber>},
    {"atc_id", St, &Top<&S::atcId>},
    {"atc_airline", St, &Top<&S::atcAirline>},
    {"atc_type", St, &Top<&S::atcType>},
    // AI traffic, slots 1 to 96 of the ground and the air table.
    {"gnd_lat", L, &TrafficValue<&S::groundTraffic, &TrafficEntry::latitudeDeg>, 96},
    {"gnd_lon", Blend::Longitude, &TrafficValue<&S::groundTraffic, &TrafficEntry::longitudeDeg>, 96},
    {"gnd_gs", L, &TrafficValue<&S::groundTraffic, &TrafficEntry::groundSpeedKt>, 96},
    {"gnd_state", St, &TrafficValue<&S::groundTraffic, &TrafficEntry::state>, 96},
    {"gnd_id", St, &TrafficValue<&S::groundTraffic, &TrafficEntry::atcId>, 96},
    {"gnd_count", St, &Top<&S::groundTrafficCount>},
    {"air_lat", L, &TrafficValue<&S::airTraffic, &TrafficEntry::latitudeDeg>, 96},
    {"air_lon", Blend::Longitude, &TrafficValue<&S::airTraffic, &TrafficEntry::longitudeDeg>, 96},
    {"air_alt", L, &TrafficValue<&S::airTraffic, &TrafficEntry::altitudeFt>, 96},
    {"air_vs", L, &TrafficValue<&S::airTraffic, &TrafficEntry::verticalSpeedFpm>, 96},
    {"air_state", St, &TrafficValue<&S::airTraffic, &TrafficEntry::state>, 96},
    {"air_id", St, &TrafficValue<&S::airTraffic, &TrafficEntry::atcId>, 96},
    {"air_count", St, &Top<&S::airTrafficCount>},
});

}  // namespace

const ScriptKey* FindScriptKey(std::string_view name, int& index) {
  // The index is reset first, so a plain key or a failed lookup always leaves 0 in it.
  index = 0;
  // Plain keys are tried first on the whole name, so names with underscores such as fuel_left_aux
  // or wing_anti_ice match here before any split.
  for (const ScriptKey& key : kKeys)
    if (key.count == 0 && key.name == name) return &key;
  // A numbered key: name_n with n from 1 to the key's count.
  const size_t underscore = name.rfind('_');
  // Split at the last underscore, so anti_ice_3 gives the stem anti_ice and the number 3; a name
  // without an underscore is not a key.
  if (underscore == std::string_view::npos) return nullptr;
  const std::string_view stem = name.substr(0, underscore);
  const std::string_view digits = name.substr(underscore + 1);
  int number = 0;
  // The digits must be all of the rest, so an empty rest or running_2x fails. from_chars takes a
  // minus sign, so running_-1 reads as -1 and then fails the range check below; running_01 reads
  // as 1.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return nullptr;
  for (const ScriptKey& key : kKeys) {
    // Only numbered keys match here, and the number must lie within the key's count: gnd_lat_96 is
    // slot index 95, while gnd_lat_97 and n1_0 are no keys.
    if (key.count > 0 && key.name == stem && number >= 1 && number <= key.count) {
      index = number - 1;
      return &key;
    }
  }
  // An unknown stem, or a number out of the key's range.
  return nullptr;
}

}  // namespace vantorra::sim
