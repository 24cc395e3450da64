/*
 * Drives the pilot log window from a flight log file written into a temporary folder; the globals
 * DialogFileName and DialogArgument name the file and pilot before Load reads them. Tests check
 * the paging (a first page of 49 flights, then pages of 50, opening on the last), the fixed-width
 * rows and the totals row, the aircraft filter and its title, and files that cannot be read.
 * PilotLogPrint adds hooks that record the window's layout at the moment it prints. Program state
 * is reset around every test, because the window works through shared globals.
 */
#include "logbook/pilot_log_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/program_end.h"
#include "form/main_globals.h"
#include "core/runtime_fault.h"
#include "logbook/pilot_log_page.h"
#include "separator_scope.h"
#include "support/fault_capture.h"
#include "support/flight_log_lines.h"
#include "support/ordinary_user.h"
#include "support/program_state.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

using testsupport::FlightLogFile;
using testsupport::FlightLogLine;
using testsupport::LoggedFlight;

// Flights are numbered 1 to count, all with one aircraft title, so the filter lists a single
// aircraft.
std::vector<FlightLogLine> Flights(int count, const std::string& aircraft = "Cessna 172 Skyhawk") {
  std::vector<FlightLogLine> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(LoggedFlight(i, aircraft));
  return lines;
}

int RowCount(const std::string& text) {
  int rows = 0;
  // The search resumes two characters past each hit, so "\r\n\r\n" counts as two rows.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++rows;
  return rows;
}

bool HasTotals(const std::string& text) { return text.find("TOTALS:") != std::string::npos; }

// The window opened by the main window on a flight log written into a temporary folder.
class PilotLogWindow : public ::testing::Test {
 protected:
  // The globals must be set before Load, which reads the file and the pilot's name from them.
  void Open(const std::vector<FlightLogLine>& lines, const std::string& pilot = "Joe") {
    DialogFileName = folder.Write("Joe.dat", FlightLogFile(lines));
    DialogArgument = pilot;
    window.Load();
  }
  // Resetting before and after keeps globals such as DialogFileName and the decimal separator from
  // passing between tests.
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
  // The page's flight numbers (column 100) in order.
  std::vector<int> FlightsShown() const {
    std::vector<int> numbers;
    const std::string& text = window.txtData.Text();
    for (size_t begin = 0; begin < text.size();) {
      const size_t end = text.find("\r\n", begin);
      const std::string row = text.substr(begin, end - begin);
      // The flight number is the 5 characters at offset 33: the date and tab (8), the aircraft and
      // a space (11), the registration and a space (8), and a further field and a space (6); stoi
      // ignores the padding after the digits.
      if (row.find("TOTALS:") == std::string::npos) numbers.push_back(std::stoi(row.substr(8 + 11 + 8 + 6, 5)));
      begin = end + 2;
    }
    return numbers;
  }

  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-pilotlog"};
  // log is declared before window, which is built on it, so the log is constructed first and
  // destroyed last.
  FlightLog log;
  PilotLogForm window{log};
};

TEST_F(PilotLogWindow, FortyNineFlightsMakeOnePageWithTotals) {
  Open(Flights(49));
  EXPECT_EQ(window.lblPage.Caption(), "Page 1 of 1");
  // 49 flight rows plus the totals row give 50 line ends.
  EXPECT_EQ(RowCount(window.txtData.Text()), 50);
  EXPECT_TRUE(HasTotals(window.txtData.Text()));
  EXPECT_FALSE(window.cmdPrevVol.Visible());
  EXPECT_FALSE(window.cmdNextVol.Visible());
  EXPECT_EQ(window.lblTitle.Caption(), "Pilot Log: Joe");
  EXPECT_EQ(window.lblAVDR.ForeColor(), PilotLogForm::kMarkColor);
  EXPECT_EQ(window.cmdAC.Items(), (std::vector<std::string>{"- ALL -", "Cessna 172 Skyhawk"}));
}

