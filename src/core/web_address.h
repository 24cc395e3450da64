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

// Percent-encoding of one path segment: letters, digits and "-_.~" as they are, every other byte
// (the blank, "/", "?", "#" too) as %XX, so the text can change neither the path nor the query.
std::string PathSegmentEncode(std::string_view text);

// The airport-information page of an airport of the United States: the site's fixed address,
// "/airport/" and the ident as one path segment.
std::string UsAirportPageAddress(std::string_view ident);

}  // namespace vantorra
