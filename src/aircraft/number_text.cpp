#include "aircraft/number_text.h"

#include "core/globals.h"
#include "core/numbers.h"
#include "core/runtime_fault.h"
#include "core/text.h"

namespace vantorra::aircraft {

std::optional<double> LocaleNumber(std::string_view text) {
  if (!IsNumeric(text)) return std::nullopt;
  try {
    return CDbl(text);
  } catch (const RuntimeFault&) {  // written as a number, but beyond what a double holds
    return std::nullopt;
  }
}

std::string WithLocaleSeparator(std::string_view text) { return Replace(text, ".", DecimalSeparator); }

}  // namespace vantorra::aircraft
