#include "form/aircraft_values.h"

namespace vantorra {

Long IASStallCruise = 0;
Long IASStallLanding = 0;
Long ApproachSpeed = 0;
Long TooFastToLandSpeed = 0;
Long MaxTouchdownSpeed = 0;
Long MaxGearExtension = 0;
std::array<Long, 10> FlapPositions{};
std::array<Long, 10> FlapSpeeds{};
Currency FullFlapsValue;

}  // namespace vantorra
