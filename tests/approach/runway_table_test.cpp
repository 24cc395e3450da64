/*
 * Tests reading one airport's runways from the runway file into the shared airport table. SetUp
 * resets the program state and empties every slot with SetupNonILSData, whose result of 0 becomes
 * the count. Each Load writes the text to a file and passes it to LoadAirportRunways. Loads add to
 * the table rather than emptying it, and a designator seen again updates its own entry.
 */
#include "approach/runway_table.h"

#include <gtest/gtest.h>

#include "runway_fixture.h"
#include "support/program_state.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayLine;

class RunwayTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgramState();
    AirportTable() = AirportRunways();
    AirportTable().RunwayCount = SetupNonILSData();
  }
  void TearDown() override { testsupport::ResetProgramState(); }
  bool Load(const std::string& ident, const std::string& text) {
    return LoadAirportRunways(ident, folder.Write("AVDR2011.TXT", text));
  }
  const RunwayEntry& Entry(int i) { return AirportTable().RunwayTable[static_cast<size_t>(i)]; }
  Integer Count() { return AirportTable().RunwayCount; }
  testsupport::TempFolder folder{"vantorra-table"};
};

TEST_F(RunwayTableTest, ReadsTheAirportsRunwaysOnly) {
  // The ident is matched, without regard to case, against the text after the first dot of field 5.
  // So "GRB.kgrb" counts for KGRB, but "KSEA.KSEAX" does not count for KSEA. The first line's "9"
  // is stored padded as "09".
  const std::string text = RunwayLine({{0, "9"}}) + "\r\n" + RunwayLine({{0, "18"}, {5, "KSEA.KSEAX"}}) + "\r\n" +
                           RunwayLine({{0, "27"}, {5, "GRB.kgrb"}}) + "\r\n" + RunwayLine({{0, "36"}, {5, "X.KSEA"}});
  ASSERT_TRUE(Load("kgrb", text));
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Entry(0).Name, "09");
  EXPECT_EQ(Entry(1).Name, "27");
  ASSERT_TRUE(Load("KSEA", text));
  // The table is not emptied between loads, so the single KSEA runway lands after the two KGRB
  // ones.
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Entry(2).Name, "36");  // KSEAX is another airport
}

TEST_F(RunwayTableTest, TakesTheThresholdFromTheUnderscoreFields) {
  ASSERT_TRUE(Load("KGRB", RunwayLine({{2, "N44_30_0000"}, {3, "W089_00_0000"}, {4, "2_75"}})));
  EXPECT_DOUBLE_EQ(Entry(0).latitude, 44.5);
  EXPECT_DOUBLE_EQ(Entry(0).longitude, -89);
  EXPECT_DOUBLE_EQ(Entry(0).GlideslopeAngle, 2.75);
  EXPECT_EQ(Entry(0).NoteVisible, 0);
  EXPECT_EQ(Entry(0).IsSet, 0);
  EXPECT_EQ(Entry(0).Altitude, 695);
  EXPECT_EQ(Entry(0).EndPointHeading, 267);
}

TEST_F(RunwayTableTest, ADesignatorSeenAgainUpdatesItsEntry) {
  const std::string first = RunwayLine({{1, "87"}, {2, "N44_30_0000"}, {4, "0_00"}, {6, "695"}, {16, "Old"}});
  const std::string again =
      RunwayLine({{0, "09L"}, {1, "88"}, {2, "N45_00_0000"}, {4, "2_5"}, {6, "700"}, {13, "260"}, {16, "New"}});
  ASSERT_TRUE(Load("KGRB", first + "\r\n" + again + "\r\n"));
  ASSERT_EQ(Count(), 1);
  // Heading, threshold latitude and glideslope keep the first line's values, with "0_00" already
  // turned into 3.0. Elevation, far-end heading and city take the second line's values.
  EXPECT_EQ(Entry(0).RunwayHeading, 87);
  EXPECT_DOUBLE_EQ(Entry(0).latitude, 44.5);
  EXPECT_DOUBLE_EQ(Entry(0).GlideslopeAngle, 3.0);
  EXPECT_EQ(Entry(0).Altitude, 700);
  EXPECT_EQ(Entry(0).EndPointHeading, 260);
  EXPECT_EQ(Entry(0).City, "New");
  EXPECT_EQ(FindRunwayIndex("9L"), 0);
  // Lookup pads the designator but is case-sensitive.
  EXPECT_EQ(FindRunwayIndex("09l"), -1);
}

TEST_F(RunwayTableTest, AFileOfAnotherKindStopsTheSearch) {
  const std::string other(30, 'x');
  // A 30-character line with no bars ends the search with false. If it follows a matching line,
  // that entry stays in the table.
  EXPECT_FALSE(Load("KGRB", other + "\r\n" + RunwayLine()));
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(Load("KGRB", RunwayLine() + "\r\n" + other));
  EXPECT_EQ(Count(), 1);  // what came before stays
  // Lines like these, short or without bars, do not stop the search, and this load gives true.
  EXPECT_TRUE(Load("KGRB", "a.b no bar\r\nshort\r\n"));
}

TEST_F(RunwayTableTest, MissingOrEmptyFileGivesFalse) {
  EXPECT_FALSE(LoadAirportRunways("KGRB", folder.Path("none.txt")));
  EXPECT_FALSE(Load("KGRB", ""));
  EXPECT_EQ(Count(), 0);
}

TEST_F(RunwayTableTest, BadLinesArePassedOverAndCounted) {
  std::string shortLine = RunwayLine({{0, "18"}});
  // Cutting before the width field leaves eight fields.
  shortLine.erase(shortLine.find("|150|"));  // 8 fields
  const std::string text = shortLine + "\r\n" + RunwayLine({{0, "27"}, {7, "long"}}) + "\r\n" + RunwayLine();
  const AirportLoad load = ReadAirportRunways("KGRB", folder.Write("AVDR2011.TXT", text));
  EXPECT_TRUE(load.found);
  EXPECT_EQ(load.rejected.count, 2);
  EXPECT_EQ(load.rejected.firstLine, 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Entry(0).Name, "09L");
}

TEST_F(RunwayTableTest, KeepsTheFirst101Designators) {
  std::string text;
  for (int i = 0; i < 105; ++i) text += RunwayLine({{0, "R" + std::to_string(i)}}) + "\r\n";
  ASSERT_TRUE(Load("KGRB", text));
  // Entries after the 101st, R101 to R104, are not stored.
  EXPECT_EQ(Count(), 101);
  EXPECT_EQ(Entry(100).Name, "R100");
  EXPECT_EQ(FindRunwayIndex("R101"), -1);
}

TEST_F(RunwayTableTest, SetupNonILSDataEmptiesEveryName) {
  ASSERT_TRUE(Load("KGRB", RunwayLine()));
  // Slot 100 exists although only one runway was read, so the table holds at least 101 slots.
  AirportTable().RunwayTable[100].Name = "X";
  EXPECT_EQ(SetupNonILSData(), 0);
  for (const auto& e : AirportTable().RunwayTable) EXPECT_EQ(e.Name, "");
  EXPECT_EQ(Entry(0).Altitude, 695);  // only the names go
}

}  // namespace
}  // namespace vantorra::approach
