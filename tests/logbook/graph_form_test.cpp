// The career analyzer window without widgets: its load, the window of flights on the scroll bar,
// the aircraft choice and the message on too few landings.
#include "logbook/graph_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "form/main_globals.h"
#include "support/fault_capture.h"
#include "support/flight_log_lines.h"
#include "support/ordinary_user.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::logbook {
namespace {

using testsupport::FlightLogFile;
using testsupport::FlightLogLine;
using testsupport::LoggedFlight;

// The exact text of the too-few-landings box.
constexpr const char* kTooFew =
    "You need at least 2 landings in your log book for the aircraft(s) in question in order to graph this "
    "information.";

class GraphWindow : public ::testing::Test {
 protected:
  void Open(const std::vector<FlightLogLine>& lines) {
    // The window reads the file named by the global DialogFileName, so it is set before Load.
    DialogFileName = folder.Write("Joe.dat", FlightLogFile(lines));
    window.Load();
  }
  // DialogFileName and the other program state are global, so they are reset on both sides of each
  // test.
  void SetUp() override { testsupport::ResetProgramState(); }
  void TearDown() override { testsupport::ResetProgramState(); }
  static std::vector<FlightLogLine> Flights(int count, const std::string& aircraft = "Cessna 172 Skyhawk") {
    std::vector<FlightLogLine> lines;
    // Column 93 holds the flight's number, so the plotted landing scores read 1 up to the count
    // and show which flights are in the window.
    for (int i = 1; i <= count; ++i) lines.push_back(LoggedFlight(i, aircraft).Set(93, std::to_string(i)));
    return lines;
  }
  // The number of boxes shown so far, as captured by faults.
  int Messages() const { return static_cast<int>(faults.dialogs.shown.size()); }

  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-graph"};
  FlightLog log;
  // The window keeps the log it is given; log is declared first, so it is built before the window.
  GraphForm window{log};
};

struct RangeCase {
  int flights;
  Long maximum, pageStep;
  bool enabled;
};

class GraphRange : public GraphWindow, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GraphRange, OpensOnTheLastFlights) {
  const RangeCase& c = GetParam();
  Open(Flights(c.flights));
  // The scroll bar opens at its maximum, the first of the last twenty flights. With 25 flights
  // this is 6, so flights 6 to 25 show; below 20 flights the maximum is 1 and all flights show.
  EXPECT_EQ(window.scrRange.Max(), c.maximum);
  EXPECT_EQ(window.scrRange.Value(), c.maximum);
  EXPECT_EQ(window.WindowStart, c.maximum);
  EXPECT_EQ(window.scrRange.LargeChange(), c.pageStep);
  EXPECT_EQ(window.scrRange.SmallChange(), 1);
  // Scrolling is off with one or two flights and on from twenty.
  EXPECT_EQ(window.scrRange.Enabled(), c.enabled);
  EXPECT_EQ(window.WindowSize, c.flights < 20 ? c.flights : 20);
  EXPECT_TRUE(window.RangeReady);
}

// Every kept flight counts, and a flight log with only its header keeps one.
INSTANTIATE_TEST_SUITE_P(Cases, GraphRange,
                         ::testing::Values(RangeCase{1, 1, 2, false}, RangeCase{2, 1, 2, false},
                                           RangeCase{20, 1, 2, true}, RangeCase{25, 6, 2, true},
                                           RangeCase{60, 41, 1, true}, RangeCase{119, 100, 2, true},
                                           RangeCase{159, 140, 4, true}));

TEST_F(GraphWindow, LoadShowsTheLandingScoresOfTheLastFlights) {
  Open(Flights(25));
  // There are 73 parameters and Landing Score is chosen; lblTop shows the highest value, 25, and
  // the twenty value labels show flights 6 to 25.
  EXPECT_EQ(window.cmbParameter.ListCount(), 73);
  EXPECT_EQ(window.cmbParameter.List(0), "Autopilot used");
  EXPECT_EQ(window.cmbParameter.Text(), "Landing Score");
  EXPECT_EQ(window.lblTitle.Caption(), "Landing Score");
  EXPECT_EQ(window.cmdAC.Text(), "- ALL -");
  EXPECT_EQ(window.lblTop.Caption(), "25");
  EXPECT_EQ(window.lblValue(1).Caption(), "6");
  EXPECT_EQ(window.lblValue(20).Caption(), "25");
  EXPECT_EQ(log.FlightValues.size(), 25u);
  EXPECT_EQ(window.Strokes().size(), 20u);
  EXPECT_EQ(Messages(), 0);
}

TEST_F(GraphWindow, ScrollingMovesTheWindowAndKeepsTheScale) {
  Open(Flights(25));
  // Scrolling to 1 shows flights 1 to 20, while the top of the scale stays 25, the highest over
  // all kept flights.
  window.scrRange.SetValue(1);
  EXPECT_EQ(window.WindowStart, 1);
  EXPECT_EQ(window.lblValue(1).Caption(), "1");
  EXPECT_EQ(window.lblTop.Caption(), "25");
  EXPECT_EQ(window.cmbParameter.Text(), "Landing Score");
}

TEST_F(GraphWindow, AnotherParameterKeepsTheWindowOfFlights) {
  Open(Flights(25));
  window.scrRange.SetValue(3);
  window.cmbParameter.SetText("Landing bank angle (degrees)");
  // A new parameter keeps the window start at 3 rather than going back to the last flights.
  EXPECT_EQ(window.WindowStart, 3);
  EXPECT_TRUE(window.lblLeft.Visible());
  EXPECT_TRUE(window.lblRight.Visible());
  EXPECT_EQ(window.lblTop.Caption(), "1");  // every bank angle 0
}

