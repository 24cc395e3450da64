#pragma once
// Number <-> text in the "C" notation ("." as the point) whatever locale the process runs in:
// the Qt application switches the C library to the user's locale, which would make strtod and
// printf read and write "," in some countries.
#include <string>

namespace vantorra {

// strtod in the "C" locale: the number at the start of text; *used gets the characters read.
// The largest Double as 15 significant digits write it (1.79769313486232E+308, a little beyond
// it) reads back as the largest Double, so that every number the program writes reads back.
double ParseCNumber(const std::string& text, size_t* used = nullptr);

// printf's "%.<digits>G": at most `digits` significant digits, exponent written "E+15".
std::string CNumberG(double value, int digits);

// printf's "%.<decimals>e": one digit, the point, `decimals` digits, "e", sign, two or more digits.
std::string CNumberScientific(double value, int decimals);

}  // namespace vantorra
