/*
 * Checks the number and text helpers. It covers the decimal separator read from the installed
 * number locale and StrToDouble's reading of leading numbers with the user's or a given separator.
 * It also covers the padding, repeating, minimum, maximum and Boolean text helpers.
 */
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/text.h"
#include "platform/number_locale.h"
#include "support/fault_capture.h"

using namespace vantorra;

namespace {
// Installs a number locale for one test.
class LocaleScope {
 public:
  // The locale is installed for the scope's lifetime and taken away in the destructor, so a
  // failing expectation does not leave it installed.
  explicit LocaleScope(const std::string& separator) : locale_(separator) { platform::InstallNumberLocale(&locale_); }
  ~LocaleScope() { platform::InstallNumberLocale(nullptr); }

 private:
  platform::FixedNumberLocale locale_;
};

// A locale whose text for any number is the one given, used to feed GetDecimalSeparator each
// written form of a half.
class TextOfHalf final : public platform::NumberLocale {
 public:
  explicit TextOfHalf(std::string text) : text_(std::move(text)) {}
  std::string NumberText(double) override { return text_; }

 private:
  std::string text_;
};
}  // namespace

TEST(GetDecimalSeparator, IsTheMiddleOfAThreeCharacterHalf) {
  // The separator is taken only when the trimmed text is three characters with a non-blank middle;
  // otherwise a period is returned.
  const std::pair<const char*, const char*> cases[] = {
      {"0.5", "."}, {"0,5", ","}, {" 0,5 ", ","}, {"0\xB7" "5", "\xB7"},
      {"0 5", "."},   // a blank separator is not taken
      {",5", "."},    // not three characters
      {"0,50", "."}, {"", "."},
  };
  for (auto [half, separator] : cases) {
    TextOfHalf locale(half);
    platform::InstallNumberLocale(&locale);
    EXPECT_EQ(GetDecimalSeparator(), separator) << half;
  }
  // Each case's locale lives only inside the loop, so none may stay installed after it.
  platform::InstallNumberLocale(nullptr);
}

TEST(StrToDouble, ReadsTheLeadingNumberWithTheUsersSeparator) {
  const std::string manyDigits(400, '9'), minusManyDigits = "-" + manyDigits + ".5";
  struct Case {
    const char* separator;
    const char* text;
    double value;
  };
  // Separators after the first are skipped, so 12.5.7 reads 12.57. A second sign, a plus, or a
  // space after the minus gives 0. The exponent is not read, so 1E400 gives 1.
  const Case cases[] = {
      {".", " 12.5 ", 12.5}, {".", "12.5.7", 12.57}, {".", ".5", 0.5},   {".", "7", 7},
      {".", "1,234.5", 1},   {".", "", 0},           {".", "abc", 0},    {".", "12abc", 12},
      {".", "-3", -3},       {".", " -12.25", -12.25}, {".", "-.5", -0.5}, {".", "--3", 0},
      {".", "- 3", 0},       {".", "3-", 3},         {".", "+3", 0},     {".", "-", 0},
      {",", "12,5", 12.5},   {",", "12.5", 12},      {",", "-0,75", -0.75},
      // A number beyond a Double's range is no number.
      {".", manyDigits.c_str(), 0}, {".", minusManyDigits.c_str(), 0}, {".", "1E400", 1},
  };
  for (const auto& c : cases) {
    // Each case installs its own separator, which is taken away again at the end of the iteration.
    LocaleScope locale(c.separator);
    EXPECT_DOUBLE_EQ(StrToDouble(c.text), c.value) << "'" << c.text << "' with " << c.separator;
  }
}

TEST(StrToDouble, TheGivenSeparatorWinsOverTheUsers) {
  LocaleScope locale(",");
  EXPECT_DOUBLE_EQ(StrToDouble("312.5", "."), 312.5);
  EXPECT_DOUBLE_EQ(StrToDouble("312,5", "."), 312);
  EXPECT_DOUBLE_EQ(StrToDouble("312,5", ","), 312.5);
}

TEST(StrToDouble, HasNoLengthLimit) {
  LocaleScope locale(".");
  EXPECT_DOUBLE_EQ(StrToDouble(std::string(40000, ' ') + "42"), 42);
}

TEST(FixedWidthText, TrimsThenCutsOrPadsToExactlyTheWidth) {
  struct Case {
    const char* text;
    Integer width;
    bool left;
    const char* expected;
  };
  // Cutting always keeps the start whatever the alignment, so 123.45 right-aligned to 5 gives
  // 123.4. A width of zero or less gives empty text.
  const Case cases[] = {
      {"abc", 5, true, "abc  "},  {"abc", 5, false, "  abc"}, {"abcdef", 3, true, "abc"},
      {"abcdef", 3, false, "abc"}, {" ab ", 2, true, "ab"},    {" ab ", 2, false, "ab"},
      {"  ab", 4, true, "ab  "},  {"123.45", 5, false, "123.4"}, {"", 3, false, "   "},
      {"abc", 0, true, ""},       {"abc", -2, true, ""},
  };
  for (const auto& c : cases) {
    const std::string result = FixedWidthText(c.text, c.width, c.left);
    EXPECT_EQ(result, c.expected) << "'" << c.text << "' " << c.width;
  }
}

TEST(RepeatString, RepeatsUpToTheLargestCount) {
  EXPECT_EQ(RepeatString("ab", 3), "ababab");
  EXPECT_EQ(RepeatString("ab", 0), "");
  EXPECT_EQ(RepeatString("ab", -4), "");
  EXPECT_EQ(RepeatString("", 5), "");
  testsupport::FaultCapture capture;
  // The largest count here is 32767, and producing it shows no fault dialog.
  EXPECT_EQ(RepeatString("-", 32767).size(), 32767u);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(SmallHelpers, MaximumMinimumAndBooleanText) {
  EXPECT_EQ(Maximum(3, 7), 7);
  EXPECT_EQ(Maximum(-3, -7), -3);
  EXPECT_EQ(Minimum(3, 7), 3);
  EXPECT_EQ(Maximum(5, 5), 5);
  EXPECT_EQ(Minimum(5, 5), 5);
  for (auto [flag, text] : {std::pair<Boolean, const char*>{True, "1"}, {False, "0"}, {1, "1"}, {2, "1"}})
    EXPECT_EQ(BooleanToStr(flag), text) << flag;
}
