#pragma once
// The performance figures of the aircraft being flown, as the flight monitor, the instructor and
// the evaluation judge speeds, flaps and gear by them. 0 stands for a figure that is not known
// (no limit).
#include <array>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

struct AircraftFigures {
  // Knots.
  Long IASStallCruise = 0;
  Long IASStallLanding = 0;
  Long ApproachSpeed = 0;
  Long TooFastToLandSpeed = 0;
  Long MaxTouchdownSpeed = 0;
  Long MaxGearExtension = 0;
  // Flap-lever value of notches 1 to 9 (degrees x 256 + 10); element 0 is not used.
  std::array<Long, 10> FlapPositions{};
  // Highest indicated airspeed at notches 1 to 9 in elements 0 to 8; element 9 is not set.
  std::array<Long, 10> FlapSpeeds{};
  // The flap-lever value of full flaps.
  Currency FullFlapsValue;
};

// The figures of the aircraft page; only SetupAircraftValues (aircraft library) sets them.
// Global: the page's library sets it below the flight state; every poll hands it to its steps.
extern AircraftFigures CurrentAircraftFigures;

}  // namespace vantorra
