#pragma once
// Radio frequencies as the simulator's four-digit BCD word, without the leading 1 of the MHz
// figure: 127.25 is the word 0x2725.
#include <optional>
#include <string_view>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

struct FrequencyBcd {
  Byte low = 0;   // the first two decimals
  Byte high = 0;  // the tens and units of the MHz
};

// The trimmed text's characters 2, 3, 5 and 6 (counted from 1) as BCD digits; a character that is
// not a digit, or is missing, counts as 0 ("118.1" gives 0x18 and 0x10).
FrequencyBcd FrequencyBcdOf(std::string_view text);

// A frequency a radio's word can be set to: 100.00 to 199.99 MHz in hundredths.
struct RadioFrequency {
  Long hundredths = 0;  // 10000 to 19999

  Currency Megahertz() const { return Currency::FromRaw(int64_t{hundredths} * 100); }
  FrequencyBcd Bcd() const;
};

// The frequency a text such as the runway data's ILS field names: the one reading that both the
// tuning of a radio and the judging of what it is tuned to use. The whole text, blanks around it
// aside, must be a number as the data files write numbers ("." the point whatever the user's
// locale; leading zeros and an exponent read as Val reads them) that comes to a whole number of
// hundredths (at the four decimals the program keeps) from 100.00 to 199.99. "110.3" and
// " 110.30 " name 110.30; "110,30", "110.30 MHz", "110.305", "99.99", "200", "1E16" and "1E400"
// name none.
std::optional<RadioFrequency> RadioFrequencyOf(std::string_view text);

// Whether a radio on `tuned` MHz is on the frequency the text names (RadioFrequencyOf); never for
// a text that names none.
bool TunedTo(std::string_view frequencyText, Currency tuned);

}  // namespace vantorra
