#pragma once
// The one error reporter.
#include <string>

namespace vantorra {

// Offers to report the error text on the maker's error page; returns (the caller ends the program).
void ReportError(const std::string& errorText);

}  // namespace vantorra
