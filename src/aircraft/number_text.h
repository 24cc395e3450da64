#pragma once
// The readers of numbers that the aircraft files need, kept apart on purpose: the locale's number
// parser (IsNumeric) for "is it a number", the locale's short form (CStr) for "the number as
// text", Val (leading number, "." only) for the spread of the flap speeds, Int for rounding down.
#include <optional>
#include <string>
#include <string_view>

namespace vantorra::aircraft {

// The number the locale's parser reads in text; nothing when it is no number (or too large for
// a double).
std::optional<double> LocaleNumber(std::string_view text);

// text with "." put in the place of the locale's decimal separator, as the simulator's files
// and the flap deflections are read.
std::string WithLocaleSeparator(std::string_view text);

}  // namespace vantorra::aircraft
