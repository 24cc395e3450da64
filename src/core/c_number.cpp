/*
 * Reads and writes numbers in the C locale whatever the user's locale, so the decimal point is
 * always '.'. ParseCNumber clamps an overflow to the largest Double when the text is that value
 * written with 15 digits. The writers use std::to_chars.
 */
#include "core/c_number.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "core/runtime_fault.h"

namespace vantorra {
namespace {

locale_t CLocale() {
  // Created once and shared by every call.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  // A result that does not fit the buffer raises an overflow fault.
  if (result.ec != std::errc()) RaiseOverflow();
  return std::string(buffer, result.ptr);
}

// The largest Double, written with 15 significant digits, rounds up past it.
constexpr long double kLargestDoubleWritten = 1.79769313486232e308L;
static_assert(std::numeric_limits<long double>::max_exponent10 > 308, "a long double holds 1.8E308 and more");

// True when the number at the start of text overflows a Double by no more than that rounding.
bool WrittenLargestDouble(const std::string& text) {
  const long double value = strtold_l(text.c_str(), nullptr, CLocale());
  return std::fabs(value) <= kLargestDoubleWritten;
}

}  // namespace

double ParseCNumber(const std::string& text, size_t* used) {
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, CLocale());
  if (used) *used = static_cast<size_t>(end - text.c_str());
  // Only an infinite result within the rounding margin is clamped. For example,
  // "1.79769313486232E308" parses to infinity but gives the largest Double, while "2E308" stays
  // infinite.
  if (!std::isinf(value) || !WrittenLargestDouble(text)) return value;
  return std::copysign(std::numeric_limits<double>::max(), value);
}

std::string CNumberG(double value, int digits) {
  std::string text = ToChars(value, std::chars_format::general, digits);
  // Exponents are upper-case: 1e+20 gives "1E+20".
  for (auto& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string CNumberScientific(double value, int decimals) {
  return ToChars(value, std::chars_format::scientific, decimals);
}

}  // namespace vantorra
