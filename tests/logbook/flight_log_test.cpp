/*
 * Tests how LoadFlightLog fills a FlightLog and its aircraft list from a tab-separated flight-log
 * file. Each line after the header becomes a flight numbered from 1, and converted columns take
 * display units and the user's decimal separator. A filter keeps only exact aircraft titles. The
 * sorted list is filled once, on the first load after AircraftListFilled is cleared. The fixture
 * writes Joe.dat into a temporary folder and reuses one log and one list, so LoadFresh must reset
 * the flag and the list before any load that should refill them.
 */
#include "logbook/flight_log.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "logbook/decimal_text.h"
#include "separator_scope.h"
#include "support/flight_log_lines.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

using testsupport::FlightLogFile;
using testsupport::FlightLogHeader;
using testsupport::FlightLogLine;
using testsupport::LoggedFlight;

// A freshly opened viewer: tables, an empty sorted aircraft list and a temporary folder.
class FlightLogReader : public ::testing::Test {
 protected:
  // A sorted list puts titles in text order, so Beech Baron comes before Cessna whatever the order
  // in the file.
  FlightLogReader() { aircraft.SetSorted(true); }

  // Loads the file's bytes as a just-opened viewer does (list not filled yet).
  void LoadFresh(const std::string& bytes, std::string filter = "") {
    path = folder.Write("Joe.dat", bytes);
    // Clearing the flag and the list makes the next load refill the aircraft list, as on first
    // opening.
    log.AircraftListFilled = false;
    aircraft.Clear();
    LoadFlightLog(log, path, aircraft, filter, "");
  }
  // Keeps the list and its flag, so a reload never refills the list.
  void Reload(std::string filter) { LoadFlightLog(log, path, aircraft, filter, ""); }

  std::string Field(int flight, int column) const { return std::string(log.Flight(flight).Field(column)); }
  // A one-flight file whose line holds text in one column.
  std::string FieldAfterLoad(int column, const std::string& text, int readColumn = -1) {
    // One default line with a single column changed; readColumn, when given, reads a column other
    // than the one written.
    LoadFresh(FlightLogFile({FlightLogLine().Set(column, text)}));
    return Field(1, readColumn < 0 ? column : readColumn);
  }

  testsupport::TempFolder folder{"vantorra-flightlog"};
  FlightLog log;
  form::ListControl aircraft{"cmdAC"};
  std::string path;
};

TEST_F(FlightLogReader, ThreeFlightsFillTheListOnceWithAllSelected) {
  LoadFresh(FlightLogFile({LoggedFlight(1, "Cessna"), LoggedFlight(2, "Beech Baron"), LoggedFlight(3, "Cessna")}));
  EXPECT_EQ(log.FlightCount(), 3);
  // One value per kept flight, all zero after a plain load.
  EXPECT_EQ(log.FlightValues, std::vector<double>(3, 0.0));
  EXPECT_TRUE(log.AircraftListFilled);
  EXPECT_EQ(aircraft.Items(), (std::vector<std::string>{"- ALL -", "Beech Baron", "Cessna"}));
  EXPECT_EQ(aircraft.Text(), "- ALL -");
  EXPECT_EQ(Field(2, column::Aircraft), "Beech Baron");
}

TEST_F(FlightLogReader, EmptyFilterAfterTheListIsFilledChangesNothing) {
  LoadFresh(FlightLogFile({LoggedFlight(1), LoggedFlight(2)}));
  folder.Write("Joe.dat", FlightLogFile({LoggedFlight(7, "Other")}));
  std::string filter = "   ";
  // With the list already filled, a filter of spaces is trimmed to empty in place and the file is
  // not read again: the two earlier flights stay, though the file now holds one.
  LoadFlightLog(log, path, aircraft, filter, "");
  EXPECT_EQ(filter, "");
  EXPECT_EQ(log.FlightCount(), 2);
  EXPECT_EQ(Field(2, 100), "2");
  // Two items: "- ALL -" and the one title.
  EXPECT_EQ(aircraft.ListCount(), 2);
}

