#pragma once
// The one error reporter and the one way the program opens documents and web pages.
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorra {

// Offers to report the error text on the maker's error page; returns (the caller ends the program).
void ReportError(const std::string& errorText);

// Opens a document, folder, program or web address with the desktop's default action and
// returns the shell's code (32 or less: could not be opened).
int32_t LaunchApplication(const std::string& target);

// The maker's web service, with a trailing "/" (VANTORRA_WEB_URL overrides it).
std::string WebServiceUrl();

// Form encoding of a query value: blanks as "+", letters, digits and "-_.~" as they are,
// every other byte as %XX.
std::string FormEncode(std::string_view text);

}  // namespace vantorra
