#pragma once
// The frame of each flight: its end (evaluation, reports, log books, score links, the next
// flight) and its crash report. They work on the poll that calls them; the main window's controls
// and the log books are read and written here.
#include <string>
#include <vector>

#include "core/types.h"
#include "evaluation/landing_airport.h"
#include "monitor/poll_context.h"
#include "platform/local_clock.h"

namespace vantorra {

// The flight plan as the evaluation reads it.
struct PlanView {
  std::string departureIdent;
  std::string destinationIdent;
  std::string planType;  // "IFR" in any letter case: an instrument flight
  std::vector<WaypointPass> waypoints;  // WaypointCount of them
  RunwayView landingRunway;
};

// What the evaluation adds to the poll's context: the flight plan, the simulator's name, the
// user's key and the local clock.
struct FlightEndContext {
  // The poll being handled: its two snapshots, its options, the aircraft's figures and the seams;
  // the flight mode, the touchdown flags and TouchdownSnapshots of its flight state are read and
  // changed here.
  PollContext& poll;
  PlanView plan;
  std::string simulatorName;
  std::string userKey;
  platform::LocalClock& clock;
};

// Told to the user when the 200th flight since the connect has ended the session.
inline constexpr const char* kFlightTableFull =
    "200 flights have been logged since Connect. Connect again to log more.";

// Closes the flight in progress and starts the next one.
void EndFlight(FlightEndContext& c);
// Opens the next flight: report texts, flight plan and scores cleared.
void StartFlight(FlightEndContext& c);
// Writes the crash entry and ends the flight; the callers have disconnected.
std::string GenerateCrashReport(FlightEndContext& c);

}  // namespace vantorra
