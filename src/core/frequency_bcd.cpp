/*
 * Turns frequency text into the radio's BCD word in two ways. FrequencyBcdOf picks digit
 * characters by position and checks nothing. RadioFrequencyOf validates the text and keeps it as
 * whole hundredths, which RadioFrequency::Bcd splits into two BCD bytes. TunedTo compares a tuned
 * value against that same validated reading.
 */
#include "core/frequency_bcd.h"

#include "core/checked.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra {
namespace {

// Positions count from 1; one past the text's end reads as 0.
int DigitAt(const std::string& text, size_t position) {
  if (position > text.size()) return 0;
  const char c = text[position - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

constexpr int64_t kLowestRaw = 1000000;   // 100.00 MHz as Currency
constexpr int64_t kBeyondRaw = 2000000;   // 200.00 MHz

Byte BcdByte(Long twoDigits) { return static_cast<Byte>(twoDigits / 10 * 16 + twoDigits % 10); }

}  // namespace

FrequencyBcd FrequencyBcdOf(std::string_view text) {
  const std::string f = Trim(text);
  // "127.25" gives low 0x25 from characters 5 and 6, and high 0x27 from characters 2 and 3.
  return {static_cast<Byte>(DigitAt(f, 5) * 16 + DigitAt(f, 6)), static_cast<Byte>(DigitAt(f, 2) * 16 + DigitAt(f, 3))};
}

FrequencyBcd RadioFrequency::Bcd() const {
  // Drops the leading 1: 12725 hundredths gives word 2725, low BcdByte(25) = 0x25, high
  // BcdByte(27) = 0x27.
  const Long word = hundredths - 10000;
  return {BcdByte(word % 100), BcdByte(word / 100)};
}

std::optional<RadioFrequency> RadioFrequencyOf(std::string_view text) {
  if (!IsNumeric(text, ".")) return std::nullopt;
  const auto megahertz = ValInRange(text);
  // Bounded before the fixed-point conversion, which a number such as 1E16 would overflow.
  if (!megahertz || !(*megahertz >= 100 && *megahertz < 200)) return std::nullopt;
  const int64_t raw = CCur(*megahertz).raw();
  // Currency keeps four decimals, so raw % 100 rejects a third or fourth decimal: 110.305 is raw
  // 1103050.
  if (raw < kLowestRaw || raw >= kBeyondRaw || raw % 100 != 0) return std::nullopt;
  return RadioFrequency{static_cast<Long>(raw / 100)};
}

bool TunedTo(std::string_view frequencyText, Currency tuned) {
  const auto frequency = RadioFrequencyOf(frequencyText);
  return frequency && frequency->Megahertz() == tuned;
}

}  // namespace vantorra
