/*
 * Number and text conversions. Val and ValInRange read "." only. IsNumeric, CStr and CDbl follow
 * DecimalSeparator. StrToDouble asks the platform locale each time unless given a separator.
 * Reading goes through ParseCNumber on a "."-form copy of the text, and writing goes through
 * CNumberG via PlainDigits. Out-of-range results become an Overflow fault in Val and CDbl, or
 * nothing in ValInRange.
 */
#include "core/numbers.h"

#include <cctype>
#include <cmath>

#include "core/c_number.h"
#include "core/checked.h"
#include "core/globals.h"
#include "core/runtime_fault.h"
#include "core/text.h"
#include "core/trap.h"
#include "platform/number_locale.h"

namespace vantorra {

double Val(std::string_view text) {
  const auto value = ValInRange(text);
  // ValInRange gives nothing only for a non-finite result, here raised as Overflow.
  if (!value) RaiseOverflow();
  return *value;
}

std::optional<double> ValInRange(std::string_view text) {
  std::string compact;
  for (char c : text) {
    // Blanks inside the text are dropped too, so "1 2" reads as 12.
    if (c != ' ' && c != '\t' && c != '\n') compact += c;  // blanks, tabs and line feeds only
  }
  size_t i = 0;
  std::string number;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
  bool digits = false;
  while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
    number += compact[i++];
    digits = true;
  }
  if (i < compact.size() && compact[i] == '.') {
    number += compact[i++];
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
      number += compact[i++];
      digits = true;
    }
  }
  // No digit before or after the point ("abc", "-", ".") gives 0. The scan stops at the first
  // other character, so "12abc" reads 12.
  if (!digits) return 0.0;
  // D is read like E. An exponent without digits is left off, so "12E" reads 12.
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    bool expDigits = false;
    while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) {
      exponent += compact[j++];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  const double value = ParseCNumber(number);
  // Catches texts such as "1E400".
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Digits may stand on only one side of the separator (".5" and "5." pass). An empty separator
// allows no fractional part.
bool IsNumeric(std::string_view text, std::string_view separator) {
  const std::string t = Trim(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
  if (!separator.empty() && t.compare(i, separator.size(), separator) == 0) {
    i += separator.size();
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; digits = true; }
  }
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expDigits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) { ++i; expDigits = true; }
    // "1E" or "1E+" is not a number.
    if (!expDigits) return false;
  }
  return i == t.size();
}

bool IsNumeric(std::string_view text) { return IsNumeric(text, DecimalSeparator); }

namespace {
// 15 significant digits, trailing zeros dropped, "." as the point.
std::string PlainDigits(double value) {
  std::string s = CNumberG(value, 15);
  const size_t e = s.find('E');
  std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : s.substr(e);
  // Zeros are trimmed only when there is a point, so "100" keeps its zeros; an exponent from "E"
  // on is kept as it is.
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  // Negative zero prints as "0".
  if (mantissa == "-0") mantissa = "0";
  return mantissa + exponent;
}
}  // namespace

std::string CStr(double value) { return Replace(PlainDigits(value), ".", DecimalSeparator); }

std::string CStr(long long value) { return std::to_string(value); }

std::string Str(double value) {
  std::string s = PlainDigits(value);
  // "0.5" becomes ".5" and "-0.5" becomes "-.5"; -0.0 passes value >= 0 and gives " 0".
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return value >= 0 ? " " + s : s;
}

double CDbl(std::string_view text) {
  if (!IsNumeric(text)) throw RuntimeFault(fault::TypeMismatch, "Type mismatch");
  // After IsNumeric accepts the user's form, the text is rewritten with "." and E so ParseCNumber
  // can read it.
  std::string t = Replace(Trim(text), DecimalSeparator, ".");
  for (auto& c : t) if (c == 'D' || c == 'd') c = 'E';
  const double value = ParseCNumber(t);
  if (!std::isfinite(value)) RaiseOverflow();
  return value;
}

Long Shift(Long value, Long bits, Long left) {
  const double factor = std::pow(2.0, static_cast<double>(bits));
  if (left != 0) return CLng(static_cast<double>(value) * factor);
  // Shift(40, 3, 0) divides by 8 to give 5, and Shift(5, 3, 1) gives 40 after CLng's range check.
  return IntDiv<Long>(value, CLng(factor));
}

std::string GetDecimalSeparator() {
  const std::string half = Trim(platform::CurrentNumberLocale().NumberText(0.5));
  // "0,5" gives ","; "0.50" or ".5" fall back to ".".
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
      // Only "-" is taken as a sign; "+5" stops at once and gives 0.
      break;
    }
  }
  if (whole.empty() && fraction.empty()) return 0.0;
  // Rebuilt as "whole.fraction" with "." for ValInRange: "-3,25x" with "," becomes "3.25",
  // returned as -3.25.
  const std::string number = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
  const double value = ValInRange(number).value_or(0.0);  // 400 digits are no number: 0
  return negative ? -value : value;
}

std::string BooleanToStr(Boolean flag) {
  return Trap("BooleanToStr", [&] { return std::string(IsTrue(flag) ? "1" : "0"); });
}

}  // namespace vantorra
