/*
 * Checks that the pre-flight page's "Traditional Log Book" button opens the pilot's flight log
 * through the recorded log book windows. Each test connects the handlers only, builds a MainWindow
 * over the fixture's form, finds the button by its caption and emits its Click signal. One test
 * names a scenario, so the log opened is the .dat beside it. The other leaves the pilot file empty
 * and first stores a flight for the default pilot, then checks the opened file, the pilot's name
 * and that the log read back holds that one flight.
 */
#include "controls/view/shaded_button.h"

#include "app/view/main_window.h"
#include "app_fixture.h"
#include "evaluation/flight_log_line.h"
#include "evaluation/log_book_store.h"
#include "form/pilot_options.h"
#include "logbook/flight_log.h"
#include "support/recording_log_book_windows.h"

using namespace vantorra;

namespace {

class LogBookButton : public testsupport::AppTest {
 protected:
  // Clicks the pre-flight page's button with this caption.
  void Click(view::MainWindow& window, const char* caption) {
    controls::ShadedButton* button = nullptr;
    // Every shaded button is tried and the last one whose caption matches is kept, so with
    // duplicate captions the last one found is clicked.
    for (auto* candidate : window.findChildren<controls::ShadedButton*>()) {
      if (candidate->Properties().caption == caption) button = candidate;
    }
    // ASSERT_NE returns only from this helper; the caller's own checks on windows.opened then
    // report that nothing was opened.
    ASSERT_NE(button, nullptr) << caption;
    emit button->Click();
  }
};

TEST_F(LogBookButton, PreFlightPageButtonOpensThePilotsLogBook) {
  ConnectHandlersOnly();
  testsupport::RecordingLogBookWindows windows;
  // The tag holds the scenario path Joe.scn; the log the button opens is Joe.dat beside it,
  // written on the next line so that the log exists.
  f().lblCurrentPilotFile.SetTag(folder.Write("Scenarios/Joe.scn"));
  folder.Write("Scenarios/Joe.dat", "header\r\n");
  view::MainWindow window(f());
  Click(window, "Traditional Log Book");
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].file, folder.Path("Scenarios/Joe.dat"));
}

TEST_F(LogBookButton, WithoutAScenarioTheDefaultPilotsFlightIsListed) {
  ConnectHandlersOnly();
  testsupport::RecordingLogBookWindows windows;
  ASSERT_TRUE(f().lblCurrentPilotFile.Tag().empty());
  folder.MakeFolder("Scenarios");  // as the program folder is filled at the first start
  flight::FlightRecord record;
  record.Aircraft = "Cessna 172";
  record.FlightDuration = 600;
  SimSnapshot touchdown, now;
  // Writes both the pilot's .htm and .dat log books; the .dat line is a first field, a tab, then
  // the evaluation text built from the record, so the log holds exactly one flight.
  StoreLogBooks({form::GetPilotFile(".htm"), form::GetPilotFile(".dat")}, "<p>entry</p>",
                "1212260905\t" + DispFlightEvaluation({record, touchdown, now, 80, 90, 0, "FSX", "KGRB", "KGRB"}),
                FlightLogHeader());

  view::MainWindow window(f());
  Click(window, "Traditional Log Book");
  ASSERT_EQ(windows.opened.size(), 1u);
  EXPECT_EQ(windows.opened[0].file, folder.Path("Scenarios/Default Pilot.dat"));
  // The default pilot name is used both in the file name and in the window's pilot field.
  EXPECT_EQ(windows.opened[0].pilot, "Default Pilot") << "the log book's title names the pilot";
  logbook::FlightLog log;
  form::ListControl aircraft("cmdAC");
  std::string filter;
  // Reading the opened file back with an empty filter confirms that the stored line parses as a
  // flight.
  logbook::LoadFlightLog(log, windows.opened[0].file, aircraft, filter, "");
  EXPECT_EQ(log.FlightCount(), 1);
  EXPECT_TRUE(folder.Exists("Scenarios/Default Pilot.htm"));
}

}  // namespace
