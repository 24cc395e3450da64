#pragma once
// The aircraft page turned into the shared speed and flap values (form/aircraft_values.h).
namespace vantorra::aircraft {

// Box texts become whole numbers by the locale's rules, halves to the even one. A figure that is
// not known becomes 0 (no limit): a speed box at the page's placeholder of 88888 or above, the
// speeds derived from an unknown landing stall speed, and the flap positions while no aircraft
// data has been loaded yet. A notch of 0 degrees or 0 knots repeats the notch before it.
void SetupAircraftValues();

}  // namespace vantorra::aircraft
