#pragma once
// What the two plan-file readers share: the fresh start of a read, the storing of a waypoint and
// the altitude part.
#include <optional>
#include <string_view>

#include "approach/flight_plan.h"
#include "core/types.h"

namespace vantorra::approach {

// No waypoint read yet: the count is 0 and every slot is cleared but for its LegDistance.
void StartPlanRead(FlightPlanRecord& plan);

// Stores w, with its progress values fresh, in the slot after the last one stored; false (and
// nothing stored) when the table is full.
bool StoreWaypoint(FlightPlanRecord& plan, PlanWaypoint w);

// The altitude part ("+000433.50", "." as its decimal point) in whole feet, halves to even;
// nothing when it is not a number a Long can hold.
std::optional<Long> PlanAltitude(std::string_view part);

// With two waypoints or more, waypoint 1 is the next one to fly to.
void SetNextWayPointFromPlan(FlightPlanRecord& plan);

// The INI form's text: the section [flightplan], its "type" and "waypoint.N" keys.
void ProcessINIFlightPlan(std::string_view text, FlightPlanRecord& plan);

}  // namespace vantorra::approach
