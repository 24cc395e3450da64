/*
 * Turns doubles, fixed-point values and texts into the locale-free texts of the log. The double
 * path takes the digits and the exponent from a 15-significant-digit scientific form and places
 * the point itself, so no exponent or user separator reaches the result. Both number paths then
 * strip trailing zeros.
 */
#include "evaluation/log_values.h"

#include <cmath>
#include <cstdlib>

#include "core/c_number.h"
#include "core/text.h"

namespace vantorra {
namespace {

// "123.4500" -> "123.45", "12.000" -> "12"
std::string DropTrailingZeros(std::string digits) {
  // A whole number has no point, so its trailing zeros are significant and must stay.
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

}  // namespace

std::string LogNumber(double value) {
  // Zero, NaN and both infinities write "0"; -0 compares equal to 0 and lands here too.
  if (value == 0 || !std::isfinite(value)) return "0";
  // "d.dddddddddddddde+XX": the 15 significant digits and the power of ten of the first.
  const std::string scientific = CNumberScientific(value, 14);
  const bool negative = scientific[0] == '-';
  const size_t start = negative ? 1 : 0;
  const size_t e = scientific.find('e');
  // Example: "-1.25000000000000e+02" gives the digits "125000000000000" and the exponent 2.
  std::string digits = scientific.substr(start, 1) + scientific.substr(start + 2, e - start - 2);
  const int exponent = std::atoi(scientific.c_str() + e + 1);

  std::string text;
  if (exponent < 0) {
    // For 1e-05 the exponent is -5: four zeros after "0." and then the digits, trimmed to
    // "0.00001".
    text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    text = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    // With exponent 2 the point goes after three digits, "125.000000000000", which trims to "125".
    text = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  text = DropTrailingZeros(std::move(text));
  if (text == "0") return text;
  return negative ? "-" + text : text;
}

std::string LogNumber(Currency value) {
  const int64_t raw = value.raw();
  if (raw == 0) return "0";
  // Negating through the unsigned type keeps the most negative raw value from overflowing.
  const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  // raw counts ten-thousandths: raw 3125000 gives 312 and "5000", written "312.5000" and trimmed
  // to "312.5".
  std::string fraction = std::to_string(magnitude % 10000);
  fraction.insert(0, 4 - fraction.size(), '0');
  const std::string text = DropTrailingZeros(std::to_string(magnitude / 10000) + "." + fraction);
  return raw < 0 ? "-" + text : text;
}

std::string LogText(std::string_view text) {
  std::string blanked(text);
  for (char& c : blanked)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return Trim(blanked);
}

}  // namespace vantorra