TEST_F(GraphWindow, AnAircraftChoiceReturnsToItsLastFlights) {
  auto lines = Flights(25);
  for (int i = 0; i < 3; ++i) lines.push_back(LoggedFlight(30 + i, "Boeing 737-800").Set(93, "90"));
  Open(lines);
  window.scrRange.SetValue(2);
  // Choosing an aircraft reloads only its three flights: the window returns to 1, scrolling is
  // off, and the fourth value label is hidden.
  window.cmdAC.SetText("Boeing 737-800");
  EXPECT_EQ(log.FlightCount(), 3);
  EXPECT_EQ(window.WindowStart, 1);
  EXPECT_FALSE(window.scrRange.Enabled());
  EXPECT_EQ(window.cmbParameter.Text(), "Landing Score");
  EXPECT_EQ(window.lblValue(3).Caption(), "90");
  EXPECT_FALSE(window.lblValue(4).Visible());
}

TEST_F(GraphWindow, TooFewLandingsAreToldOncePerAircraftChoice) {
  auto lines = Flights(3);
  lines.push_back(LoggedFlight(9, "Piper Cub"));
  Open(lines);
  EXPECT_EQ(Messages(), 0);
  // Piper Cub has one flight, under the two needed, so the box appears when it is chosen.
  window.cmdAC.SetText("Piper Cub");
  ASSERT_EQ(Messages(), 1);
  EXPECT_EQ(faults.dialogs.shown[0].text, kTooFew);
  EXPECT_EQ(faults.dialogs.shown[0].icon, platform::MsgIcon::Information);
  EXPECT_TRUE(window.Strokes().empty());
  window.Activate();  // the box closed: the window is active again
  // Another parameter after the box was shown does not repeat it; choosing the aircraft again
  // does.
  window.cmbParameter.SetText("Stalled");
  EXPECT_EQ(Messages(), 1);
  window.cmdAC.SetText("- ALL -");
  window.cmdAC.SetText("Piper Cub");
  EXPECT_EQ(Messages(), 2);
}

TEST_F(GraphWindow, NoFlightLogSaysTooFewLandings) {
  // With no file, the window tells of too few landings and leaves scrolling off.
  DialogFileName = folder.Path("nobody.dat");
  window.Load();
  ASSERT_EQ(Messages(), 1);
  EXPECT_EQ(faults.dialogs.shown[0].text, kTooFew);
  EXPECT_FALSE(window.scrRange.Enabled());
}

// A flight log that cannot be read is named in a box, not taken for a log of too few landings:
// the window is not to be shown. One that cannot be read at another aircraft choice leaves the
// graph of the flights it showed.
TEST_F(GraphWindow, AFlightLogThatCannotBeReadIsNamedInABoxNotAsTooFewLandings) {
  namespace fs = std::filesystem;
  Open(Flights(2));
  const std::vector<GraphPoint> drawn = window.Strokes();
  ASSERT_FALSE(drawn.empty());
  const std::string cannotRead = "Cannot read " + DialogFileName + ": Permission denied\r\n\r\n";
  // Only write permission is left, so the file cannot be read once the test acts as an ordinary
  // user; a superuser would still read it, hence the skip.
  fs::permissions(DialogFileName, fs::perms::owner_write);
  testsupport::OrdinaryUser user(folder.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";

  // Choosing the aircraft again fails to read the file. The box names the file and the error, and
  // the log and the drawn strokes stay as before.
  window.cmdAC.SetText("Cessna 172 Skyhawk");
  ASSERT_EQ(Messages(), 1);
  EXPECT_EQ(faults.dialogs.shown[0].text, cannotRead + "The flights of that choice were not shown.");
  EXPECT_EQ(log.FlightCount(), 2);
  ASSERT_EQ(window.Strokes().size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(window.Strokes()[i].y, drawn[i].y) << i;

  GraphForm opened(log);
  // A fresh window's Load returns false and its box uses an exclamation icon, so that window is
  // not shown.
  EXPECT_FALSE(opened.Load());
  ASSERT_EQ(Messages(), 2);
  EXPECT_EQ(faults.dialogs.shown[1].text, cannotRead + "The career analyzer was not shown.");
  EXPECT_EQ(faults.dialogs.shown[1].icon, platform::MsgIcon::Exclamation);
}

TEST_F(GraphWindow, LocalizerNeedleCountsOnlyWithALocalizerRating) {
  auto lines = Flights(2);
  // The first flight has rating 0, so its needle of 1.5 counts as 0; the second flight keeps 2.5.
  lines[0].Set(9, "1.5").Set(18, "0");
  lines[1].Set(9, "2.5").Set(18, "40");
  Open(lines);
  window.cmbParameter.SetText("Landing NAV1 localizer needle deflection (degrees)");
  EXPECT_EQ(log.FlightValues, (std::vector<double>{0, 2.5}));
}

TEST_F(GraphWindow, ShowValuesHidesAndShowsTheValueLabels) {
  Open(Flights(5));
  // Unchecking hides all twenty labels; checking again shows only labels that have a flight, 1 to
  // 5 here.
  window.chkShowValues.SetChecked(false);
  for (int i = 1; i <= 20; ++i) EXPECT_FALSE(window.lblValue(i).Visible());
  window.chkShowValues.SetChecked(true);
  EXPECT_TRUE(window.lblValue(5).Visible());
  EXPECT_FALSE(window.lblValue(6).Visible());
}

}  // namespace
}  // namespace vantorra::logbook