TEST_F(FlightLogReader, FilterKeepsExactTitlesAndIsTrimmedInPlace) {
  LoadFresh(FlightLogFile({LoggedFlight(1, "Cessna"), LoggedFlight(2, "CESSNA"), LoggedFlight(3, "Cessna "),
                           LoggedFlight(4, "Cessna"), LoggedFlight(5, "Baron")}));
  // Only titles equal to "Cessna", letter case and spaces included, are kept, so flights 1 and 4
  // stay while CESSNA and "Cessna " go.
  std::string filter = "  Cessna ";
  LoadFlightLog(log, path, aircraft, filter, "");
  EXPECT_EQ(filter, "Cessna");
  ASSERT_EQ(log.FlightCount(), 2);
  EXPECT_EQ(Field(1, 100), "1");
  EXPECT_EQ(Field(2, 100), "4");
  EXPECT_EQ(aircraft.ListCount(), 5);  // a reload leaves the list alone

  // The all-aircraft constant brings back all five flights.
  Reload(kAllAircraft);
  EXPECT_EQ(log.FlightCount(), 5);
}

TEST_F(FlightLogReader, ShortLinesAreTakenWhateverTheFilter) {
  std::string text = "0101141200";
  // A line of 20 columns, shorter than a full line.
  for (int c = 1; c < 20; ++c) text += "\t" + std::to_string(c);
  // Under filter "Cessna" the short line is kept while the full Baron line is dropped; the short
  // line's missing columns read blank.
  LoadFresh(FlightLogHeader() + "\r\n" + text + "\r\n" + LoggedFlight(2, "Baron").Text() + "\r\n", "Cessna");
  ASSERT_EQ(log.FlightCount(), 1);
  EXPECT_EQ(Field(1, 19), "19");
  for (int c = 20; c < kFlightLogColumns; ++c) EXPECT_EQ(Trim(Field(1, c)), "") << c;
}

TEST_F(FlightLogReader, NothingAfterTheHeaderGivesOneEmptyFlight) {
  // A header with its line end, a header alone, and an empty file each give one flight whose only
  // non-blank column is 9, holding "0".
  const std::string cases[] = {FlightLogHeader() + "\r\n", FlightLogHeader(), ""};
  for (const auto& bytes : cases) {
    LoadFresh(bytes);
    ASSERT_EQ(log.FlightCount(), 1);
    for (int c = 0; c < kFlightLogColumns; ++c) EXPECT_EQ(Trim(Field(1, c)), c == 9 ? "0" : "") << c;
    EXPECT_EQ(aircraft.Items(), std::vector<std::string>{"- ALL -"});
  }
  // A missing file acts as a file with only its header.
  std::string filter;
  log.AircraftListFilled = false;
  // Even the folder is missing here.
  LoadFlightLog(log, folder.Path("missing/Nobody.dat"), aircraft, filter, "");
  ASSERT_EQ(log.FlightCount(), 1);
  EXPECT_EQ(Field(1, 9), "0");
}

TEST_F(FlightLogReader, AStrayBlankLineIsAFlight) {
  // The empty line between two flights becomes flight 2, with a blank first column.
  LoadFresh(FlightLogHeader() + "\r\n" + LoggedFlight(1).Text() + "\r\n\r\n" + LoggedFlight(2).Text() + "\r\n");
  ASSERT_EQ(log.FlightCount(), 3);
  EXPECT_EQ(Field(2, 0), "");
  EXPECT_EQ(Field(3, 100), "2");
}

TEST_F(FlightLogReader, LinesEndAtCrLfCrOrLf) {
  for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
    // Lines end in CRLF, a lone CR or a lone LF; each gives three flights read through to their
    // last columns.
    LoadFresh(FlightLogFile({LoggedFlight(1), LoggedFlight(2), LoggedFlight(3)}, lineEnd));
    ASSERT_EQ(log.FlightCount(), 3) << "line end of " << lineEnd.size();
    EXPECT_EQ(Field(3, 106), "4050");
  }
}

