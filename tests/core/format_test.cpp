/*
 * Checks Format's text for numbers against digit patterns, with the separator taken from the call
 * or else from the DecimalSeparator global, and FormatDateTime's text for one fixed moment against
 * date and clock patterns. Patterns Format cannot write, and values it cannot write, surface as
 * RuntimeFault.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/format.h"
#include "core/globals.h"
#include "core/runtime_fault.h"

using namespace vantorra;

TEST(Format, WritesNumbersByDigitPattern) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and 2.675 gives 2.68. A result
  // that rounds to zero drops its sign, as -0.001 with 0.00 shows. An integer part wider than the
  // zeros is kept whole, so 1234 with 000.00 gives 1234.00.
  const Case cases[] = {
      {5, "00", "05"},           {12, "00", "12"},          {123, "00", "123"},
      {90, "000", "090"},        {0, "000", "000"},         {275, "000", "275"},
      {-5, "000", "-005"},       {5.7, "000", "006"},       {2.5, "0", "3"},
      {3.5, "0", "4"},           {-2.5, "0", "-3"},         {12.4, "0", "12"},
      {10, "000.00", "010.00"},  {0.5, "000.00", "000.50"}, {1234, "000.00", "1234.00"},
      {44.48512, "000.0000", "044.4851"}, {-88.12963, "000.0000", "-088.1296"},
      {87.456, "##0.00", "87.46"}, {0, "##0.00", "0.00"},   {100, "##0.00", "100.00"},
      {0.125, "0.00", "0.13"},   {2.675, "0.00", "2.68"},   {99.995, "0.00", "100.00"},
      {-0.001, "0.00", "0.00"},  {-0.4, "0", "0"},          {1.5, "0.##", "1.5"},
      {2, "0.##", "2"},          {1e15, "0", "1000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern, "."), c.text) << c.value << " " << c.pattern;
}

TEST(Format, UsesTheUsersSeparatorUnlessOneIsGiven) {
  // The global is set back to a period at the end so that it is not left changed for other tests.
  DecimalSeparator = ",";
  EXPECT_EQ(Format(3.14159, "0.00"), "3,14");
  EXPECT_EQ(Format(0.5, "000.00", "."), "000.50");
  DecimalSeparator = ".";
  EXPECT_EQ(Format(3.14159, "0.00"), "3.14");
}

TEST(Format, RefusesWhatItCannotWrite) {
  EXPECT_THROW(Format(1, "#,##0", "."), RuntimeFault);
  EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "0", "."), RuntimeFault);
}

TEST(FormatDateTime, WritesDatesAndClockTimes) {
  const DateTime when{2024, 3, 7, 9, 5, 0};
  // After HH or hh, and before ss, mm is minutes; elsewhere it is the month, so ddmmyy gives
  // 070324. A single d or m is written without padding.
  const std::pair<const char*, const char*> cases[] = {
      {"ddmmyyHHMM", "0703240905"}, {"HH:NN:SS", "09:05:00"}, {"hh:mm", "09:05"},
      {"yyyy-mm-dd", "2024-03-07"}, {"d/m/yy", "7/3/24"},     {"mm:ss", "05:00"},
  };
  for (auto [pattern, text] : cases) EXPECT_EQ(FormatDateTime(when, pattern), text) << pattern;
}
