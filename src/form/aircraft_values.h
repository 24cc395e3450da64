#pragma once
// The performance figures of the aircraft being flown, as the flight monitor and the instructor
// judge speeds, flaps and gear by them. Only SetupAircraftValues (aircraft library) sets them,
// from the aircraft page; 0 stands for a figure that is not known (no limit).
#include <array>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

// Knots.
extern Long IASStallCruise;
extern Long IASStallLanding;
extern Long ApproachSpeed;
extern Long TooFastToLandSpeed;
extern Long MaxTouchdownSpeed;
extern Long MaxGearExtension;
// Flap-lever value of notches 1 to 9 (degrees x 256 + 10); element 0 is not used.
extern std::array<Long, 10> FlapPositions;
// Highest indicated airspeed at notches 1 to 9 in elements 0 to 8; element 9 is not set.
extern std::array<Long, 10> FlapSpeeds;
// The flap-lever value of full flaps.
extern Currency FullFlapsValue;

}  // namespace vantorra
