/*
 * Pins the numeric and text rules of the runtime helpers: rounding to whole types and to currency,
 * overflow-checked arithmetic and table access, reading and writing numbers as text, and string
 * slicing, trimming, case folding, replacing and splitting. Every failure is expected as a
 * RuntimeFault, and several cases also check its number and description. Number text follows the
 * global DecimalSeparator, so a test that switches it to a comma sets it back to a dot before its
 * remaining checks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/checked.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"

using namespace vantorra;

TEST(Rounding, WholeTypesRoundHalfToEven) {
  struct Case { double in; long out; };
  // Halves go to the even neighbour in both directions: 2.5 gives 2, 3.5 gives 4 and -2.5 gives
  // -2. 32767.4 and -32768.5 still land on the Integer limits, so CInt accepts them as well as
  // CLng.
  for (const Case& c : {Case{2.5, 2}, {3.5, 4}, {50.5, 50}, {55.5, 56}, {-2.5, -2}, {-3.5, -4}, {0.49999, 0},
                        {32767.4, 32767}, {-32768.5, -32768}}) {
    EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(c.in), c.out) << c.in;
  }
  // 254.5 rounds to the even 254, which still fits a Byte.
  EXPECT_EQ(CByte(254.5), 254);
}

TEST(Rounding, OutOfRangeOrNaNIsOverflow) {
  // 32767.5 rounds to the even 32768, one past the Integer limit, so it faults although 32767.4
  // passed. NaN faults the same way as an out-of-range value.
  for (double v : {32767.5, -32769.0, 1e10, std::nan("")}) {
    EXPECT_THROW(CInt(v), RuntimeFault) << v;
  }
  EXPECT_THROW(CLng(2147483647.5), RuntimeFault);
  // -0.6 rounds to -1, below a Byte's zero, and 255.5 rounds to the even 256, above 255.
  EXPECT_THROW(CByte(-0.6), RuntimeFault);
  EXPECT_THROW(CByte(255.5), RuntimeFault);
  // The fault carries number 6 and the text Overflow; the error dialog checked in the sim clock
  // tests shows the same pair.
  try {
    CInt(40000);
  } catch (const RuntimeFault& f) {
    EXPECT_EQ(f.number, 6);
    EXPECT_EQ(f.description, "Overflow");
  }
}

TEST(Rounding, IntRoundsDownAndFixTowardZero) {
  // Int rounds toward minus infinity, so -60.76 gives -61, while Fix drops the fraction and gives
  // -60.
  EXPECT_EQ(Int(-60.76), -61);
  EXPECT_EQ(Int(60.76), 60);
  EXPECT_EQ(Fix(-60.76), -60);
}

TEST(Rounding, CurrencyKeepsFourDecimalsHalfToEven) {
  // 1/32 and 3/32 are exact in binary, so x 10000 lands exactly on a half.
  EXPECT_EQ(CCur(0.03125).raw(), 312);
  // 0.09375 x 10000 is exactly 937.5, which rounds to the even 938; likewise 0.03125 gives 312.5
  // and so 312.
  EXPECT_EQ(CCur(0.09375).raw(), 938);
  // raw() is the value times 10000, so -2.5 is held as -25000.
  EXPECT_EQ(CCur(-2.5).raw(), -25000);
  EXPECT_DOUBLE_EQ(CCur(2000).ToDouble(), 2000.0);
  EXPECT_THROW(CCur(1e16), RuntimeFault);
}

TEST(CheckedArithmetic, IntegerSumPast32767Faults) {
  // Integer results are checked against 16-bit limits: 32766 + 1 is exactly 32767 and allowed,
  // while one more faults.
  EXPECT_EQ(CheckedAdd<Integer>(32766, 1), 32767);
  EXPECT_THROW(CheckedAdd<Integer>(32767, 1), RuntimeFault);
  EXPECT_THROW(CheckedSub<Integer>(-32768, 1), RuntimeFault);
  // 200 x 200 is 40000, past 32767.
  EXPECT_THROW(CheckedMul<Integer>(200, 200), RuntimeFault);
  // Negating -32768 would give 32768, which has no Integer value.
  EXPECT_THROW(CheckedNeg<Integer>(-32768), RuntimeFault);
  EXPECT_THROW(CheckedAdd<Long>(2147483647, 1), RuntimeFault);
  EXPECT_EQ(CheckedMul<Long>(40000, 40000 / 2), 800000000);
  EXPECT_THROW(IntDiv<Integer>(1, 0), RuntimeFault);
  // -32768 / -1 would be 32768, so division faults on this pair as well as on a zero divisor.
  EXPECT_THROW(IntDiv<Integer>(-32768, -1), RuntimeFault);
  // IntDiv truncates toward zero, so -7 / 2 gives -3, and Mod takes the dividend's sign, giving
  // -1.
  EXPECT_EQ(IntDiv<Long>(-7, 2), -3);
  EXPECT_EQ(Mod<Long>(-7, 2), -1);
}

TEST(CheckedArithmetic, TableAccessOutsideBoundsFaults) {
  int table[3] = {1, 2, 3};
  // At indexes from zero: index 2 is the last of three entries.
  EXPECT_EQ(At(table, 2), 3);
  try {
    At(table, 3);
    FAIL();
  } catch (const RuntimeFault& f) {
    // An index outside the table raises number 9, not overflow's 6.
    EXPECT_EQ(f.number, 9);
  }
  EXPECT_THROW(At(table, -1), RuntimeFault);
  // Narrow converts a Long to an Integer with the same range check, so 40000 faults.
  EXPECT_THROW(Narrow<Integer>(40000L), RuntimeFault);
}

TEST(Val, ReadsTheLeadingNumberWithADot) {
  struct Case { const char* text; double value; };
  // Val skips blanks, tabs and line feeds even between digits ("1 2 3" reads 123). It takes only a
  // dot as the decimal point, so "12,5" stops at 12, and it stops at the first other character. A
  // carriage return ends the number ("1\r2" gives 1), and an exponent with no digits is ignored
  // ("7E" gives 7). ValInRange gives the same values on all these inputs.
  for (const Case& c : {Case{"12.5", 12.5}, {"  12.5abc", 12.5}, {"-3", -3}, {"1 2 3", 123}, {"abc", 0},
                        {"", 0}, {".5", 0.5}, {"12,5", 12}, {"1E3", 1000}, {"2.5e-1x", 0.25}, {"7E", 7},
                        {"\t+4", 4}, {"-", 0}, {"1\r2", 1}, {"\n\t 7", 7}}) {
    EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    EXPECT_EQ(ValInRange(c.text), c.value) << c.text;
  }
}

TEST(Val, ANumberBeyondADoublesRangeIsAnOverflowOrNothing) {
  // Both E and D mark an exponent, and 1E309 is already past the largest Double.
  for (const char* text : {"1E400", "-1D400", "1E309"}) {
    try {
      Val(text);
      ADD_FAILURE() << text;
    } catch (const RuntimeFault& f) {
      EXPECT_EQ(f.number, fault::Overflow) << text;
    }
    // ValInRange reports the same text as no value instead of faulting.
    EXPECT_EQ(ValInRange(text), std::nullopt) << text;
  }
  EXPECT_EQ(ValInRange("1E-400"), 0.0);  // too small is 0, not an overflow
}

// 15 significant digits write the largest Double a little beyond it; that text reads back as the
// largest Double, anything further out is still beyond.
TEST(NumberText, TheLargestDoubleWrittenReadsBack) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (const double value : {kLargest, -kLargest}) {
    const std::string written = CStr(value);
    EXPECT_EQ(written, value < 0 ? "-1.79769313486232E+308" : "1.79769313486232E+308");
    EXPECT_EQ(CDbl(written), value < 0 ? -kLargest : kLargest) << written;
    EXPECT_EQ(Val(written), value < 0 ? -kLargest : kLargest) << written;
    EXPECT_EQ(ValInRange(written), value < 0 ? -kLargest : kLargest) << written;
  }
  for (const char* beyond : {"1.79769313486233E+308", "1.8E308", "-1.79769313486233E+308"}) {
    EXPECT_EQ(ValInRange(beyond), std::nullopt) << beyond;
    EXPECT_THROW(CDbl(beyond), RuntimeFault) << beyond;
  }
}

TEST(NumberText, FollowsTheLocaleSeparator) {
  // DecimalSeparator is global, so a comma changes IsNumeric, CStr and CDbl together, and a dot is
  // then no longer a decimal point.
  DecimalSeparator = ",";
  EXPECT_TRUE(IsNumeric("12,5"));
  EXPECT_FALSE(IsNumeric("12.5"));
  EXPECT_EQ(CStr(0.5), "0,5");
  EXPECT_DOUBLE_EQ(CDbl(" 12,5 "), 12.5);
  // Restored before the cases below, which assume a dot.
  DecimalSeparator = ".";
  struct Case { const char* text; bool numeric; };
  // IsNumeric allows surrounding blanks, a sign and a leading dot as in "+.5". It rejects an empty
  // string, a lone dot, two dots, inner blanks and an exponent without digits; Val would read "5
  // 5" as 55.
  for (const Case& c : {Case{"12.5", true}, {" -3 ", true}, {"1e5", true}, {"", false}, {".", false},
                        {"1.2.3", false}, {"abc", false}, {"5 5", false}, {"+.5", true}, {"1e", false}}) {
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
  }
  EXPECT_THROW(CDbl("abc"), RuntimeFault);
}

TEST(NumberText, CStrAndStrShapes) {
  struct Case { double value; const char* cstr; const char* str; };
  // CStr writes a leading zero before the point. Str drops that zero and puts a blank where the
  // minus sign would go, giving " .5" against "-.5". 1/3 is cut to 15 significant digits, and
  // 123456789012 is written without an exponent.
  for (const Case& c : {Case{0.5, "0.5", " .5"}, {-0.5, "-0.5", "-.5"}, {12, "12", " 12"}, {0, "0", " 0"},
                        {1.0 / 3, "0.333333333333333", " .333333333333333"}, {-2.25, "-2.25", "-2.25"},
                        {123456789012, "123456789012", " 123456789012"}}) {
    EXPECT_EQ(CStr(c.value), c.cstr);
    EXPECT_EQ(Str(c.value), c.str);
  }
}

TEST(Text, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  // Only spaces count as blanks, so tabs are kept.
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
}

TEST(Text, LeftRightMidCountFromOne) {
  EXPECT_EQ(Left("abcdef", 2), "ab");
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Right("abcdef", 2), "ef");
  EXPECT_EQ(Right("ab", 5), "ab");
  // Positions count from one, so start 2 is "b". A start past the end gives an empty string, while
  // a start of 0 or a negative length faults.
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Mid("abcdef", 4), "def");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_THROW(Mid("abc", 0), RuntimeFault);
  EXPECT_THROW(Left("abc", -1), RuntimeFault);
  // InStr gives the one-based position of the first match and 0 when there is none; InStrRev gives
  // the last match, 4 in "a.b.c".
  EXPECT_EQ(InStr("a$$$b", "$$$"), 2);
  EXPECT_EQ(InStr("abc", "x"), 0);
  EXPECT_EQ(InStrRev("a.b.c", "."), 4);
}

TEST(Text, CaseFoldingCoversWestEuropeanLetters) {
  // Case folding covers high bytes of the single-byte code page as well as ASCII, and leaves a
  // byte without a case partner unchanged.
  EXPECT_EQ(UCase("abc\xE9\xFF\x9A"), "ABC\xC9\x9F\x8A");
  EXPECT_EQ(LCase("ABC\xC9"), "abc\xE9");
  EXPECT_EQ(UCase("\xF7"), "\xF7");
  EXPECT_TRUE(EqualsNoCase("Sound", "SOUND"));
}

TEST(Text, ReplaceAndSplit) {
  EXPECT_EQ(Replace("1.5.2", ".", ","), "1,5,2");
  // An empty search text leaves the string as it is.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  // Split keeps the empty field between two adjacent separators, so there are four parts with an
  // empty third; an empty string still gives one empty part.
  const auto parts = Split("a|b||c", "|");
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(Split("", "|").size(), 1u);
}
