/*
 * Writes doubles as plain decimal text with the caller's separator, and rounds them half to even
 * for the viewers' totals.
 */
#include "logbook/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantorra::logbook {

std::string DecimalText(double value, std::string_view decimalSeparator) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // "d.dddddddddddddde+XX": the 15 significant digits and where the point goes.
  char buffer[40];
  // Precision 14 gives 15 significant digits. For example, 1234.5 becomes "1.23450000000000e+03",
  // which yields the digits "12345" once trailing zeros go, and exponent 3.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<size_t>(written.ptr - buffer));
  const size_t e = scientific.find('e');
  std::string digits;
  digits += scientific[0];
  digits.append(scientific.substr(2, e - 2));
  const long exponent = std::strtol(std::string(scientific.substr(e + 1)).c_str(), nullptr, 10);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string whole, fraction;
  // A point of 4 splits "12345" into "1234" and "5". For 6.94444444444444e-06 the point is -5, so
  // five zeros lead the fraction.
  const long point = exponent + 1;  // digits before the point
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<size_t>(point));
    fraction = digits.substr(static_cast<size_t>(point));
  }
  std::string text = value < 0 ? "-" : "";
  text += whole;
  if (!fraction.empty()) {
    text += decimalSeparator;
    text += fraction;
  }
  return text;
}

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // nearbyint follows the current rounding mode, which by default goes to nearest with ties to
  // even: 0.125 at 2 places scales to 12.5, rounds to 12 and gives 0.12.
  const double rounded = std::nearbyint(value * scale) / scale;
  return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

}  // namespace vantorra::logbook
