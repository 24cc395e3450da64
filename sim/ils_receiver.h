#pragma once
// NAV1 of the stand-in's aircraft. Tuned to the ILS frequency of a runway of the scenery list
// within the localiser's range (18 nm), it reports an ILS (the radio flag of value 64), the localiser's course, and, where the
// aircraft is in their coverage, the localiser and glideslope needles and the glideslope flag.
//
// The localiser stands 1000 ft beyond the far end of the runway; its needle is full scale (127)
// 350 ft to the side at the threshold, at most 3 degrees, and points to where the course lies
// (positive: the course is to the right). The glideslope is a 3-degree path from the aiming
// point (approach_plan.h); its needle is full scale 0.7 degrees off it, positive when the
// aircraft is above it.
#include "model_state.h"
#include "scenery.h"

namespace vantorra::sim {

// Sets NAV1's needles and flags for where the aircraft is now.
void ReceiveNav1(AircraftState& state, const Scenery& scenery);

}  // namespace vantorra::sim
