#pragma once
// Number <-> text conversions with the program's rules: Val reads "." whatever the locale;
// IsNumeric and CStr follow the user's decimal separator (DecimalSeparator).
#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"

namespace vantorra {

// The number at the start of text: blanks, tabs and line feeds are skipped, "." is the decimal
// point, an optional exponent (E or D) is read; 0 when there is no number.
double Val(std::string_view text);
// The number Val reads, or nothing where Val raises Overflow (beyond a Double's range, as 1E400):
// for readers that pass such a text over as not a number instead of failing.
std::optional<double> ValInRange(std::string_view text);

// True when the whole text (blanks around it allowed) is a number written with the given
// decimal separator: optional sign, digits, one separator, an optional exponent.
bool IsNumeric(std::string_view text, std::string_view decimalSeparator);
bool IsNumeric(std::string_view text);  // with DecimalSeparator

// Number to text with the user's decimal separator: up to 15 significant digits, no trailing
// zeros, "0.5" style (a leading zero before the separator).
std::string CStr(double value);
std::string CStr(long long value);
// Number to text as the run time's Str did: a leading blank for a non-negative value, "." as
// the decimal point and no zero before it (" .5", "-.5", " 12").
std::string Str(double value);

// Text to number with the user's separator, as an assignment of text to a Double does:
// a text that IsNumeric rejects is a Type mismatch fault.
double CDbl(std::string_view text);

// value x 2^bits when left is non-zero (out of the 32-bit range is an Overflow fault), else
// value integer-divided by 2^bits, truncated toward zero (negative values move toward zero).
Long Shift(Long value, Long bits, Long left);

// The user's decimal separator: the middle character of the user's text for 0.5 when that text,
// trimmed, is three characters long and the character is not a blank; "." otherwise.
std::string GetDecimalSeparator();

// The decimal number at the start of the trimmed text, read with the user's separator (detected
// anew at every call): an optional leading "-", digits, the separator, more digits; any other
// character ends it (a second separator is skipped). 0 when the text starts with no number, or
// with one beyond a Double's range.
double StrToDouble(std::string_view text);
// The same with the separator given: for callers that convert many numbers at once, or texts
// written with "." whatever the user's setting.
double StrToDouble(std::string_view text, std::string_view decimalSeparator);

inline Long Maximum(Long a, Long b) { return a > b ? a : b; }
inline Long Minimum(Long a, Long b) { return a < b ? a : b; }

// "1" for any non-zero flag, "0" for 0.
std::string BooleanToStr(Boolean flag);

}  // namespace vantorra
