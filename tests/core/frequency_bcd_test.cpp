#include "core/frequency_bcd.h"

#include <gtest/gtest.h>

#include <string>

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

// One reading of a frequency text for the radio's tuning and for the judging of what it is tuned
// to: a text names a frequency of the radios' band, written as the data files write numbers, or
// none; what it names is the BCD word the radio is set to and the one frequency it is judged on.
TEST(RadioFrequencyOf, TheTunerAndTheJudgeReadOneFrequencyOrNone) {
  struct Case {
    std::string text;
    Long hundredths;  // 0: names none
    Byte high = 0, low = 0;
  };
  const std::string zeros(9994, '0');
  const Case cases[] = {
      {"108.50", 10850, 0x08, 0x50},
      {"108.5", 10850, 0x08, 0x50},
      {"108.500", 10850, 0x08, 0x50},
      {" 110.30 ", 11030, 0x10, 0x30},
      {zeros + "108.50", 10850, 0x08, 0x50},
      {"1.0850E2", 10850, 0x08, 0x50},
      {"+108.50", 10850, 0x08, 0x50},
      {"108.", 10800, 0x08, 0x00},
      {"100", 10000, 0x00, 0x00},
      {"118.1", 11810, 0x18, 0x10},
      {"199.99", 19999, 0x99, 0x99},
      {"108,50", 0},
      {"108.50 MHz", 0},
      {"108.50abc", 0},
      {"1 08.50", 0},
      {"108.505", 0},
      {"1E16", 0},
      {"1E400", 0},
      {"-1E400", 0},
      {"922337203685477", 0},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"99.99", 0},
      {"200", 0},
      {"199.995", 0},
      {"-108.50", 0},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.size() > 20 ? c.text.substr(c.text.size() - 20) : c.text;
    const auto frequency = RadioFrequencyOf(c.text);
    if (c.hundredths == 0) {
      EXPECT_FALSE(frequency) << shown;
      // None of what the text's digits or its leading number could be taken for is judged tuned.
      for (double tuned : {100.00, 101.00, 108.00, 108.50})
        EXPECT_FALSE(TunedTo(c.text, CCur(tuned))) << shown << " on " << tuned;
      continue;
    }
    ASSERT_TRUE(frequency) << shown;
    EXPECT_EQ(frequency->hundredths, c.hundredths) << shown;
    EXPECT_EQ(frequency->Bcd().high, c.high) << shown;
    EXPECT_EQ(frequency->Bcd().low, c.low) << shown;
    EXPECT_TRUE(TunedTo(c.text, frequency->Megahertz())) << shown;
    EXPECT_TRUE(TunedTo(c.text, CCur(c.hundredths / 100.0))) << shown;
    EXPECT_FALSE(TunedTo(c.text, CCur((c.hundredths + 5) / 100.0))) << shown;
  }
}

}  // namespace
}  // namespace vantorra
