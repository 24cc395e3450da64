/*
 * Builds the bracketed value suffixes that the landing's rating and touchdown lines end with.
 */
#include "evaluation/landing_lines.h"

#include "core/numbers.h"

namespace vantorra {

std::string RatingValue(long long percent) { return " [" + CStr(percent) + "%]"; }

std::string TouchdownValue(const std::string& number, const char* unit) { return "  [" + number + unit; }

}  // namespace vantorra
