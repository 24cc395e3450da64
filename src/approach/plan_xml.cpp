#include <optional>
#include <string>
#include <vector>

#include "approach/plan_coordinates.h"
#include "approach/plan_files.h"
#include "approach/plan_reading.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::approach {
namespace {

// The file as the XML reader searches it: ASCII letters upper-cased, every other byte as it is
// (the file is UTF-8, so its degree sign is the pair 194 176, which becomes "*").
std::string SearchText(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return Replace(text, "\xC2\xB0", "*");
}

// The waypoint of one <ATCWAYPOINT ...> block; nothing when its position has fewer than three
// parts or a coordinate is malformed.
std::optional<PlanWaypoint> WaypointOfBlock(std::string_view block) {
  const std::vector<std::string> position =
      Split(GetStringBetween(block, "<WORLDPOSITION>", "</WORLDPOSITION>"), ",");
  if (position.size() < 3) return std::nullopt;
  const CoOrdReading latitude = ReadXMLCoOrd(position[0]);
  const CoOrdReading longitude = ReadXMLCoOrd(position[1]);
  if (latitude.kind == CoOrdReading::Kind::Malformed || longitude.kind == CoOrdReading::Kind::Malformed)
    return std::nullopt;
  PlanWaypoint w;
  w.Ident = GetStringBetween(block, "ID=\"", "\"");
  w.WaypointType = GetStringBetween(block, "<ATCWAYPOINTTYPE>", "</ATCWAYPOINTTYPE>");
  w.Latitude = latitude.value;
  w.Longitude = longitude.value;
  // Without a number the cleared slot's altitude stays.
  if (auto feet = PlanAltitude(position[2])) w.Altitude = *feet;
  return w;
}

}  // namespace

bool IsXMLFlightPlan(std::string_view fileText) {
  return Trap("IsXMLFlightPlan", [&] {
    const std::string text = UCase(fileText);
    return InStr(text, "<FLIGHTPLAN.FLIGHTPLAN") > 0 && InStr(text, "<SIMBASE.DOCUMENT") > 0;
  });
}

void ProcessXMLFlightPlan(std::string fileText, FlightPlanRecord& plan) {
  Trap("ProcessXMLFlightPlan", [&] {
    const std::string text = SearchText(std::move(fileText));
    StartPlanRead(plan);
    plan.PlanType = GetStringBetween(text, "<FPTYPE>", "</FPTYPE>");
    const std::string_view opening = "<ATCWAYPOINT ", closing = "</ATCWAYPOINT>";
    size_t from = 0;
    while (plan.WaypointCount < kPlanWaypoints) {
      const size_t start = text.find(opening, from);
      if (start == std::string::npos) break;
      const size_t end = text.find(closing, start + opening.size());
      if (end == std::string::npos) break;
      const std::string_view block(text.data() + start + opening.size(), end - start - opening.size());
      if (auto w = WaypointOfBlock(block)) StoreWaypoint(plan, *w);
      from = end;
    }
    SetNextWayPointFromPlan(plan);
  });
}

}  // namespace vantorra::approach