TEST_F(FlightLogReader, ConvertsRawUnitsToDisplayUnits) {
  struct Case {
    int column;
    const char* text;
    const char* field;
  };
  // Column 4 scales by 100/16384 and takes values above 32768 less 65536, so 32769 becomes -32767
  // and then -199.99. Column 8 divides by 256, so 1280 gives 5. Column 16 scales by 100/128 with
  // half-even rounding, so 4 gives 3.125 and then 3.12. Column 23 halves 7 to 3.5, column 43
  // divides by 7200, and column 14 changes sign. Column 97 is cut or padded to ten characters and
  // column 98 is cut to seven.
  const Case cases[] = {
      {4, "16384", "100"},      {4, "32768", "200"}, {4, "32769", "-199.99"}, {4, "65535", "-0.01"},
      {4, "0", "0"},            {4, "x", ""},        {8, "1280", "5"},        {12, "-16383", "-99.99"},
      {16, "4", "3.12"},        {16, "-127", "-99.22"}, {23, "7", "3.5"},     {44, "3", "1.5"},
      {53, "1", "0.5"},         {60, "9", "4.5"},    {90, "2", "1"},          {43, "72000", "10"},
      {43, "0.05", "0.00000694444444444444"},        {43, "", ""},            {14, "-350", "350"},
      {14, "0", "0"},           {14, "12.5", "-12.5"}, {14, "fast", "fast"},  {39, "312.5", "312.5"},
      {97, "ABCDEFGHIJKL", "ABCDEFGHIJ"},            {97, "C172", "C172      "},
      {98, "N12345678", "N123456"}, {103, "5400", "5400 "}, {104, "100000", "100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldAfterLoad(c.column, c.text), c.field) << "column " << c.column << " '" << c.text << "'";
  }
}

// A number beyond a Double's range is a text that is not a number: the reader leaves the field
// of every converted column empty and goes on, and the after-rules treat it as no number.
TEST_F(FlightLogReader, ANumberBeyondADoubleIsNoNumber) {
  const std::string manyDigits(400, '9');
  // Exponents past the double range in E, D and lower-case e form, and 400-digit numbers with and
  // without a fraction.
  const std::string beyond[] = {"1E400", "-1E400", "1D400", "1e309", manyDigits, "-" + manyDigits + ".5"};
  for (int c = 0; c < kFlightLogColumns; ++c) {
    // Only converted columns are checked for a blank field.
    if (UnitChangeOf(c) == UnitChange::None) continue;
    for (const std::string& text : beyond) {
      LoadFresh(FlightLogFile({LoggedFlight(1).Set(c, text).Set(100, "next")}));
      ASSERT_EQ(log.FlightCount(), 1);
      EXPECT_EQ(Field(1, c), "") << "column " << c << " '" << text.substr(0, 8) << "'";
      EXPECT_EQ(Field(1, 100), "next") << "the columns after it are read";
    }
  }
  for (const std::string& text : beyond) {
    // Vertical speed is not converted and keeps the text as it is.
    EXPECT_EQ(FieldAfterLoad(column::VerticalSpeed, text), text) << "kept as a text";
    // An out-of-range localiser rating counts as no rating, so the needle column reads 0.
    LoadFresh(FlightLogFile({LoggedFlight(1).Set(9, "1.5").Set(18, text)}));
    EXPECT_EQ(Field(1, 9), "0") << "no localiser rating: '" << text.substr(0, 8) << "'";
  }
  // The largest Double as the program writes it reads back.
  EXPECT_EQ(FieldAfterLoad(8, "1.79769313486232E+308"), DecimalText(1.7976931348623157e308 / 256, "."));
}

TEST_F(FlightLogReader, LocaliserNeedleIsZeroWithoutALocaliserRating) {
  // Zero, a negative, an empty text and a text that is no number all mean no localiser rating, so
  // column 9 is forced to 0; a rating of 85 keeps it.
  for (const char* rating : {"0", "-5", "", "none"}) {
    LoadFresh(FlightLogFile({LoggedFlight(1).Set(9, "1.5").Set(18, rating)}));
    EXPECT_EQ(Field(1, 9), "0") << rating;
  }
  LoadFresh(FlightLogFile({LoggedFlight(1).Set(9, "1.5").Set(18, "85")}));
  EXPECT_EQ(Field(1, 9), "1.5");
}

TEST_F(FlightLogReader, ConvertedFieldsTakeTheUsersSeparatorOthersKeepThePoint) {
  testsupport::SeparatorScope comma(",");
  LoadFresh(FlightLogFile({LoggedFlight(1).Set(23, "7").Set(14, "-12.5").Set(39, "312.5").Set(103, "5400.5")}));
  // Converted columns write the comma. Column 23 halves 7 to 3,5 and column 14 turns -12.5 into
  // 12,5, while column 39 is not converted and keeps 312.5 as written.
  EXPECT_EQ(Field(1, 23), "3,5");
  EXPECT_EQ(Field(1, 14), "12,5");
  EXPECT_EQ(Field(1, 39), "312.5");
  // Each field is read back with the separator it holds.
  EXPECT_DOUBLE_EQ(FieldNumber(log.Flight(1).Field(23), 23), 3.5);
  EXPECT_DOUBLE_EQ(FieldNumber(log.Flight(1).Field(14), 14), 12.5);
  EXPECT_DOUBLE_EQ(FieldNumber(log.Flight(1).Field(39), 39), 312.5);
  EXPECT_DOUBLE_EQ(FieldNumber(log.Flight(1).Field(103), 103), 5400.5);
}

TEST_F(FlightLogReader, TitlesWithCommasAndRepeatsAreListedOnceAndEmptyNever) {
  std::vector<FlightLogLine> lines;
  // Ten equal titles with a comma and quotes are listed once. The empty title of flight 11 is not
  // listed at all, and a title that differs only in case is its own item.
  for (int i = 0; i < 10; ++i) lines.push_back(LoggedFlight(i, "Piper, \"Cub\""));
  lines.push_back(LoggedFlight(11, ""));
  lines.push_back(LoggedFlight(12, "piper, \"cub\""));  // another title: letter case counts
  LoadFresh(FlightLogFile(lines));
  EXPECT_EQ(log.FlightCount(), 12);
  EXPECT_EQ(Field(1, column::Aircraft), "Piper, \"Cub\"");
  EXPECT_EQ(aircraft.Items(), (std::vector<std::string>{"- ALL -", "Piper, \"Cub\"", "piper, \"cub\""}));
}

// A log of 5,000 flights in 5,000 aircraft fills its list in one change, so a window showing the
// list draws it once instead of once per title.
TEST_F(FlightLogReader, FiveThousandTitlesFillTheListInOneChange) {
  std::vector<FlightLogLine> lines;
  // Titles run from Aircraft 5000 down to Aircraft 1, so the list must sort them; text order puts
  // Aircraft 10 after Aircraft 1 and Aircraft 999 last.
  for (int i = 1; i <= 5000; ++i) lines.push_back(LoggedFlight(i, "Aircraft " + std::to_string(5001 - i)));
  int changes = 0;
  // Counts every change the list announces.
  aircraft.Watch().Connect([&] { ++changes; });
  LoadFresh(FlightLogFile(lines));
  EXPECT_EQ(log.FlightCount(), 5000);
  ASSERT_EQ(aircraft.ListCount(), 5001);
  EXPECT_EQ(aircraft.List(0), "- ALL -");
  EXPECT_EQ(aircraft.List(1), "Aircraft 1");
  EXPECT_EQ(aircraft.List(2), "Aircraft 10");
  EXPECT_EQ(aircraft.List(5000), "Aircraft 999");
  EXPECT_EQ(aircraft.Text(), "- ALL -");
  EXPECT_LE(changes, 3) << "the clear, the titles, the selection";
}

TEST_F(FlightLogReader, StopsAtTheMostFlightsKeptAndLinesRead) {
  const std::string line = LoggedFlight(1, "A").Text() + "\r\n";
  std::string bytes = FlightLogHeader() + "\r\n";
  // Five lines more than the limit; only kMostKeptFlights flights are kept.
  for (int i = 0; i < kMostKeptFlights + 5; ++i) bytes += line;
  LoadFresh(bytes);
  EXPECT_EQ(log.FlightCount(), kMostKeptFlights);
  EXPECT_EQ(log.FlightValues.size(), static_cast<size_t>(kMostKeptFlights));

  // Lines past the 100,000th after the header are never read, whatever they hold.
  const std::string shortLine = "0101141200\t1\t2\r\n";  // short: kept under any filter
  std::string many = FlightLogHeader() + "\r\n";
  std::string other;
  // A 37-column line whose every field after the first is "A", so filter "B" drops it.
  for (int c = 0; c < 37; ++c) other += c ? "\tA" : "0101141200";
  for (int i = 0; i < kMostLinesRead; ++i) many += other + "\r\n";
  many += shortLine;
  // All kMostLinesRead lines are dropped by the filter, and the short line after them would be
  // kept if read; a count of zero shows it never is.
  LoadFresh(many, "B");
  EXPECT_EQ(log.FlightCount(), 0);
}

TEST(FlightLogMonth, TwoDigitMonthsOnly) {
  // Only exactly two digits from 01 to 12 give a name; one digit, a leading space, three digits,
  // letters and out-of-range months give an empty text.
  EXPECT_EQ(MonthAbbreviation("01"), "Jan");
  EXPECT_EQ(MonthAbbreviation("05"), "May");
  EXPECT_EQ(MonthAbbreviation("12"), "Dec");
  for (const char* other : {"13", "00", "1", " 1", "", "1a", "123"}) EXPECT_EQ(MonthAbbreviation(other), "") << other;
}

}  // namespace
}  // namespace vantorra::logbook
