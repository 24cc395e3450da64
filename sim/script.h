#pragma once
// Scripted flights: the aircraft's state over simulator time, read from a text file and played
// by the stand-in on its own clock.
//
// Format. One keyframe per line: the time in seconds from the start of the flight, then
// key=value pairs. An indented line continues the keyframe above it. "#" starts a comment;
// blank lines are ignored. A value with blanks is written in double quotes. A number is finite
// and at most 3.4e38 either way (kLargestScriptNumber, script_keys.h).
//
//   # taxi out
//   0     lat=47.4580 lon=8.5560 alt=1416 ground=1416 hdg=280 ias=0 on_ground=1
//         title="Stand-in Cessna 172" zulu=09:30:00 parking_brake=1
//   20    ias=12 parking_brake=0 lights=11
//   60.5  lat=47.4600 lon=8.5490
//
// Each key has a track of its own: a key keeps its last value until a later keyframe gives it
// again, and takes its first value before that. Between two keyframes that give it, a number
// is interpolated linearly (headings and longitudes the short way round); flags, whole
// numbers and texts change at the keyframe. The clock (zulu=hh:mm:ss) runs on from each time it
// is given.
//
// Derived values, unless the script gives them itself: the vertical speed follows the slope of
// the altitude, the ground speed equals the airspeed, and the aircraft is on the ground when it
// is no more than a foot above the ground elevation.
//
// Keys (units as in the aircraft state, model_state.h):
//   position   lat lon alt ground hdg pitch bank magvar
//   speeds     ias gs vs max_speed g ball
//   state      on_ground crashed stall replay menu not_ready surface sim_rate units day
//              paused (the simulator shows paused; the script plays on) link_down (batches
//              are answered 0 while set)
//   controls   elevator aileron rudder trim flaps has_flaps gear gear_ext spoilers
//              spoilers_armed left_spoiler right_spoiler parking_brake brakes autobrake
//   engines    engines engine_type primer, and per engine n (1 to 4): running_n n1_n
//              throttle_n mixture_n magnetos_n hydraulic_n anti_ice_n failed_n fire_n
//              fuel_valve_n fuel_pump_n generator_n
//   fuel       fuel_centre fuel_left fuel_left_aux fuel_left_tip fuel_right (percent),
//              cap_centre cap_left cap_left_aux cap_left_tip cap_right (gallons),
//              fuel_density selector crossfeed zfw
//   systems    lights doors battery avionics switch_3102 pitot_heat wing_anti_ice
//              no_smoking seat_belts apu apu_starter flag_0790 flag_07a0
//   failures   fail_adf fail_asi fail_altimeter fail_attitude fail_com1 fail_compass
//              fail_electrics fail_fuel_indicator fail_heading fail_vsi fail_transponder
//              fail_nav1 fail_pitot fail_turn_coordinator fail_vacuum
//   radios     com1 com1_standby com2 com2_standby nav1 nav1_standby squawk obs to_from
//              gs_alive loc_needle gs_needle ils_course nav_flags dme inner middle outer
//              vor1_ident vor1_name adf1_ident
//   autopilot  ap ap_nav1 ap_hdg_hold ap_alt_hold ap_ias_hold ap_mach_hold ap_rpm_hold
//              ap_app_hold autothrottle yaw_damper flight_director ap_hdg ap_alt ap_ias dh
//   weather    wind_speed wind_dir surface_wind_speed surface_wind_dir gusts visibility
//              oat tat precip_rate precip_type cloud_base_n cloud_top_n cloud_cover_n (n 1 to 3)
//   identity   title air_file flight_plan atc_flight atc_id atc_airline atc_type
//   clock      zulu (UTC; the day, night or twilight the simulator reports follows from the
//              sun at the scripted position, sun_position.h)
//   traffic    per slot n (1 to 96) of the ground table gnd_lat_n gnd_lon_n gnd_gs_n gnd_state_n
//              gnd_id_n, of the air table air_lat_n air_lon_n air_alt_n air_vs_n air_state_n
//              air_id_n; gnd_count and air_count: the slots the tables' count words cover
//              (every slot given when not set; the rest stay in the table as stale rows)
//
// A flight_plan that is not an absolute path names a file of the stand-in's simulator folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model_state.h"
#include "terrain.h"

namespace vantorra::sim {

struct ScriptKey;

struct ScriptPoint {
  double time = 0;
  double number = 0;
  std::string text;
};

struct ScriptTrack {
  const ScriptKey* key = nullptr;
  int index = 0;  // the engine or layer a numbered key names (0 based)
  std::vector<ScriptPoint> points;  // in time order
};

struct FlightScript {
  std::vector<ScriptTrack> tracks;
  double endTime = 0;

  bool Gives(std::string_view key) const;
};

// Parses a script; on a fault returns nothing and says where in `error` ("line 12: ...").
std::optional<FlightScript> ParseFlightScript(std::string_view text, std::string& error);
std::optional<FlightScript> LoadFlightScript(const std::string& path, std::string& error);

// A relative flight_plan of the script made a path in the simulator folder.
void PlaceScriptFilesIn(FlightScript& script, const std::string& simFolder);

// Sets every value the script gives to its value at `time` (seconds from the start); the
// other values of the state stay as they are. With a terrain, the ground under the scripted
// position is the terrain's unless the script gives the ground itself.
void ApplyScript(const FlightScript& script, double time, AircraftState& state, const Terrain* terrain = nullptr);

}  // namespace vantorra::sim
