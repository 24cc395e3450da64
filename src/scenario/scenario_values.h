#pragma once
// How a scenario file's values read, kind by kind, and how the current scenario is shown.
#include <string>
#include <string_view>

#include "form/control.h"
#include "core/types.h"

namespace vantorra::scenario {

// A switch is on for exactly "1"; a switch that defaults on is on for anything but "0".
inline bool SwitchIsOn(std::string_view value) { return value == "1"; }
inline bool SwitchOnIsOn(std::string_view value) { return value != "0"; }

// The first entry equal to value (case and inner blanks count), or -1.
int FirstEqualEntry(const form::ListControl& list, std::string_view value);

// The reliability slider's value: the text's leading number when it lies from 1 to 99, rounded
// to the nearest whole number (halves to the even one); else 99.
Long ReliabilityFromText(std::string_view value);

// The caption of the current-scenario label: the path, or "..." and its last 35 characters when
// it is longer than 40.
std::string CurrentScenarioCaption(std::string_view path);

}  // namespace vantorra::scenario
