/*
 * Checks that DecimalText writes a double in plain positional form, with at most 15 significant
 * digits, the given separator and no negative zero, and that RoundHalfEven sends exact ties to the
 * even digit.
 */
#include "logbook/decimal_text.h"

#include <gtest/gtest.h>

namespace vantorra::logbook {
namespace {

TEST(FlightLogDecimalText, PlainDecimalFormWithAtMost15SignificantDigits) {
  struct Case {
    double value;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {0.05 / 7200, ".", "0.00000694444444444444"},  // never 6.94444444444444E-06
      {-0.0, ".", "0"},
      {-0.01, ".", "-0.01"},
      {1.0 / 3, ".", "0.333333333333333"},
      {1e20, ".", "100000000000000000000"},
      {123456789012345678.0, ".", "123456789012346000"},
      {3.5, ",", "3,5"},
      {-199.99, ",", "-199,99"},
      {200, ",", "200"},
      {0.1 + 0.2, ".", "0.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value, c.separator), c.text) << c.value;
}

TEST(FlightLogDecimalText, RoundsAHalfToTheEvenDigit) {
  // 3.125 lies exactly between 3.12 and 3.13, and 2 is the even last digit; 1.375 goes up to 1.38
  // because 8 is even.
  EXPECT_DOUBLE_EQ(RoundHalfEven(3.125, 2), 3.12);
  EXPECT_DOUBLE_EQ(RoundHalfEven(1.125, 2), 1.12);
  EXPECT_DOUBLE_EQ(RoundHalfEven(1.375, 2), 1.38);
  EXPECT_DOUBLE_EQ(RoundHalfEven(12.5, 0), 12);
  EXPECT_DOUBLE_EQ(RoundHalfEven(13.5, 0), 14);
  EXPECT_EQ(DecimalText(RoundHalfEven(-0.004, 2), "."), "0");
}

}  // namespace
}  // namespace vantorra::logbook