// A 50th flight spills onto a second page, and the window opens on that last page; totals appear
// only on the last page.
TEST_F(PilotLogWindow, FiftyFlightsOpenOnTheSecondPage) {
  Open(Flights(50));
  EXPECT_EQ(window.lblPage.Caption(), "Page 2 of 2");
  EXPECT_EQ(FlightsShown(), std::vector<int>{50});
  EXPECT_TRUE(HasTotals(window.txtData.Text()));
  EXPECT_TRUE(window.cmdPrevVol.Visible() && window.cmdPrevVol.Enabled());
  EXPECT_TRUE(window.cmdNextVol.Visible() && !window.cmdNextVol.Enabled());

  window.cmdPrevVol.Click();
  EXPECT_EQ(window.lblPage.Caption(), "Page 1 of 2");
  EXPECT_EQ(FlightsShown().size(), 49u);
  EXPECT_FALSE(HasTotals(window.txtData.Text()));
  EXPECT_FALSE(window.cmdPrevVol.Enabled());
  EXPECT_TRUE(window.cmdNextVol.Enabled());
}

// With 120 flights, page 3 holds 100 to 120, page 2 holds 50 to 99, and page 1 therefore holds the
// first 49.
TEST_F(PilotLogWindow, HundredTwentyFlightsPageByFifty) {
  Open(Flights(120));
  EXPECT_EQ(window.lblPage.Caption(), "Page 3 of 3");
  std::vector<int> last;
  for (int i = 100; i <= 120; ++i) last.push_back(i);
  EXPECT_EQ(FlightsShown(), last);
  window.cmdPrevVol.Click();
  const auto middle = FlightsShown();
  ASSERT_EQ(middle.size(), 50u);
  EXPECT_EQ(middle.front(), 50);
  EXPECT_EQ(middle.back(), 99);
  window.cmdNextVol.Click();
  EXPECT_EQ(window.lblPage.Caption(), "Page 3 of 3");
  // Totals over all 120 flights, each flight's hours rounded to two decimals first
  // (0.83 + 0.17 + 0.25 + 1.00 + 13 nm + 1.12 per flight).
  const std::string totals = "      \tTOTALS:   " + std::string(34, ' ') + "99.60  20.40  30.00  120.00     1560  134.40\r\n";
  // The totals row is the same whether built from the log directly or found at the end of the
  // page.
  EXPECT_EQ(PilotLogTotals(log), totals);
  EXPECT_NE(window.txtData.Text().find(totals), std::string::npos);
}

TEST_F(PilotLogWindow, RowsAreFixedWidthColumns) {
  Open({LoggedFlight(1)});
  const std::string row = "11Mar14\t" + std::string("C172      ") + " " + "N1001  " + " " + "VTR  " + " " + "1    " + " " +
                          "EGLL " + "  " + "EGKK " + " " + " 0.83" + "  " + " 0.17" + "  " + " 0.25" + "  " +
                          "  1.00" + "  " + "     13" + "  " + "  1.13" + "\r\n";
  // Each field is padded to a fixed width with one or two spaces between fields, so every row
  // lines up.
  EXPECT_EQ(PilotLogRow(log.Flight(1)), row);
  // One flight of 4,050 s block time: the row rounds half away from zero, the total half to even.
  EXPECT_EQ(window.txtData.Text(), row + "      \tTOTALS:   " + std::string(34, ' ') +
                                        " 0.83   0.17   0.25    1.00       13    1.12\r\n");
}

// Each case rewrites a one-flight file with a single field changed and reads only that field's
// text in the row.
TEST_F(PilotLogWindow, RowEdgeCases) {
  struct Case {
    int column;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {0, "0513141200", "0514\t"},   // month 13: day and year only
      {103, "5400", " 1.50"},          // day hours
      {39, "3600", "  1.00"},          // flight length
      {43, "90720", "     13"},        // 12.6 nm
      {103, "444420", "123.4"},        // 123.45 h in a width of 5 loses its tail
      {104, "100000", "27.78"},        // a night time past five characters keeps its value
  };
  for (const auto& c : cases) {
    const FlightLogRecord flight = [&] {
      std::string filter;
      // The aircraft list is cleared and marked unfilled, so each load builds it again rather than
      // adding to the last one.
      log.AircraftListFilled = false;
      window.cmdAC.Clear();
      LoadFlightLog(log, folder.Write("one.dat", FlightLogFile({LoggedFlight(1).Set(c.column, c.text)})), window.cmdAC,
                    filter, "");
      return log.Flight(1);
    }();
    EXPECT_NE(PilotLogRow(flight).find(c.shown), std::string::npos) << c.column << " " << c.text << ": " << PilotLogRow(flight);
  }
}

