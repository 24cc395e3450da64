/*
 * StrToDouble scans the digits around the user's decimal separator by hand and rebuilds them as a
 * number text with "." for ParseCNumber; the other helpers format flags and fixed-width or
 * repeated text.
 */
#include "core/text_helpers.h"

#include "core/c_number.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/number_locale.h"

namespace vantorra {

std::string GetDecimalSeparator() {
  const std::string half = Trim(platform::CurrentNumberLocale().NumberText(0.5));
  // "0.5" gives "." and "0,5" gives ","; any other shape, such as a longer text, falls back to
  // ".".
  if (half.size() == 3 && half[1] != ' ') return half.substr(1, 1);
  return ".";
}

double StrToDouble(std::string_view text) { return StrToDouble(text, GetDecimalSeparator()); }

double StrToDouble(std::string_view text, std::string_view separator) {
  const std::string trimmed = Trim(text);
  size_t i = 0;
  const bool negative = !trimmed.empty() && trimmed[0] == '-';
  if (negative) i = 1;
  std::string whole, fraction;
  bool inFraction = false;
  for (; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (c >= '0' && c <= '9') {
      (inFraction ? fraction : whole) += c;
    } else if (trimmed.compare(i, separator.size(), separator) == 0) {
      inFraction = true;
    } else {
      break;
    }
  }
  // A lone "-", or a separator with no digits around it, gives 0.
  if (whole.empty() && fraction.empty()) return 0.0;
  // Empty parts become "0": with ",", the text "-,5" is rebuilt as "0.5" and returned as -0.5.
  const double value = ParseCNumber((whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction));
  return negative ? -value : value;
}

std::string FixedWidthText(std::string_view text, Integer width, bool alignLeft) {
  if (width <= 0) return {};
  const std::string trimmed = Trim(text);
  const auto size = static_cast<size_t>(width);
  if (trimmed.size() >= size) return trimmed.substr(0, size);
  const std::string padding(size - trimmed.size(), ' ');
  return alignLeft ? trimmed + padding : padding + trimmed;
}

std::string RepeatString(std::string_view text, Integer count) {
  return Trap("RepeatString", [&] {
    std::string repeated;
    if (count < 1) return repeated;
    repeated.reserve(text.size() * static_cast<size_t>(count));
    for (Integer i = 0; i < count; ++i) repeated += text;
    return repeated;
  });
}

std::string BooleanToStr(Boolean flag) {
  return Trap("BooleanToStr", [&] { return std::string(IsTrue(flag) ? "1" : "0"); });
}

}  // namespace vantorra
