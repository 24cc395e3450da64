#include "core/c_number.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "core/runtime_fault.h"

namespace vantorra {
namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec != std::errc()) RaiseOverflow();
  return std::string(buffer, result.ptr);
}

}  // namespace

double ParseCNumber(const std::string& text, size_t* used) {
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, CLocale());
  if (used) *used = static_cast<size_t>(end - text.c_str());
  return value;
}

std::string CNumberG(double value, int digits) {
  std::string text = ToChars(value, std::chars_format::general, digits);
  for (auto& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string CNumberScientific(double value, int decimals) {
  return ToChars(value, std::chars_format::scientific, decimals);
}

}  // namespace vantorra