// A time of 400 digits is a text that is not a number: the page shows it as nothing and the
// window stays open; the converted distance beyond a Double is an empty field, shown likewise.
TEST_F(PilotLogWindow, ANumberBeyondADoubleShowsAsNoTime) {
  const std::string manyDigits(400, '9');
  // Six time and distance columns, each with three texts beyond a double; both flights must still
  // show, with no dialog.
  for (int c : {39, 103, 104, 105, 106, 43}) {
    for (const std::string& text : {manyDigits, std::string("1E400"), "-" + manyDigits}) {
      SCOPED_TRACE("column " + std::to_string(c) + " '" + text.substr(0, 8) + "'");
      Open({LoggedFlight(1).Set(c, text), LoggedFlight(2)});
      EXPECT_TRUE(faults.dialogs.shown.empty());
      EXPECT_EQ(FlightsShown(), (std::vector<int>{1, 2}));
    }
  }
  Open({LoggedFlight(1).Set(103, manyDigits)});
  // Day hours sit at offset 52: 33 to the flight number, then 6, 7 and 6 for the fields after it.
  EXPECT_EQ(PilotLogRow(log.Flight(1)).substr(8 + 11 + 8 + 6 + 6 + 7 + 6, 5), " 0.00") << "day hours";
}

TEST_F(PilotLogWindow, TotalsAddRoundedHours) {
  // Two flights of 1800 s each round to 0.50 h, giving a total of 1.00 h; the total's first field
  // starts at offset 51, which is 7 for the leading blanks and tab, 10 for "TOTALS:   " and 34
  // spaces.
  Open({LoggedFlight(1).Set(103, "1800"), LoggedFlight(2).Set(103, "1800")});
  EXPECT_EQ(PilotLogTotals(log).substr(7 + 10 + 34, 5), " 1.00");
}

TEST_F(PilotLogWindow, UsersSeparatorInRowsAndTotals) {
  // SeparatorScope puts "." back when the test ends, even if an expectation fails.
  testsupport::SeparatorScope comma(",");
  // 1800.5 s is just over half an hour and shows as 0,50.
  Open({LoggedFlight(1).Set(39, "1800.5")});
  const std::string row = PilotLogRow(log.Flight(1));
  EXPECT_NE(row.find(" 0,83   0,17   0,25    0,50       13    1,13\r\n"), std::string::npos) << row;
}

TEST_F(PilotLogWindow, TitleShowsFifteenCharactersOfThePilotAndTheChosenAircraft) {
  // 60 Cessna flights and 3 Baron flights make 63 flights, which fill two pages.
  std::vector<FlightLogLine> lines = Flights(60);
  for (int i = 1; i <= 3; ++i) lines.push_back(LoggedFlight(60 + i, "Beech Baron"));
  Open(lines, "Bartholomew Higginso");  // 20 characters
  // The pilot's 20 characters are cut to 15 in the title.
  EXPECT_EQ(window.lblTitle.Caption(), "Pilot Log: Bartholomew Hig");
  EXPECT_EQ(window.lblPage.Caption(), "Page 2 of 2");

  window.cmdAC.SetText("Beech Baron");  // the user's choice
  EXPECT_EQ(window.lblTitle.Caption(), "Pilot Log: Bartholomew Hig - Beech Baron");
  EXPECT_EQ(window.lblPage.Caption(), "Page 1 of 1");
  EXPECT_EQ(FlightsShown(), (std::vector<int>{61, 62, 63}));
  EXPECT_FALSE(window.cmdPrevVol.Visible());

  window.cmdAC.SetText("- ALL -");
  EXPECT_EQ(window.lblTitle.Caption(), "Pilot Log: Bartholomew Hig");
  EXPECT_EQ(window.lblPage.Caption(), "Page 2 of 2");
  // Going back to "- ALL -" reloads every flight, and the count is 63 again.
  EXPECT_EQ(log.FlightCount(), 63);
}

