#pragma once
// The two ways the instructor's procedures speak: a whole word's file, or a text spelled a
// character at a time; both through the monitor's sound front ends.
#include <string>

#include "monitor/seams.h"

namespace vantorra::instructor {

inline void Say(const std::string& wav) { CurrentSoundRequests().PlayAlways(wav); }
inline void Spell(const std::string& text) { CurrentSoundRequests().PlayStringPhoneticallyAlways(text); }

}  // namespace vantorra::instructor
