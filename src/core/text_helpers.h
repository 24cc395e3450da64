#pragma once
// Small text and number helpers shared by the subsystems.
#include <string>
#include <string_view>

#include "core/types.h"

namespace vantorra {

// The user's decimal separator: the middle character of the user's text for 0.5 when that text,
// trimmed, is three characters long and the character is not a blank; "." otherwise.
std::string GetDecimalSeparator();

// The decimal number at the start of the trimmed text, read with the user's separator (detected
// anew at every call): an optional leading "-", digits, the separator, more digits; any other
// character ends it (a second separator is skipped). 0 when the text starts with no number.
double StrToDouble(std::string_view text);
// The same with the separator given: for callers that convert many numbers at once, or texts
// written with "." whatever the user's setting.
double StrToDouble(std::string_view text, std::string_view decimalSeparator);

// The text trimmed of blanks, then cut to its first `width` characters or padded with blanks to
// exactly `width` (after it when alignLeft, before it otherwise). A width of 0 or less gives "".
std::string FixedWidthText(std::string_view text, Integer width, bool alignLeft);

// text repeated count times; "" for a count below 1.
std::string RepeatString(std::string_view text, Integer count);

inline Long Maximum(Long a, Long b) { return a > b ? a : b; }
inline Long Minimum(Long a, Long b) { return a < b ? a : b; }

// "1" for any non-zero flag, "0" for 0.
std::string BooleanToStr(Boolean flag);

}  // namespace vantorra
