// The briefing window without widgets: trends, rows in their boxes, the log books it offers and
// the category views.
#include "logbook/briefing_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/globals.h"
#include "logbook/briefing_trend.h"
#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

// "0010000001": oldest first, '1' where the problem was reported.
std::vector<bool> Series(const std::string& values) {
  // Any character other than '1' counts as a flight without the problem.
  std::vector<bool> series;
  for (const char c : values) series.push_back(c == '1');
  return series;
}

struct TrendCase {
  const char* series;
  const char* classification;
};

class BriefingTrend : public ::testing::TestWithParam<TrendCase> {};

// The classification is a prefix ending in " - " that is put before the problem's text; it is
// empty when nothing is to be said.
TEST_P(BriefingTrend, Classifies) { EXPECT_EQ(ClassifyTrend(Series(GetParam().series)), GetParam().classification); }

// From the cases: the newest report alone gives "occasional", a later-fading one "improving",
// "mastering" or "mastered", and the newest five all reported give "serious". A report only among
// values older than ten counts just as "long term" next to a recent one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BriefingTrend,
    ::testing::Values(TrendCase{"0000000001", "occasional problem - "},
                      TrendCase{"0000000010", "improving occasional problem - "},
                      TrendCase{"0000001000", "mastering occasional problem - "},
                      TrendCase{"1000000000", "mastered occasional problem - "},
                      TrendCase{"0000011111", "serious problem - "},
                      TrendCase{"1110000000", "mastered frequent problem - "},
                      TrendCase{"0000000000", ""},
                      TrendCase{"100000000001", "occasional long term problem - "},
                      TrendCase{"100000000000", ""},
                      // 11 values: the oldest is not "long term" yet.
                      TrendCase{"10000000001", "occasional problem - "},
                      TrendCase{"1101110000000", "mastered frequent long term problem - "},
                      TrendCase{"1111100000", "mastered serious problem - "},
                      TrendCase{"0101010100", "improving frequent problem - "}));

// Capitalise trims both ends and raises only the first letter; all blanks gives an empty text.
TEST(BriefingRows, Capitalise) {
  EXPECT_EQ(Capitalise("  occasional problem - x "), "Occasional problem - x");
  EXPECT_EQ(Capitalise(""), "");
  EXPECT_EQ(Capitalise("   "), "");
}

class BriefingWindow : public ::testing::Test {
 protected:
  // Program state is reset on both sides of each test, so ProgramFolder pointing into the temp
  // folder never leaks into another test.
  BriefingWindow() {
    testsupport::ResetProgramState();
    // The expected paths append "Scenarios/..." directly to Folder(), so Folder() ends with a
    // separator.
    ProgramFolder = folder.Folder();
  }
  ~BriefingWindow() override { testsupport::ResetProgramState(); }

  // A log book whose entry i holds the lines lines(i).
  std::string Book(int entries, const std::function<std::string(int)>& lines) {
    std::string book;
    // Each entry is a pilot line, its lines and an "<hr>" separator; the text after the last
    // separator is the trailing block.
    for (int i = 0; i < entries; ++i) book += "Joe piloting C172\r\n" + lines(i) + "\r\n<hr>\r\n";
    return book;
  }
  // Joe.htm is the only log book, so Load lists it at index 0 and the click reads it.
  void Load(const std::string& book) {
    folder.Write("Scenarios/Joe.htm", book);
    window.Load();
    window.cmdLoad.Click();
  }

  // Members build in this order, so log exists before window, which is built on it.
  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-briefing-window"};
  BriefingLog log;
  BriefingForm window{log};
};

