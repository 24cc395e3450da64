#pragma once
// The texts the flight-plan frame shows for a loaded plan, and its distances.
#include <string>

#include "approach/flight_plan.h"

namespace vantorra::approach {

// "1: GRB V [044.4851,-088.1296]" and a line break; numbers with the user's decimal separator.
std::string WaypointLine(int index, const PlanWaypoint& w);

// The waypoint list: up to 24 waypoints whole; of a longer plan the first 23, a note for those
// left out and the last one.
std::string WaypointListText(const FlightPlanRecord& plan);

// "Departure: ..." and "Destination: ..." on two lines.
std::string PlanSummary(const FlightPlanRecord& plan);

// What the summary gets of the landing runway: name, heading, threshold, glideslope, then
// elevation, length, width, the ILS and ATIS when there are, and the surface.
std::string LandingRunwayPart(const RunwayEntry& r);

// The plan's file name as the frame shows it: "..." and its last 65 characters when it is longer
// than 65.
std::string PlanFileCaption(const std::string& path);

// Fills every waypoint's LegDistance (nautical miles to the next one) and PlanDistance, their sum.
void ComputePlanDistances(FlightPlanRecord& plan);

}  // namespace vantorra::approach
