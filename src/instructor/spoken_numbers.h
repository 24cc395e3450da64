#pragma once
// Numbers and times said by chaining short voice files: minus, the hundreds, the tens, the
// units, point and two decimals.
#include "core/types.h"

namespace vantorra::instructor {

// Says a number; values of 200 and more have their whole part spelled digit by digit.
void SpeakThisNumberAlways(double value);
// Below 200 as SpeakThisNumberAlways, from 200 up spelled.
void SpeakAsANumberAlways(Long value);
void SayAlwaysHoursAndMinutes(double minutes);
// a - b folded once into -180..180.
Long RelativeBearing(Long a, Long b);
// The linked simulator is FSX.
bool RunningFSX();

}  // namespace vantorra::instructor
