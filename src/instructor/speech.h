#pragma once
// The two ways the instructor's procedures speak: a whole word's file, or a text spelled a
// character at a time; both through the sound front ends they are given (the poll's).
#include <string>

#include "monitor/seams.h"

namespace vantorra::instructor {

inline void Say(SoundRequests& sound, const std::string& wav) { sound.PlayAlways(wav); }
inline void Spell(SoundRequests& sound, const std::string& text) { sound.PlayStringPhoneticallyAlways(text); }

}  // namespace vantorra::instructor
