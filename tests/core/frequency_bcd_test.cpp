#include "core/frequency_bcd.h"

#include <gtest/gtest.h>

namespace vantorra {
namespace {

// The runway data's ILS text against the frequency a radio is on. A text that names no frequency
// a radio can be on is no station: never tuned, and never a fault, however large its number.
TEST(TunedTo, OnlyAFrequencyOfTheRadiosBandIsTunedTo) {
  struct Case {
    const char* text;
    double tuned;
    bool expected;
  };
  const Case cases[] = {
      {"110.30", 110.30, true},
      {"110.3", 110.30, true},
      {" 108.90", 108.90, true},
      {"110.30", 110.35, false},
      {"", 110.30, false},
      {"abc", 100.00, false},
      {"0", 100.00, false},
      {"-110.30", 110.30, false},
      {"99.99", 100.00, false},
      {"200.00", 100.00, false},
      {"922337203685477", 100.00, false},
      {"922337203685478", 100.00, false},
      {"1E16", 100.00, false},
      {"1E16", 110.30, false},
      {"1E400", 100.00, false},
      {"-1E400", 100.00, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TunedTo(c.text, CCur(c.tuned)), c.expected) << c.text << " on " << c.tuned;
}

}  // namespace
}  // namespace vantorra
