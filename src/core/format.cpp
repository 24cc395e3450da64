/*
 * Writes numbers by the small digit patterns of format.h and dates by letter patterns. Format
 * reads the pattern into digit counts and gets rounded decimal digits of the magnitude from
 * RoundedDigits. It then trims optional trailing zeros, pads the whole part and adds the sign and
 * the separator. RoundedDigits works on the 15-significant-digit scientific text, so rounding is
 * done on decimal digits, not on the binary value. FormatDateTime scans runs of equal letters and
 * writes one date or time field for each run, choosing month or minute for "m" by its neighbours.
 */
#include "core/format.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/c_number.h"
#include "core/globals.h"
#include "core/runtime_fault.h"

namespace vantorra {

namespace {

struct NumberPattern {
  size_t minWholeDigits = 0;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
};

NumberPattern ReadPattern(std::string_view pattern) {
  NumberPattern p;
  bool afterPoint = false;
  for (char c : pattern) {
    // A second "." falls to the last branch and raises the invalid-call fault.
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c == '0' || c == '#') {
      if (!afterPoint) {
        if (c == '0') ++p.minWholeDigits;
      } else {
        // A "0" after the point makes every place up to it required, so "0.#0" needs two decimals,
        // the same as "0.00".
        if (c == '0') p.minDecimals = p.maxDecimals + 1;
        ++p.maxDecimals;
      }
    } else {
      RaiseInvalidCall();  // not a number pattern this program uses
    }
  }
  return p;
}

// |value| as decimal digits with the point after `wholeCount` of them, rounded half away from
// zero at `decimals` places, from its 15-significant-digit form.
struct Digits {
  std::string whole, fraction;
};

Digits RoundedDigits(double magnitude, size_t decimals) {
  // "d.dddddddddddddde+XX"
  const std::string scientific = CNumberScientific(magnitude, 14);
  const size_t e = scientific.find('e');
  // Drops the point: the first digit plus the 14 after it, 15 significant digits in all.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  const long exponent = std::strtol(scientific.c_str() + e + 1, nullptr, 10);
  // Place the point: value = 0.<digits> x 10^(exponent + 1).
  long point = exponent + 1;
  // A value below 0.1 gets leading zeros: 0.00123 has exponent -3 and point -2, so two zeros go in
  // front and the point moves to 0.
  if (point < 0) {
    digits.insert(0, static_cast<size_t>(-point), '0');
    point = 0;
  }
  // Large values get zeros up to the point; 1e20 needs 21 whole digits but the text has only 15.
  if (static_cast<size_t>(point) > digits.size()) digits.append(static_cast<size_t>(point) - digits.size(), '0');
  const size_t keep = static_cast<size_t>(point) + decimals;
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  // Only the first dropped digit decides. With 0.125 and two decimals, keep is 2 and the digit '5'
  // rounds "12" up to "13", which gives 0.13.
  const bool roundUp = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
      ++point;
    } else {
      ++digits[i - 1];
    }
  }
  Digits result{digits.substr(0, static_cast<size_t>(point)), digits.substr(static_cast<size_t>(point))};
  const size_t firstNonZero = result.whole.find_first_not_of('0');
  // Leading zeros are removed, so a value below 1 has an empty whole part; Format pads it back by
  // the pattern's "0"s.
  result.whole.erase(0, firstNonZero == std::string::npos ? result.whole.size() : firstNonZero);
  return result;
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string Format(double value, std::string_view pattern) { return Format(value, pattern, DecimalSeparator); }

std::string Format(double value, std::string_view pattern, std::string_view decimalSeparator) {
  // NaN and infinities have no digits to write and are an Overflow fault.
  if (!std::isfinite(value)) RaiseOverflow();
  const NumberPattern p = ReadPattern(pattern);
  Digits digits = RoundedDigits(std::fabs(value), p.maxDecimals);
  while (digits.fraction.size() > p.minDecimals && digits.fraction.back() == '0') digits.fraction.pop_back();
  if (digits.whole.size() < p.minWholeDigits) digits.whole.insert(0, p.minWholeDigits - digits.whole.size(), '0');
  // A value that rounds to nothing, such as -0.004 with "0.00", loses its minus sign and gives
  // "0.00".
  const bool zero = digits.whole.find_first_not_of('0') == std::string::npos &&
                    digits.fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !zero) ? "-" : "";
  text += digits.whole;
  if (!digits.fraction.empty()) text += std::string(decimalSeparator) + digits.fraction;
  return text;
}

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the local struct rather than a shared static buffer.
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0; both are shifted to calendar values.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatDateTime(const DateTime& when, std::string_view pattern) {
  // Lowers only ASCII letters, whatever the locale.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  std::string text;
  char lastPlace = 0;  // the letter of the last date or time place written
  size_t i = 0;
  while (i < pattern.size()) {
    const char letter = lower(pattern[i]);
    size_t run = 1;
    while (i + run < pattern.size() && lower(pattern[i + run]) == letter) ++run;
    auto number = [&](int value) { text += run >= 2 ? TwoDigits(value) : std::to_string(value); };
    switch (letter) {
      case 'y':
        // Four or more y's write the full year; fewer write the year modulo 100 as two digits.
        text += run >= 4 ? std::to_string(when.Year) : TwoDigits(when.Year % 100);
        break;
      case 'd': number(when.Day); break;
      case 'h': number(when.Hour); break;
      case 'n': number(when.Minute); break;
      case 's': number(when.Second); break;
      case 'm': {
        size_t next = i + run;
        while (next < pattern.size() && !std::isalpha(static_cast<unsigned char>(pattern[next]))) ++next;
        // "m" is minutes when the last place written was an hour or the next letter after any
        // separators is "s". So it is minutes in "HH:MM" and "MM:SS", and the month in "ddmmyy".
        const bool minutes = lastPlace == 'h' || (next < pattern.size() && lower(pattern[next]) == 's');
        number(minutes ? when.Minute : when.Month);
        break;
      }
      default:
        // Other characters are copied as written, the whole run at once, and do not change
        // lastPlace, so the ":" in "HH:MM" still leaves the hour as the last place.
        text.append(pattern.substr(i, run));
        i += run;
        continue;
    }
    lastPlace = letter;
    i += run;
  }
  return text;
}

}  // namespace vantorra
