#pragma once
// Numbers and clock times written by a pattern.
//
// Number patterns: "#" and "0" digit places, an optional "." and decimal places after it
// ("0", "00", "000", "0.00", "##0.00", "000.0000", "0.##"). The whole part has at least as many
// digits as the pattern has "0"s before the point and keeps all the digits it needs beyond them;
// the fraction has at most as many digits as places after the point and at least as many as its
// "0"s. The value is first taken to 15 significant digits and then rounded at the last place,
// an exact half away from zero (0.125 with "0.00" gives 0.13, 2.5 with "0" gives 3). A minus
// sign leads a negative value unless it rounds to zero.
#include <string>
#include <string_view>

namespace vantorra {

// With the user's decimal separator (DecimalSeparator).
std::string Format(double value, std::string_view pattern);
// With the given decimal separator (files and links use ".").
std::string Format(double value, std::string_view pattern, std::string_view decimalSeparator);

// A calendar date and clock time.
struct DateTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// The computer's local date and time now.
DateTime LocalNow();

// Date and time patterns, letters in either case: "yyyy" or "yy" year, "mm"/"m" month (minutes
// right after an hour or right before a second place), "dd"/"d" day, "hh"/"h" hour 0-23,
// "nn"/"n" minute, "ss"/"s" second; a doubled letter writes two digits. Other characters are
// written as they are ("ddmmyyHHMM", "HH:NN:SS").
std::string FormatDateTime(const DateTime& when, std::string_view pattern);

}  // namespace vantorra