TEST_F(PilotLogWindow, NoFlightKeptShowsOneEmptyPageWithZeroTotals) {
  Open({LoggedFlight(1, "Cessna "), LoggedFlight(2, "Cessna ")});  // a title with a trailing blank
  window.cmdAC.SetText("Cessna ");                                  // trimmed, it matches no line
  EXPECT_EQ(log.FlightCount(), 0);
  EXPECT_EQ(window.lblPage.Caption(), "Page 1 of 1");
  // With no flight kept, the page is the totals row alone, with every sum at zero.
  EXPECT_EQ(window.txtData.Text(), "      \tTOTALS:   " + std::string(34, ' ') +
                                       " 0.00   0.00   0.00    0.00        0    0.00\r\n");
}

// The reader keeps an empty line as a flight of empty fields (a log of only its header line
// gives one); the page shows no row of zeros for it.
TEST_F(PilotLogWindow, AnEmptyLineShowsNoRow) {
  // Each case pairs a file with the number of flights it should show: the header alone, with or
  // without a line end, shows none, and a trailing empty line adds no row to two flights.
  const std::pair<std::string, int> cases[] = {
      {testsupport::FlightLogHeader() + "\r\n", 0},
      {testsupport::FlightLogHeader(), 0},
      {FlightLogFile({LoggedFlight(1)}) + "\r\n" + LoggedFlight(2).Text() + "\r\n", 2},
  };
  for (const auto& [file, flights] : cases) {
    DialogFileName = folder.Write("Joe.dat", file);
    DialogArgument = "Joe";
    window.Load();
    EXPECT_EQ(RowCount(window.txtData.Text()), flights + 1) << window.txtData.Text();
    EXPECT_TRUE(HasTotals(window.txtData.Text()));
  }
}

