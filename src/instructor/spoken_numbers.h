#pragma once
// Numbers and times said by chaining short voice files through the given sound front ends:
// minus, the hundreds, the tens, the units, point and two decimals.
#include "core/types.h"
#include "monitor/seams.h"

namespace vantorra::instructor {

// Says a number; values of 200 and more have their whole part spelled digit by digit.
void SpeakThisNumberAlways(SoundRequests& sound, double value);
// Below 200 as SpeakThisNumberAlways, from 200 up spelled.
void SpeakAsANumberAlways(SoundRequests& sound, Long value);
void SayAlwaysHoursAndMinutes(SoundRequests& sound, double minutes);
// a - b folded once into -180..180.
Long RelativeBearing(Long a, Long b);

}  // namespace vantorra::instructor
