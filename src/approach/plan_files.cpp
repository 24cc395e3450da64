/*
 * Reads a plan file into a FlightPlanRecord: it checks that the file exists, reads its text, picks
 * the XML or INI reader by the text's markers and, when a waypoint was read, takes the departure
 * and destination from the first and last waypoints. GetStringBetween cuts out the text between
 * two markers.
 */
#include "approach/plan_files.h"

#include <optional>
#include <utility>

#include "approach/flight_plan.h"
#include "approach/plan_reading.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/trap.h"

namespace vantorra::approach {

bool ProcessFlightPlan(const std::string& path, FlightPlanRecord& plan) {
  return Trap("ProcessFlightPlan", [&] {
    if (!FileExists(path)) return false;
    std::optional<std::string> text = ReadFileOrTell(path, "The flight plan was not loaded.");
    if (!text) return false;
    if (IsXMLFlightPlan(*text)) {
      ProcessXMLFlightPlan(std::move(*text), plan);
    } else {
      ProcessINIFlightPlan(*text, plan);
    }
    // With no waypoint the result is false and the idents keep their old values, though the reader
    // has already worked on the plan.
    if (plan.WaypointCount <= 0) return false;
    plan.DepartureIdent = plan.Waypoints[0].Ident;
    plan.DestinationIdent = plan.Waypoints[plan.WaypointCount - 1].Ident;
    return true;
  });
}

std::string GetStringBetween(std::string_view text, std::string_view opening, std::string_view closing) {
  return Trap("GetStringBetween", [&] {
    const size_t start = text.find(opening);
    if (start == std::string_view::npos) return std::string();
    const size_t end = text.find(closing, start + opening.size());
    if (end == std::string_view::npos) return std::string();
    // For "<A>x</A>" with "<A>" and "</A>": start is 0 and end is 4, giving "x"; the closing is
    // looked for only after the opening.
    return std::string(text.substr(start + opening.size(), end - start - opening.size()));
  });
}

}  // namespace vantorra::approach
