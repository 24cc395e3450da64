#include "core/web_address.h"

#include <cstdlib>

namespace vantorra {

namespace {
constexpr const char* kDefaultWebServiceUrl = "http://www.corvelle.com/vantorra/";
// The airport-information site for airports of the United States.
constexpr const char* kUsAirportSite = "https://www.airnav.com";

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Unreserved bytes as they are, a blank as `blank` when given, every other byte as %XX.
std::string PercentEncode(std::string_view text, const char* blank) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ' && blank) {
      out += blank;
    } else if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
}  // namespace

std::string WebServiceUrl() {
  const char* overridden = std::getenv("VANTORRA_WEB_URL");
  std::string url = overridden && *overridden ? overridden : kDefaultWebServiceUrl;
  if (url.back() != '/') url += '/';
  return url;
}

std::string FormEncode(std::string_view text) { return PercentEncode(text, "+"); }

std::string PathSegmentEncode(std::string_view text) { return PercentEncode(text, nullptr); }

std::string UsAirportPageAddress(std::string_view ident) {
  return std::string(kUsAirportSite) + "/airport/" + PathSegmentEncode(ident);
}

}  // namespace vantorra
