#pragma once
// SetInitialPosition: the placement of the aircraft on the chosen approach and the approach
// conditions after it, installed as the simulator link's placement service.
#include "core/types.h"

namespace vantorra::approach {

// Places the aircraft on the approach to the runway chosen in the runway list (nothing when none
// is chosen), switches the flight mode to cruise and sets the approach conditions. A run-time
// failure is reported under "SetInitialPosition" and ends the program.
void SetInitialPosition(Integer magneticVariation);

// Installs SetInitialPosition as the placement service and connects the approach page.
void ConnectApproachHandlers();

}  // namespace vantorra::approach
