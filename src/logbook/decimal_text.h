#pragma once
// Numbers the log-book viewers write back as text and round for their totals.
#include <string>
#include <string_view>

namespace vantorra::logbook {

// The value in plain decimal form: at most 15 significant digits, no trailing zeros, the given
// decimal separator, a "-" before a negative value. Never an exponent (6.94444444444444E-06 is
// written 0.00000694444444444444) and never "-0".
std::string DecimalText(double value, std::string_view decimalSeparator);

// The value rounded to `decimals` places, an exact half to the even digit.
double RoundHalfEven(double value, int decimals);

}  // namespace vantorra::logbook