// A flight log that cannot be read is named in a box, in place of an empty log with totals of
// 0.00: the window is not to be shown. One that cannot be read at another aircraft choice leaves
// the window with the flights it showed.
TEST_F(PilotLogWindow, AFlightLogThatCannotBeReadIsNamedInABox) {
  namespace fs = std::filesystem;
  Open({LoggedFlight(1, "Cessna"), LoggedFlight(2, "Baron")});
  const std::string page = window.txtData.Text();
  const std::string cannotRead = "Cannot read " + DialogFileName + ": Permission denied\r\n\r\n";
  // Only write permission is left on the file, so reading it fails once the test runs as an
  // ordinary user.
  fs::permissions(DialogFileName, fs::perms::owner_write);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";

  // Choosing another aircraft reads the file again; here that read fails, and the window keeps its
  // page and title.
  window.cmdAC.SetText("Baron");
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_EQ(faults.dialogs.shown[0].text, cannotRead + "The flights of that choice were not shown.");
  EXPECT_EQ(faults.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(window.txtData.Text(), page);
  EXPECT_EQ(window.lblTitle.Caption(), "Pilot Log: Joe");

  // A new window on the same file fails its Load with the other message, and the test leaves the
  // file's permissions as it set them.
  PilotLogForm opened(log);
  EXPECT_FALSE(opened.Load());
  ASSERT_EQ(faults.dialogs.shown.size(), 2u);
  EXPECT_EQ(faults.dialogs.shown[1].text, cannotRead + "The log book was not shown.");
  EXPECT_EQ(fs::status(DialogFileName).permissions() & fs::perms::all, fs::perms::owner_write);
}

TEST_F(PilotLogWindow, AFaultWhileAPageIsWrittenIsReportedUnderShowData) {
  Open(Flights(2));
  std::vector<bool> pointer;
  window.ShowBusyPointer.Set([&](bool busy) { pointer.push_back(busy); });
  // FlightValues claims a third flight that the records do not hold, so writing the page fails;
  // ProgramEnded follows a fault report that names ShowData.
  log.FlightValues.resize(3);  // a third flight the records do not hold
  EXPECT_THROW(window.ShowData(), ProgramEnded);
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_NE(faults.dialogs.shown[0].text.find("\r\nLocation: ShowData"), std::string::npos);
  EXPECT_EQ(pointer, (std::vector<bool>{true, false}));  // the normal pointer is back
}

// The print: the question, then the window laid out for the page while it prints.
class PilotLogPrint : public PilotLogWindow {
 protected:
  // A snapshot of the window taken inside the print hook: whether any page or print button was
  // visible, whether the list was visible, and both heights.
  struct Seen {
    bool buttonsShown, listShown;
    Long clientHeight, dataHeight;
  };
  void SetUp() override {
    // The print hook records the window's state and, when failPrinting is set, throws a printer
    // fault from inside printing.
    window.PrintWindow.Set([this] {
      seen.push_back({window.cmdPrevVol.Visible() || window.cmdNextVol.Visible() || window.cmdPrint.Visible(),
                      window.cmdAC.Visible(), window.ClientHeight(), window.DataHeight()});
      if (failPrinting) throw RuntimeFault(482, "Printer error");
    });
    window.FocusAircraftList.Set([this] { ++focused; });
  }
  // After printing, the page buttons are visible only when there is more than one page, and the
  // window is back at its normal heights.
  void ExpectShownAsBefore(bool pageButtons) {
    EXPECT_EQ(window.cmdPrevVol.Visible(), pageButtons);
    EXPECT_EQ(window.cmdNextVol.Visible(), pageButtons);
    EXPECT_TRUE(window.cmdPrint.Visible());
    EXPECT_TRUE(window.cmdAC.Visible());
    EXPECT_EQ(window.ClientHeight(), PilotLogForm::kClientHeight);
    EXPECT_EQ(window.DataHeight(), PilotLogForm::kDataHeight);
  }
  std::vector<Seen> seen;
  int focused = 0;
  bool failPrinting = false;
  testsupport::RecordingPrinter printer;
};

// Cancel on the question prints nothing, moves no focus and leaves the window unchanged.
TEST_F(PilotLogPrint, CancelChangesNothing) {
  Open(Flights(3));
  faults.dialogs.answers = {platform::MsgResult::Cancel};
  window.cmdPrint.Click();
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_EQ(faults.dialogs.shown[0].text, "Print Pilot Log to default printer now?");
  EXPECT_EQ(faults.dialogs.shown[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(faults.dialogs.shown[0].icon, platform::MsgIcon::Question);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(focused, 0);
  ExpectShownAsBefore(false);
}

// The window prints once, with its buttons and aircraft list hidden and the taller print heights
// in force. The normal layout comes back afterwards, and focus returns to the aircraft list, so
// focused reaches 2 after two prints.
TEST_F(PilotLogPrint, OkPrintsTheTallWindowAndRestoresIt) {
  for (const int flights : {3, 120}) {
    Open(Flights(flights));
    seen.clear();
    faults.dialogs.answers = {platform::MsgResult::Ok};
    window.cmdPrint.Click();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].buttonsShown);
    EXPECT_FALSE(seen[0].listShown);
    EXPECT_EQ(seen[0].clientHeight, PilotLogForm::kPrintClientHeight);
    EXPECT_EQ(seen[0].dataHeight, PilotLogForm::kPrintDataHeight);
    ExpectShownAsBefore(flights > 49);
  }
  EXPECT_EQ(focused, 2);
}

// Without a printer, the Ok is answered by a second box and the print hook never runs.
TEST_F(PilotLogPrint, WithoutAPrinterTheOkSaysSoAndChangesNothing) {
  Open(Flights(60));
  printer.available = false;
  faults.dialogs.answers = {platform::MsgResult::Ok, platform::MsgResult::Ok};
  window.cmdPrint.Click();
  ASSERT_EQ(faults.dialogs.shown.size(), 2u);
  EXPECT_EQ(faults.dialogs.shown[1].text, "No printer is available.");
  EXPECT_EQ(faults.dialogs.shown[1].buttons, platform::MsgButtons::Ok);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(focused, 0);
  ExpectShownAsBefore(true);
}

// The printer fault is swallowed: it shows no box, yet the layout is restored and the aircraft
// list is focused.
TEST_F(PilotLogPrint, AFailingPrinterStillRestoresTheWindow) {
  Open(Flights(60));
  failPrinting = true;
  faults.dialogs.answers = {platform::MsgResult::Ok};
  window.cmdPrint.Click();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(faults.dialogs.shown.size(), 1u);  // no message about the failure
  ExpectShownAsBefore(true);
  EXPECT_EQ(focused, 1);
}

}  // namespace
}  // namespace vantorra::logbook
