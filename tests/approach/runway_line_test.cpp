/*
 * Tests how one line of the bar-separated runway file is split and read. ReadIndexLine fills a
 * runway for the grid index from the decimal latitude and longitude fields. ReadTableLine reads
 * only fields 0 to 18 and takes the threshold from the underscore fields through ParseFileCoOrd.
 * Each reader answers Read, Skipped for a line that is no runway, or BadNumber for a runway line
 * holding a number that cannot be read. DecimalSeparator is a global, so the tests that change it
 * put "." back.
 */
#include "approach/runway_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "runway_fixture.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayLine;

struct IndexLineCase {
  const char* what;
  std::map<int, std::string> change;
  LineReading expected;
};

class IndexLineTest : public ::testing::TestWithParam<IndexLineCase> {};

TEST_P(IndexLineTest, DecidesWhetherTheLineIsARunway) {
  // This is set before each case because another test may have left a comma here.
  DecimalSeparator = ".";
  runway r;
  const std::string line = RunwayLine(GetParam().change);
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine(line), r), GetParam().expected) << line;
}

// Field 1, the heading, is read when it has up to three characters and lies in 0 to 360; anything
// else makes the line Skipped. Fields 13 and 18 become BadNumber only when a value no longer fits
// 16 bits, as -40000 and 40000 do. A value of 361 in field 13 or 32001 in field 18 makes the line
// Skipped instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexLineTest,
    ::testing::Values(IndexLineCase{"standard", {}, LineReading::Read},
                      IndexLineCase{"heading of three digits", {{1, "090"}}, LineReading::Read},
                      IndexLineCase{"heading with a blank", {{1, " 90"}}, LineReading::Read},
                      IndexLineCase{"heading 360", {{1, "360"}}, LineReading::Read},
                      IndexLineCase{"heading of four characters", {{1, "0900"}}, LineReading::Skipped},
                      IndexLineCase{"heading with a fraction", {{1, "90.5"}}, LineReading::Skipped},
                      IndexLineCase{"heading empty", {{1, ""}}, LineReading::Skipped},
                      IndexLineCase{"heading 361", {{1, "361"}}, LineReading::Skipped},
                      IndexLineCase{"far-end heading rounding to 360", {{13, "360.5"}}, LineReading::Read},
                      IndexLineCase{"far-end heading 361", {{13, "361"}}, LineReading::Skipped},
                      IndexLineCase{"offset threshold 32000", {{18, "32000"}}, LineReading::Read},
                      IndexLineCase{"offset threshold 32001", {{18, "32001"}}, LineReading::Skipped},
                      IndexLineCase{"designator blank", {{0, "  "}}, LineReading::Skipped},
                      IndexLineCase{"threshold longitude empty", {{3, ""}}, LineReading::Skipped},
                      IndexLineCase{"far-end heading not a number", {{13, "east"}}, LineReading::BadNumber},
                      IndexLineCase{"far-end heading beyond 16 bits", {{13, "-40000"}}, LineReading::BadNumber},
                      IndexLineCase{"offset threshold beyond 16 bits", {{18, "40000"}}, LineReading::BadNumber},
                      IndexLineCase{"elevation not a number", {{6, "high"}}, LineReading::BadNumber},
                      IndexLineCase{"length empty", {{7, ""}}, LineReading::BadNumber},
                      IndexLineCase{"width beyond 32 bits", {{8, "3000000000"}}, LineReading::BadNumber},
                      IndexLineCase{"far-end latitude not a number", {{14, "N44"}}, LineReading::BadNumber},
                      IndexLineCase{"latitude not a number", {{19, "x"}}, LineReading::BadNumber},
                      IndexLineCase{"longitude beyond any cell", {{20, "1e9"}}, LineReading::BadNumber}),
    [](const auto& caseInfo) {
      // Test names may hold only letters, digits and underscores, so "heading 360" becomes
      // "heading_360".
      std::string name = caseInfo.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(IndexLine, TooFewFieldsIsNoRunwayLine) {
  runway r;
  std::string line = RunwayLine();
  // Dropping the last bar leaves twenty fields, which is too few. Twenty-one fields are needed,
  // and any beyond that are ignored.
  line.erase(line.rfind('|'));
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine(line), r), LineReading::Skipped);
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine(""), r), LineReading::Skipped);
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine() + "|extra"), r), LineReading::Read);
}

