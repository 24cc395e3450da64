#pragma once
// The flight-plan frame of the main window: loading a plan file or the plan open in FSX, the
// waypoint list and summary, the choice of the landing runway at the destination, the clear
// command, the airport-information page and the flight-plan folder.
#include <string>

namespace vantorra::approach {

// "Load Flight Plan": a .PLN file of the flight-plan folder, picked in the load dialog.
void cmdLoadFlightPlan_Click();
// The plan the simulator reports as loaded. source "BUTTON" (any case) is the user's click and
// hears why nothing happens; the monitor's "" reads silently.
void LoadFSXFlightPlan(const std::string& source);
// Reads the plan at path and, when it holds a waypoint, shows it.
void OpenPlanFile(const std::string& path);
// The frame for the plan just read: waypoints, distances, summary and the destination's runways.
void PresentFlightPlan();
// The destination runway chosen in NonILSRunway becomes the landing runway.
void NonILSRunway_Click();
// The summary followed by the landing runway's part; called again, it replaces that part.
void ShowLandingRunwayInfo();
// No plan, no landing runway, the frame's plan controls emptied and hidden.
void cmdClearFlightPlan_Click();
// Opens the destination's airport-information page.
void cmdRealAirportData_Click();
void cmdBrowseForFlightPlanFolder_Click();

// Connects the handlers above to their controls of frmMain().
void ConnectFlightPlanFrame();

}  // namespace vantorra::approach
