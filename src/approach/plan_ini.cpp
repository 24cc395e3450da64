#include <optional>
#include <string>
#include <vector>

#include "approach/plan_coordinates.h"
#include "approach/plan_reading.h"
#include "core/text.h"
#include "ini/ini_engine.h"

namespace vantorra::approach {
namespace {

// The waypoint of one "waypoint.N" value, or nothing when the line cannot be read. The first
// part that reads as a coordinate is the latitude; the longitude and the altitude follow it, the
// ident and the type come two places and one place before it.
std::optional<PlanWaypoint> WaypointOfLine(const std::string& value) {
  const std::vector<std::string> parts = Split(value, ",");
  size_t i = 0;
  CoOrdReading latitude;
  for (; i < parts.size(); ++i) {
    latitude = ReadCoOrd(parts[i]);
    if (latitude.kind != CoOrdReading::Kind::Unreadable) break;
  }
  if (!latitude.Read() || i < 2 || i + 2 >= parts.size()) return std::nullopt;
  const CoOrdReading longitude = ReadCoOrd(parts[i + 1]);
  if (longitude.kind == CoOrdReading::Kind::Malformed) return std::nullopt;

  PlanWaypoint w;
  w.Ident = Trim(parts[i - 2]);
  w.WaypointType = Trim(parts[i - 1]);
  // A localizer waypoint written in the short form carries the runway's two-letter prefix.
  if (i != 5 && InStr(w.WaypointType, "LOCWAY") > 0) w.Ident = Mid(w.Ident, 3);
  w.Latitude = latitude.value;
  w.Longitude = longitude.value;
  w.Altitude = PlanAltitude(parts[i + 2]).value_or(-1);
  return w;
}

}  // namespace

void ProcessINIFlightPlan(std::string_view text, FlightPlanRecord& plan) {
  ParseINIContent(text, false);
  StartPlanRead(plan);
  const std::string type = Trim(GetValueFromINI("flightplan", "type").value);
  if (!type.empty()) plan.PlanType = type;
  for (int n = 0; plan.WaypointCount < kPlanWaypoints; ++n) {
    const IniEntry entry = GetValueFromINI("flightplan", "waypoint." + std::to_string(n));
    if (!entry.Found()) break;
    if (auto w = WaypointOfLine(entry.value)) StoreWaypoint(plan, *w);
  }
  SetNextWayPointFromPlan(plan);
}

}  // namespace vantorra::approach