TEST(IndexLine, FillsEveryProperty) {
  DecimalSeparator = ".";
  runway r;
  // Both fractional values are cut down, 267.9 to 267 and 120.7 to 120.
  ASSERT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine({{13, "267.9"}, {18, "120.7"}})), r), LineReading::Read);
  EXPECT_EQ(r.Name, "09L");
  EXPECT_EQ(r.Code, "KGRB");
  EXPECT_EQ(r.RunwayHeading, 87);
  EXPECT_DOUBLE_EQ(r.GlideslopeAngle, 3.0);
  EXPECT_EQ(r.Altitude, 695);
  EXPECT_EQ(r.Length, 8700);
  EXPECT_EQ(r.Width, 150);
  EXPECT_EQ(r.ILS, "110.30");
  EXPECT_EQ(r.ILSFlags, "ILS");
  EXPECT_EQ(r.SurfaceType, "ASPHALT");
  EXPECT_EQ(r.ATISFrequency, "124.10");
  EXPECT_EQ(r.EndPointHeading, 267);  // rounded down
  EXPECT_DOUBLE_EQ(r.EndPointLatitude, 44.304401);
  EXPECT_DOUBLE_EQ(r.EndPointLongitude, -89.048203);
  EXPECT_EQ(r.City, "Green Bay");
  EXPECT_EQ(r.Airport, "Austin Straubel");
  EXPECT_EQ(r.OffsetThreshold, 120);  // rounded down
  EXPECT_DOUBLE_EQ(r.latitude, 44.304199);  // the decimal fields, not the underscore ones
  EXPECT_DOUBLE_EQ(r.longitude, -89.052002);
}

TEST(IndexLine, ReadsDecimalFieldsWithAPointWhateverTheUsersSeparator) {
  // The decimal fields are still read with a point. The reset at the end runs even if the check
  // fails, because a failed EXPECT_EQ does not end the test.
  DecimalSeparator = ",";
  runway r;
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine()), r), LineReading::Read);
  EXPECT_DOUBLE_EQ(r.latitude, 44.304199);
  DecimalSeparator = ".";
}

TEST(IndexLine, GlideslopeAndCode) {
  struct Case {
    std::string glideslope;
    double angle;
  };
  // An underscore stands for the decimal point. A zero or empty angle falls back to 3.0.
  for (const Case& c : {Case{"3", 3.0}, Case{"3_00", 3.0}, Case{"2_5", 2.5}, Case{"2_75", 2.75}, Case{"0_00", 3.0},
                        Case{"0", 3.0}, Case{"", 3.0}}) {
    runway r;
    ASSERT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine({{4, c.glideslope}})), r), LineReading::Read);
    EXPECT_DOUBLE_EQ(r.GlideslopeAngle, c.angle) << c.glideslope;
  }
  runway r;
  // The code is the text before the first dot of field 5. It is empty when the field has no dot.
  ASSERT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine({{5, "KGRB"}})), r), LineReading::Read);
  EXPECT_EQ(r.Code, "");
  ASSERT_EQ(ReadIndexLine(SplitRunwayLine(RunwayLine({{5, "GRB.KGRB.X"}})), r), LineReading::Read);
  EXPECT_EQ(r.Code, "GRB");
}

TEST(TableLine, NeedsFieldsUpToTheOffsetThreshold) {
  runway r;
  const std::string line = RunwayLine();
  const auto full = SplitRunwayLine(line);
  ASSERT_EQ(ReadTableLine(full, r), LineReading::Read);
  // The table reads degrees plus minutes over 60 from the underscore fields, where the index
  // reader uses the decimal ones.
  EXPECT_NEAR(r.latitude, 44 + 18.252 / 60, 1e-12);  // from the underscore fields
  EXPECT_NEAR(r.longitude, -(89 + 3.1201 / 60), 1e-12);
  // For the table, any count below nineteen fields is a BadNumber, not Skipped as in the index
  // reader. Nineteen fields, ending at the offset threshold, are enough.
  for (size_t count : {5u, 7u, 12u, 13u, 18u}) {
    const std::vector<std::string_view> shorter(full.begin(), full.begin() + static_cast<long>(count));
    EXPECT_EQ(ReadTableLine(shorter, r), LineReading::BadNumber) << count << " fields";
  }
  const std::vector<std::string_view> nineteen(full.begin(), full.begin() + 19);
  EXPECT_EQ(ReadTableLine(nineteen, r), LineReading::Read);
  // A heading that is not a number is Skipped, but a number too big for 16 bits is a BadNumber.
  EXPECT_EQ(ReadTableLine(SplitRunwayLine(RunwayLine({{1, "x"}})), r), LineReading::Skipped);
  EXPECT_EQ(ReadTableLine(SplitRunwayLine(RunwayLine({{1, "99999"}})), r), LineReading::BadNumber);
}

