#pragma once
// Reading the simulator's flight-plan files (.PLN) into a flight plan: the INI form of the older
// simulators and the XML form of FSX.
#include <string>
#include <string_view>

#include "approach/flight_plan.h"

namespace vantorra::approach {

// Reads the plan at path in either form into `plan`. True when the file exists and at least one
// waypoint was read; then the departure and destination are its first and last waypoints. A
// missing file changes nothing; so does one that cannot be read, which a box names with the
// reason. Every read starts from cleared waypoint slots (each slot's LegDistance, which the
// flight-plan frame computes, is kept) and stores the waypoints it reads one after another, at
// most 201; a waypoint line that cannot be read is passed over. With two waypoints or more the
// next waypoint becomes waypoint 1.
bool ProcessFlightPlan(const std::string& path, FlightPlanRecord& plan);

// The plan file's text, upper-cased, holds both "<FLIGHTPLAN.FLIGHTPLAN" and "<SIMBASE.DOCUMENT".
bool IsXMLFlightPlan(std::string_view text);

// Reads the XML form's text into `plan` (see ProcessFlightPlan).
void ProcessXMLFlightPlan(std::string text, FlightPlanRecord& plan);

// The text after the first opening up to the next closing after it; "" when either is missing.
std::string GetStringBetween(std::string_view text, std::string_view opening, std::string_view closing);

}  // namespace vantorra::approach
