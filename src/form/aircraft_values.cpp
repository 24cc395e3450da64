/*
 * Defines the one shared set of aircraft figures, zero until set.
 */
#include "form/aircraft_values.h"

namespace vantorra {

AircraftFigures CurrentAircraftFigures;

}  // namespace vantorra