// A row's box follows its trend word: improving, none (serious), mastered or mastering. The box
// drops that word, capitalises the rest and adds "* " and CRLF, while lstResults keeps the whole
// row.
TEST_F(BriefingWindow, RowsGoToTheirBoxes) {
  window.AddBriefingRow("improving occasional problem - Rough turns.");
  window.AddBriefingRow("serious long term problem - Harsh braking.");
  window.AddBriefingRow("mastered frequent problem - Late rotation.");
  window.AddBriefingRow("mastering occasional problem - Ballooning during landing.");
  EXPECT_EQ(window.txtImproving.Text(), "* Occasional problem - Rough turns.\r\n");
  EXPECT_EQ(window.txtNoImprovement.Text(), "* Serious long term problem - Harsh braking.\r\n");
  EXPECT_EQ(window.txtMastered.Text(), "* Frequent problem - Late rotation.\r\n");
  EXPECT_EQ(window.txtMastering.Text(), "* Occasional problem - Ballooning during landing.\r\n");
  EXPECT_EQ(window.lstResults.ListCount(), 4);
  EXPECT_EQ(window.lstResults.List(0), "improving occasional problem - Rough turns.");
  window.ClearBriefingRows();
  EXPECT_EQ(window.txtImproving.Text(), "");
  EXPECT_EQ(window.lstResults.ListCount(), 0);
}

// Only a.htm is offered here: not b.HTM, not the .scn file, and not the folder named d.htm. No
// category button is enabled before a load.
TEST_F(BriefingWindow, OffersTheLogBooksOfTheScenariosFolder) {
  folder.Write("Scenarios/b.HTM", "");
  folder.Write("Scenarios/a.htm", "");
  folder.Write("Scenarios/c.scn", "");
  folder.Write("Scenarios/d.htm/inside.htm", "");
  window.Load();
  EXPECT_EQ(window.lstFiles.Items(), (std::vector<std::string>{folder.Folder() + "Scenarios/a.htm"}));
  EXPECT_EQ(window.lstFiles.ListIndex(), 0);
  for (auto* button : {&window.cmdLanding, &window.cmdFlights, &window.cmdCircuits}) EXPECT_FALSE(button->Enabled());
}

// Without a Scenarios folder nothing is listed, and clicking Load shows no dialog.
TEST_F(BriefingWindow, NoScenariosFolderOffersNothingAndLoadDoesNothing) {
  window.Load();
  EXPECT_EQ(window.lstFiles.ListCount(), 0);
  window.cmdLoad.Click();
  EXPECT_TRUE(faults.dialogs.shown.empty());
}

// Twelve entries with the hard landing in entry 10 read as "improving occasional", like the trend
// "000000000010". The landings view shows first, with its button off and the heading "Landings" as
// its first row.
TEST_F(BriefingWindow, ALoadShowsTheLandings) {
  Load(Book(12, [](int i) { return i == 10 ? "* Too hard - may have damaged your landing gear" : ""; }));
  EXPECT_FALSE(window.cmdLanding.Enabled());
  EXPECT_TRUE(window.cmdFlights.Enabled());
  EXPECT_TRUE(window.cmdCircuits.Enabled());
  EXPECT_EQ(window.lstResults.Items(), (std::vector<std::string>{"Landings", "improving occasional problem - Landing too hard."}));
  EXPECT_EQ(window.txtImproving.Text(), "* Occasional problem - Landing too hard.\r\n");
  EXPECT_TRUE(window.Frame1.Visible());
  EXPECT_FALSE(window.lblTooFewEntries.Visible());
}

// Nine counting entries are too few for flights: only the heading shows and the label replaces
// Frame1 with no dialog, while all ten landings suffice.
TEST_F(BriefingWindow, FlightsNeedTenEntriesThatCount) {
  // Entry 0 flew no take-off: 10 entries, of which 9 count, and the trailing block.
  Load(Book(10, [](int i) {
    return std::string(i == 0 ? "Flight Score:0.00 (Flight did not include take off...)\r\n" : "") +
           "* Harsh braking - taxi gently and brake smoothly";
  }));
  window.cmdFlights.Click();
  EXPECT_EQ(window.lstResults.Items(), (std::vector<std::string>{"Flights"}));
  EXPECT_EQ(window.txtNoImprovement.Text(), "");
  EXPECT_FALSE(window.cmdFlights.Enabled());
  EXPECT_TRUE(window.cmdLanding.Enabled());
  // The window says why its boxes would stay empty, in their place, as the load would.
  EXPECT_FALSE(window.Frame1.Visible());
  EXPECT_TRUE(window.lblTooFewEntries.Visible());
  EXPECT_EQ(window.lblTooFewEntries.Caption(), "Not enough data available to analyze!");
  EXPECT_TRUE(faults.dialogs.shown.empty());

  window.cmdLanding.Click();  // ten landings are enough
  EXPECT_TRUE(window.Frame1.Visible());
  EXPECT_FALSE(window.lblTooFewEntries.Visible());
}

