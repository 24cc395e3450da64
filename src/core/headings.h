#pragma once
// Heading arithmetic: whole degrees, and the angle between two course lines.
#include "core/types.h"

namespace vantorra {

// first - second folded once into -180..180: above 180 loses 360, below -180 gains 360,
// -180 and 180 stay as they are. Traps its own overflow ("RelativeBearing").
Long RelativeBearing(Long first, Long second);

// The opposite heading: h - 180 when h is 180 or more, else h + 180; no further folding
// (400 gives 220, -10 gives 170).
Long ReciprocalHeading(Long heading);

// The angle between the lines of two courses (degrees), a course and its reciprocal being one
// line: |first - second| folded into 0..90, whichever side of north the courses lie
// (2 and 359 are 3 apart, 10 and 200 are 10, 90 and 270 are 0).
double CourseLineAngle(double first, double second);

}  // namespace vantorra
