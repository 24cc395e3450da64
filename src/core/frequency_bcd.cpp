#include "core/frequency_bcd.h"

#include "core/checked.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra {
namespace {

int DigitAt(const std::string& text, size_t position) {
  if (position > text.size()) return 0;
  const char c = text[position - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

FrequencyBcd FrequencyBcdOf(std::string_view text) {
  const std::string f = Trim(text);
  return {static_cast<Byte>(DigitAt(f, 5) * 16 + DigitAt(f, 6)), static_cast<Byte>(DigitAt(f, 2) * 16 + DigitAt(f, 3))};
}

// A radio's frequency word holds 100.00 to 199.99 MHz: a text beyond that names no station a
// radio can be on (and "1E16" or "1E400" is none either, rather than an overflow).
bool TunedTo(std::string_view frequencyText, Currency tuned) {
  const auto megahertz = ValInRange(frequencyText);
  return megahertz && *megahertz >= 100 && *megahertz < 200 && CCur(*megahertz) == tuned;
}

}  // namespace vantorra
