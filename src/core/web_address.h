#pragma once
// Addresses of the maker's web service and the encoding of the values put into them.
#include <string>
#include <string_view>

namespace vantorra {

// The maker's web service, with a trailing "/" (VANTORRA_WEB_URL overrides it).
std::string WebServiceUrl();

// Form encoding of a query value: blanks as "+", letters, digits and "-_.~" as they are,
// every other byte as %XX.
std::string FormEncode(std::string_view text);

// Percent encoding of a path segment or query value: letters, digits and "-_.~" as they are,
// every other byte (blanks too) as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace vantorra
