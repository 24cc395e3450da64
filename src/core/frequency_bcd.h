#pragma once
// Radio frequencies as the simulator's four-digit BCD word, without the leading 1 of the MHz
// figure: 127.25 is the word 0x2725.
#include <string_view>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

struct FrequencyBcd {
  Byte low = 0;   // digits 5 and 6 of the text: the first two decimals
  Byte high = 0;  // digits 2 and 3 of the text
};

// The trimmed text's characters 2, 3, 5 and 6 (counted from 1) as BCD digits; a character that is
// not a digit, or is missing, counts as 0 ("118.1" gives 0x18 and 0x10).
FrequencyBcd FrequencyBcdOf(std::string_view text);

// Whether a radio on `tuned` MHz is on the frequency the text gives ("110.30"); never for a text
// that gives none, nor one beyond the radios' band.
bool TunedTo(std::string_view frequencyText, Currency tuned);

}  // namespace vantorra
