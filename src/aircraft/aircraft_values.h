#pragma once
// The aircraft page turned into the aircraft's figures (form/aircraft_values.h).
#include <string>

namespace vantorra::aircraft {

// Box texts become whole numbers by the locale's rules, halves to the even one. A figure that is
// not known becomes 0 (no limit): a speed box at the page's placeholder of 88888 or above, the
// speeds derived from an unknown landing stall speed, and the flap positions while no aircraft
// data has been loaded yet. A notch of 0 degrees or 0 knots repeats the notch before it.
void SetupAircraftValues();

// While neither stall speed is known the speed checks have no limit to judge by: the main
// window's performance-data line says so for the aircraft of that title, and goes once figures
// have come.
void ShowPerformanceData(const std::string& title);

}  // namespace vantorra::aircraft
