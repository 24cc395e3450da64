/*
 * Gives the service's base address, taken from VANTORRA_WEB_URL when that is set and not empty,
 * and encodes texts byte by byte for use in it.
 */
#include "core/web_address.h"

#include <cstdlib>

namespace vantorra {

namespace {
constexpr const char* kDefaultWebServiceUrl = "http://www.corvelle.com/vantorra/";
}

std::string WebServiceUrl() {
  const char* overridden = std::getenv("VANTORRA_WEB_URL");
  std::string url = overridden && *overridden ? overridden : kDefaultWebServiceUrl;
  // The chosen text is never empty here, so back() has a character to read; a missing "/" is added
  // once.
  if (url.back() != '/') url += '/';
  return url;
}

namespace {
std::string Encode(std::string_view text, bool blankAsPlus) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ' && blankAsPlus) {
      out += '+';
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high and then the low four bits as upper-case hex: a blank becomes "%20" in percent
      // encoding and "+" in form encoding.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
}  // namespace

std::string FormEncode(std::string_view text) { return Encode(text, true); }

std::string PercentEncode(std::string_view text) { return Encode(text, false); }

}  // namespace vantorra