// Each circuit problem appears in all ten entries, so it reads "serious". The five named below
// need eleven entries and are left out of the rows.
TEST_F(BriefingWindow, CircuitsWithExactlyTenEntriesLeaveOutTheProblemsThatNeedEleven) {
  std::string everyCircuitText;
  for (const auto& problem : BriefingProblems())
    if (problem.category == BriefingCategory::Circuit) everyCircuitText += std::string("* ") + problem.text + "\r\n";
  Load(Book(10, [&](int) { return "Circuit Score: 50.00\r\n" + everyCircuitText; }));
  window.cmdCircuits.Click();
  const auto& rows = window.lstResults.Items();
  ASSERT_EQ(rows.size(), 1u + 20 - 1 - 5);
  for (const char* left : {"Poor Upwind altitude.", "Late on Final.", "CrossWind circuit leg too long.",
                           "DownWind circuit leg too long.", "Base circuit leg too long."}) {
    for (const auto& row : rows) EXPECT_EQ(row.find(left), std::string::npos) << row;
  }
  EXPECT_EQ(rows[1], "serious problem - Poor Upwind heading.");
  EXPECT_FALSE(window.lblTooFewEntries.Visible());  // most problems had entries enough
}

// A second load of nine entries fails with a dialog and turns the buttons off. It keeps the two
// rows of the first load: the heading and the landing.
TEST_F(BriefingWindow, AFailedLoadKeepsTheRowsAndTurnsTheButtonsOff) {
  Load(Book(12, [](int i) { return i == 11 ? "* Too hard - may have damaged your landing gear" : ""; }));
  folder.Write("Scenarios/Joe.htm", Book(9, [](int) { return ""; }));
  window.cmdLoad.Click();
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_EQ(faults.dialogs.shown[0].text, "Not enough data available to analyze!");
  EXPECT_EQ(faults.dialogs.shown[0].title, "Aviandra Briefing");
  EXPECT_EQ(faults.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
  for (auto* button : {&window.cmdLanding, &window.cmdFlights, &window.cmdCircuits}) EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(window.lstResults.ListCount(), 2);
}

// A log book that cannot be read is named in a box with the reason, in place of the box about
// too few entries; the window goes on as after a failed load, and the next load of the book,
// readable again, shows it.
TEST_F(BriefingWindow, ALogBookThatCannotBeReadIsNamedAndTheWindowCarriesOn) {
  namespace fs = std::filesystem;
  Load(Book(12, [](int i) { return i == 10 ? "* Too hard - may have damaged your landing gear" : ""; }));
  const std::string path = folder.Folder() + "Scenarios/Joe.htm";
  // Removing all permissions makes the book unreadable. This holds only for an ordinary user,
  // since the superuser reads regardless, hence the switch and the skip.
  fs::permissions(path, fs::perms::none);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  window.cmdLoad.Click();
  ASSERT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_EQ(faults.dialogs.shown[0].text, "Cannot read " + path + ": Permission denied\r\n\r\nThe log book was not loaded.");
  EXPECT_EQ(faults.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
  for (auto* button : {&window.cmdLanding, &window.cmdFlights, &window.cmdCircuits}) EXPECT_FALSE(button->Enabled());
  // After a failed read no briefing entries are kept.
  EXPECT_TRUE(log.BriefingEntries.empty());

  // Once readable again, the load succeeds without a second dialog and shows the landing row.
  fs::permissions(path, fs::perms::owner_read);
  window.cmdLoad.Click();
  EXPECT_EQ(faults.dialogs.shown.size(), 1u);
  EXPECT_EQ(window.txtImproving.Text(), "* Occasional problem - Landing too hard.\r\n");
  EXPECT_TRUE(window.cmdFlights.Enabled());
}

}  // namespace
}  // namespace vantorra::logbook
