#pragma once
// NAV1 of the stand-in's aircraft. Tuned to the ILS frequency of a runway end of the scenery list
// whose localiser's front course covers the aircraft (in front of the antenna, within 35 degrees
// of the course and 18 nm), it receives that ILS: the radio flag of value 64, the localiser's
// course, its ident as the station's ident, the localiser needle and, within the glideslope's
// coverage, the glideslope needle and flag. Elsewhere, and behind the antenna (no back course),
// nothing is received and the ident is empty. Where runway ends share a frequency and more than
// one course covers the aircraft (over a runway whose two ends share one, near parallel runways),
// the one it is most nearly on and heading along is received.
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