// A number that reads as one but not into its field's type is a bad number like "abc": the
// line is passed over and counted, never a fault. The table reads fields 0 to 18 only; the
// index takes a heading of three characters at most, so field 1 overflows in the table alone.
TEST(RunwayLines, ANumberOverflowingItsTypeIsABadNumberInBothReaders) {
  struct Row {
    const char* type;
    std::vector<int> fields;
    std::vector<std::string> values;
  };
  const std::string manyDigits(400, '9');
  const Row rows[] = {
      {"16-bit integer", {1, 13, 18}, {"1E400", "-1E400", "1D400", "99999999999", "-1E40", manyDigits}},
      {"32-bit integer", {6, 7, 8}, {"1E400", "-1E400", "1D400", "99999999999", "-1E40", manyDigits}},
      {"double", {14, 15, 19, 20}, {"1E400", "-1E400", "1D400", "1E309", manyDigits, manyDigits + ".5"}},
  };
  DecimalSeparator = ".";
  for (const Row& row : rows) {
    for (int field : row.fields) {
      for (const std::string& value : row.values) {
        SCOPED_TRACE(std::string(row.type) + " field " + std::to_string(field) + " = " + value.substr(0, 12));
        const std::string line = RunwayLine({{field, value}});
        const auto fields = SplitRunwayLine(line);
        runway r;
        if (field != 1) {
          EXPECT_EQ(ReadIndexLine(fields, r), LineReading::BadNumber);
        }
        if (field <= 18) {
          EXPECT_EQ(ReadTableLine(fields, r), LineReading::BadNumber);
        }
      }
    }
  }
  runway r;
  // Field 5 holds a dotted code and field 6 overflows the elevation with 1E400. The table's line
  // is cut to nineteen fields, and both readers reach the same bad field.
  EXPECT_EQ(ReadIndexLine(SplitRunwayLine("1|1|1|1|1|A.A|1E400|1|1|1|1|1|1|1|1|1|1|1|1|1|1"), r), LineReading::BadNumber);
  EXPECT_EQ(ReadTableLine(SplitRunwayLine("1|1|1|1|1|A.A|1E400|1|1|1|1|1|1|1|1|1|1|1|1"), r), LineReading::BadNumber);
}

TEST(ParseFileCoOrd, ReadsTheUnderscoreForm) {
  struct Case {
    const char* kind;
    const char* value;
    double expected;
  };
  // The third part adds more digits to the minutes, so "2500" adds .25 and "0250" adds .025. The
  // letter must fit the kind: N or S for latitude, E or W for longitude, otherwise the result is
  // 0. The kind ANYTHING still reads W. Case and surrounding blanks do not matter.
  const Case cases[] = {
      {"LATITUDE", "N47_30_2500", 47 + 30.25 / 60},
      {"LATITUDE", "N47_30_0250", 47 + 30.025 / 60},
      {"LATITUDE", "S33_56_5000", -(33 + 56.5 / 60)},
      {"LATITUDE", "X47_30_0000", 0},
      {"LATITUDE", " n47_30 ", 47.5},
      {"LONGITUDE", "E151_10_0000", 151 + 10.0 / 60},
      {"LONGITUDE", "W087_30_2500", -(87 + 30.25 / 60)},
      {"ANYTHING", "W087_30_2500", -(87 + 30.25 / 60)},
      {"LONGITUDE", "N087_30_2500", 0},
      {"DECIMAL", "2_75", 2.75},
      {"DECIMAL", "2_5", 2.5},
      {"DECIMAL", "0_00", 0},
      {"DECIMAL", "3", 3},
      {"DECIMAL", "-3_5", 3.5},  // no sign
      {"DECIMAL", "1x2_7y5", 12.7},  // non-digits are skipped, not ended at
      {"DECIMAL", "", 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ParseFileCoOrd(c.kind, c.value), c.expected, 1e-12) << c.kind << " " << c.value;
}

TEST(PadRunwayNumber, PadsADesignatorOfOneDigit) {
  // Only a designator with exactly one digit is padded. The zero goes in front even when a letter
  // leads, so "L9" becomes "0L9".
  const std::pair<const char*, const char*> cases[] = {
      {"9L", "09L"}, {"9", "09"}, {"L9", "0L9"}, {"27", "27"}, {"36R", "36R"}, {"N", "N"}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(PadRunwayNumber(in), out) << in;
}

TEST(ForEachLine, AcceptsEveryLineEnd) {
  const auto lines = [](std::string_view text) {
    std::vector<std::string> seen;
    ForEachLine(text, [&](std::string_view line) { seen.emplace_back(line); });
    return seen;
  };
  // CR LF, LF and a lone CR each end a line.
  EXPECT_EQ(lines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A line end at the very end yields one more, empty line, and empty text is one empty line. This
  // is why CountLines gives 3 for two terminated lines.
  EXPECT_EQ(lines("a\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(lines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(lines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(CountLines("a\r\nb\r\n"), 3u);
}

}  // namespace
}  // namespace vantorra::approach
