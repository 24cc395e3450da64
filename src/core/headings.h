#pragma once
// Whole-degree heading arithmetic.
#include "core/types.h"

namespace vantorra {

// first - second folded once into -180..180: above 180 loses 360, below -180 gains 360,
// -180 and 180 stay as they are. Traps its own overflow ("RelativeBearing").
Long RelativeBearing(Long first, Long second);

// The opposite heading: h - 180 when h is 180 or more, else h + 180; no further folding
// (400 gives 220, -10 gives 170).
Long ReciprocalHeading(Long heading);

}  // namespace vantorra
