#pragma once
// The approach conditions that follow the placement: the landing runway, NAV1 course and ILS,
// the time of day, the surface wind and the visibility, and the ATIS frequency.
#include <string>

#include "approach/runway_entry.h"
#include "core/random.h"
#include "core/types.h"

namespace vantorra::approach {

// The word written for a visibility of `hundredths` hundredths of a mile: that number less 2
// (1000 is written as 990 first), held within 0..65535.
Long VisibilityWord(Long hundredths);
// A visibility in miles as hundredths: the whole part of miles x 100, 1000 becoming 990.
Long VisibilityHundredths(double miles);

// The relative wind's offset from the runway heading by the selected option; 0 when none is.
Long RelativeWindOffset();
// Degrees raised by 360 while below 0 and lowered by 360 while above 360.
double FoldDirection(double degrees);
// The byte of a wind direction: the whole part of direction / 360 x 255.
Byte WindDirectionByte(double degrees);
// A whole number held within one byte.
Byte ClampToByte(double value);

// The conditions for runway e; the landing runway, radios, wind and the random visibility only
// in the call of the sixth poll after Connect (ConnectPollCount 6).
void SetApproachConditions(const RunwayEntry& e, Random& random);

}  // namespace vantorra::approach
