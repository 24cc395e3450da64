#pragma once
// The frame of each flight: its end (evaluation, reports, log books, score links, the next
// flight) and its crash report. The monitor hands over what it holds of the flight; the flight
// state, the main window's controls and the log books are read and written here.
#include <string>
#include <vector>

#include "core/random.h"
#include "core/types.h"
#include "evaluation/landing_airport.h"
#include "evaluation/outside.h"
#include "flight/flight_state.h"
#include "platform/local_clock.h"
#include "simlink/snapshot.h"

namespace vantorra {

// The flight plan as the evaluation reads it.
struct PlanView {
  std::string departureIdent;
  std::string destinationIdent;
  std::string planType;  // "IFR" in any letter case: an instrument flight
  std::vector<WaypointPass> waypoints;  // WaypointCount of them
  RunwayView landingRunway;
};

struct FlightEndContext {
  // The flight mode, the touchdown flags and TouchdownSnapshots are read and changed here.
  flight::FlightState& state;
  const SimSnapshot& now;    // the poll being handled
  const SimSnapshot& prior;  // the poll before it
  PlanView plan;
  Long iasStallLanding = 0;
  Long maxGearExtension = 0;
  bool heavyAircraft = false;
  std::string simulatorName;
  std::string userKey;
  EvaluationOutside& outside;
  Random& random;
  platform::LocalClock& clock;
  Long maxTouchdownSpeed = 0;  // knots; 0 unknown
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
