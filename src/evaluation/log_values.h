#pragma once
// Values as the flight log, the score links and the uploads write them: "." as the decimal
// point whatever the user's settings, never an exponent, no trailing zeros, no point for a whole
// value, and -0 written 0.
#include <string>
#include <string_view>

#include "core/checked.h"

namespace vantorra {

// A double to at most 15 significant digits (54.2232, 0.00001, -999999, 12.5).
std::string LogNumber(double value);
// A fixed-point value from its exact decimal, at most four decimals (0.5, 312.5).
std::string LogNumber(Currency value);
// A text column: TAB, CR and LF become blanks, then blanks around it are removed.
std::string LogText(std::string_view text);

}  // namespace vantorra
