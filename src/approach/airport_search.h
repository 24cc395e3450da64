#pragma once
// The approach page: the airport search and its runway list, the runway information labels, and
// the page's small handlers (the runway list's selection, the three approach-start options, the
// relative wind switch).
#include "core/types.h"

namespace vantorra::approach {

// The find button (0) and the random button (1); scenario loading calls it with 0.
void cmdFindAirport_Click(Integer index);
// Loads the airport of txtFindAirport into the runway list; random applies the runway filters.
void LoadApproachAirport(bool random);
// Fills the approach labels for the runway at index of the approach's runways.
void ShowRunwayInfo(Long index);

// Connects the approach page's controls to their handlers.
void ConnectApproachPage();

}  // namespace vantorra::approach
