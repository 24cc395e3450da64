/*
 * Tests the end of a flight: EndFlight closes a flight whether or not it is evaluated, and
 * GenerateCrashReport closes one that crashed. Each test runs against a temporary scenario folder,
 * the installed main form, scripted dialogs, a fresh FlightState and recording poll parts. SetUp
 * must run before any Context() call because it installs the form and dialogs the flight's end
 * reaches through globals; TearDown uninstalls them and resets program state. Results are read
 * back from the state, the seam log of requests, the form's labels and text, and the pilot's
 * tab-separated .dat log and .htm book written beside the scenario file.
 */
#include "evaluation/flight_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "core/globals.h"
#include "core/sim_clock.h"
#include "core/text.h"
#include "form/main_form.h"
#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/poll_parts.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

using flight::FlightRecord;

// Fixture holding one scenario "Pilot" inside a temporary folder, a pilot named Joe on day 100 at
// 10 Zulu in a Cessna 172, and flight number 1.
class FlightEndSteps : public ::testing::Test {
 protected:
  // The pilot file's tag points at Scenarios/Pilot.SCN, so the log and the book land beside it as
  // Pilot.dat and Pilot.htm, which the tests read back. The block timer starting at day 100,
  // 9:00:00, set against the snapshot's 10 Zulu, is what gives the 3600 s block time checked in
  // the evaluated-flight test.
  void SetUp() override {
    testsupport::ResetProgramState();
    form::InstallForm(&form);
    form.lblCurrentPilotFile.SetTag(folder.Path("Scenarios/Pilot.SCN"));
    folder.MakeFolder("Scenarios");
    form.txtPilotName.SetText("Joe");
    form.optAviandraData.SetValue(true);
    now.DayOfYear = 100;
    now.ZuluHour = 10;
    now.AircraftTitle = "Cessna 172";
    state->timers.BlockTimerStart = {100, 9, 0, 0};
    state->scores.FlightNumber = 1;
    parts.figures.IASStallLanding = 50;
    parts.figures.MaxGearExtension = 120;
    // The clear-flight-plan button only records "ClearFlightPlan" in the seam log, so Asked()
    // shows where in the sequence the flight's end clears the plan.
    form.cmdClearFlightPlan.OnClick.Connect([this] { parts.seams.log.Add("call", "ClearFlightPlan"); });
    // Scripted dialogs collect every message box in dialogs.shown, so the tests can count and read
    // them without a window appearing.
    platform::InstallDialogs(&dialogs);
  }
  void TearDown() override {
    // Uninstalled before the form, mirroring SetUp in reverse so no later test sees this fixture's
    // dialogs or form.
    platform::InstallDialogs(nullptr);
    form::InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  // The flight's end of a poll on `now` and `prior`.
  FlightEndContext Context() {
    // The PollContext is kept in a member because the returned FlightEndContext holds a reference
    // to it. Each call replaces it and destroys the previous one, so only the most recent context
    // may be used.
    poll = std::make_unique<PollContext>(parts.Context(now, prior, *state));
    // The fixed local clock is what the log's date column is built from: two-digit fields of its
    // stored time, without the seconds.
    return {*poll, plan, "FSX", "", clock};
  }
  FlightRecord& Record() { return CurrentRecord(*state); }
  // A file ending in CRLF splits into one extra empty element, so a header plus one flight gives
  // three lines.
  std::vector<std::string> LogLines() { return Split(folder.Read("Scenarios/Pilot.dat"), "\r\n"); }

  testsupport::TempFolder folder;
  form::MainForm form;
  std::unique_ptr<flight::FlightState> state = std::make_unique<flight::FlightState>();
  SimSnapshot now, prior;
  PlanView plan;
  testsupport::PollParts parts;
  std::unique_ptr<PollContext> poll;
  testsupport::ScriptedDialogs dialogs;
  platform::FixedLocalClock clock{{2026, 12, 12, 9, 5, 0}};
};

// A 30-second flight is dropped: no log or book is written and its block time stays 0. The flight
// number still advances, the report and failure list are cleared and the mode goes back to
// taxiing. The following tests use 31 s and are logged, so 30 s is on the short side of the limit.
TEST_F(FlightEndSteps, AShortFlightIsNotEvaluatedButTheNextOneStarts) {
  Record().FlightDuration = 30;
  state->reports.FlightReport = "old";
  state->session.FailureEventList = "failure";
  auto c = Context();
  EndFlight(c);
  EXPECT_EQ(state->scores.FlightNumber, 2);
  // The requests come in this order: location check, the new-flight sound, then the click on
  // clear-flight-plan.
  EXPECT_EQ(parts.Asked(), (std::vector<std::string>{"CheckLocation\t0.000000\t0.000000\tTrue",
                                                      "PlayAlways\tStartingANewFlight.wav", "ClearFlightPlan"}));
  EXPECT_EQ(state->reports.FlightReport, "");
  EXPECT_EQ(state->session.FailureEventList, "");
  EXPECT_EQ(state->mode.FlightMode.Taxiing, True);
  EXPECT_FALSE(folder.Exists("Scenarios/Pilot.dat"));
  EXPECT_EQ(state->records.Flight(1).BlockTime, 0);
}

// CompleteFlight with a 31 s duration is evaluated. The flight number 1 record keeps its block
// time while the live scores are cleared for flight 2, and score labels 0 and 2 plus the route
// button for flight 0 become visible.
TEST_F(FlightEndSteps, AnEvaluatedFlightIsLoggedAndLinked) {
  Record().FlightDuration = 31;
  Record().CompleteFlight = True;
  state->scores.LandingScore = 80;
  // The log book's tag carries the landing part of the report; its [SCORE] markup comes back in
  // the .htm file as bold text.
  form.txtLogBook.SetTag("[SCORE]Landing Score:80[/SCORE]");
  auto c = Context();
  EndFlight(c);
  EXPECT_EQ(state->records.Flight(1).BlockTime, 3600);
  EXPECT_EQ(state->scores.FlightScore, 0) << "the next flight starts with its scores cleared";
  EXPECT_TRUE(form.ScoreLabel(0).Visible());
  EXPECT_FALSE(form.ScoreLabel(1).Visible());
  EXPECT_TRUE(form.ScoreLabel(2).Visible());
  EXPECT_TRUE(form.cmdViewFlightRoute(0).Visible());
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 3u) << "header, the flight, and the end of its line";
  // Each logged line has 109 tab-separated columns. Column 0 is the date, 93 the landing score and
  // 94 the flight score.
  const auto columns = Split(lines[1], "\t");
  ASSERT_EQ(columns.size(), 109u);
  EXPECT_EQ(columns[0], "1212260905");
  EXPECT_EQ(columns[93], "80");
  EXPECT_EQ(columns[94], "100.03");
  const std::string book = folder.Read("Scenarios/Pilot.htm");
  EXPECT_NE(book.find("<b>Landing Score:80</b><br>\r\n<br>\r\n<br>\r\n<b>Flight Score:100.03</b>"), std::string::npos)
      << book;
}

// A crash goes through GenerateCrashReport rather than EndFlight. The flight timer started at
// 9:59:00 against a 10 Zulu snapshot, giving the 60 s duration checked below. The vertical speed
// in the book comes from the prior snapshot.
TEST_F(FlightEndSteps, ACrashIsReportedLoggedAtZeroAndNotLinked) {
  state->scores.LandingScore = 75;
  state->scores.CircuitScore = 60;
  Record().Crashed = True;
  Record().CompleteFlight = True;
  state->timers.FlightTimerStart = {100, 9, 59, 0};
  form.txtLogBook.SetTag("earlier flights");
  prior.VerticalSpeed = -2000;
  prior.EngineCount = 1;
  // The comma is only in effect for the call, so the report text shows "0,00" while the log
  // columns keep plain "0". It is restored before the assertions because DecimalSeparator is a
  // global that other tests read.
  DecimalSeparator = ",";
  auto c = Context();
  GenerateCrashReport(c);
  DecimalSeparator = ".";
  EXPECT_EQ(state->records.Flight(1).FlightDuration, 60);
  // The crash first sets a landing mode; the flight's end then switches to taxiing for the next
  // flight.
  EXPECT_EQ(state->mode.FlightMode.Taxiing, True) << "the flight's end switches to taxiing after the crash's landing mode";
  EXPECT_EQ(state->touchdown.TouchdownSnapshots[0].AircraftTitle, "Cessna 172");
  EXPECT_EQ(state->sampling.ILS.GlideslopeDeviationSum, flight::kNoSamplesYet);
  EXPECT_TRUE(form.txtLogBook.Text().starts_with("AUTO-Disconnection due to:\r\nCrash\r\n\r\nJoe piloting Cessna 172 ended"));
  // The crash report replaces the tag's earlier text instead of appending to it.
  EXPECT_EQ(form.txtLogBook.Tag().find("earlier flights"), std::string::npos);
  EXPECT_NE(form.txtLogBook.Text().find("Flight Score:0,00"), std::string::npos);
  for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(form.ScoreLabel(kind).Visible()) << kind;
  const auto columns = Split(LogLines()[1], "\t");
  EXPECT_EQ(columns[1], "1");
  // Landing, flight and circuit scores are logged as 0 even though 75 and 60 were set, and no
  // score label is shown.
  EXPECT_EQ(columns[93], "0");
  EXPECT_EQ(columns[94], "0");
  EXPECT_EQ(columns[95], "0");
  const std::string book = folder.Read("Scenarios/Pilot.htm");
  EXPECT_NE(book.find("<b>AIRCRAFT CRASHED</b>"), std::string::npos);
  EXPECT_NE(book.find("<li> Vertical Speed: -2000 fpm<br>"), std::string::npos);
}

// Flight 200 fills the table. It is still logged and the number advances to 201, with one
// kFlightTableFull dialog.
TEST_F(FlightEndSteps, TheTwoHundredthFlightEndsTheSession) {
  state->scores.FlightNumber = 200;
  Record().FlightDuration = 31;
  auto c = Context();
  EndFlight(c);
  EXPECT_EQ(state->scores.FlightNumber, 201);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown.back().text, kFlightTableFull);
  EXPECT_EQ(LogLines().size(), 3u);
  // Whatever the rest of the poll does reaches the spare and is never logged.
  flight::Raise(CurrentRecord(*state).Stalled);
  CurrentRecord(*state).Crashed = True;
  parts.seams.log.Clear();
  EndFlight(c);
  EXPECT_EQ(state->scores.FlightNumber, 201);
  EXPECT_TRUE(parts.Asked().empty());
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(LogLines().size(), 3u);
}

// An empty pilot file tag falls back to "Default Pilot" files under the program folder's Scenarios
// directory.
TEST_F(FlightEndSteps, WithoutAScenarioTheDefaultPilotKeepsTheFlight) {
  ProgramFolder = folder.Folder();
  form.lblCurrentPilotFile.SetTag("");
  Record().FlightDuration = 100;
  Record().CompleteFlight = True;
  form.txtLogBook.SetTag("[SCORE]Landing Score:80[/SCORE]");
  auto c = Context();
  EndFlight(c);
  const auto lines = Split(folder.Read("Scenarios/Default Pilot.dat"), "\r\n");
  ASSERT_EQ(lines.size(), 3u) << "header, the flight, and the end of its line";
  EXPECT_EQ(lines[1].substr(0, 11), "1212260905\t");
  EXPECT_NE(folder.Read("Scenarios/Default Pilot.htm").find("<b>Landing Score:80</b>"), std::string::npos);
  EXPECT_EQ(state->scores.FlightNumber, 2);
}

// The default pilot's two books read-only, run as an ordinary user: the flight's end goes on as
// for a logged flight (its map offered, the next flight started), with one box for each book,
// which stays as it was; what each would have gained is kept beside it, to be added by hand.
TEST_F(FlightEndSteps, BooksThatCannotTakeTheFlightStayWholeAndTheFlightIsKeptBesideThem) {
  namespace fs = std::filesystem;
  // Books of the default pilot that already exist: a header plus one line in the log, and closing
  // tags in the book.
  ProgramFolder = folder.Folder();
  form.lblCurrentPilotFile.SetTag("");
  const std::string oldBook = "<body>OLD</body></html>", oldLog = "H\r\nOLD\r\n";
  const std::string html = folder.Write("Scenarios/Default Pilot.htm", oldBook);
  const std::string log = folder.Write("Scenarios/Default Pilot.dat", oldLog);
  // Owner-read only. Only a process that cannot override permissions will fail to write, which is
  // why EndFlight runs as an ordinary user.
  for (const std::string& book : {html, log}) fs::permissions(book, fs::perms::owner_read);
  Record().FlightDuration = 100;
  Record().CompleteFlight = True;
  form.txtLogBook.SetTag("[SCORE]Landing Score:80[/SCORE]");
  auto c = Context();
  {
    // The ordinary-user switch lasts only for this block. If it cannot be made active, the test is
    // skipped, since the write would then succeed.
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    EndFlight(c);
  }
  const std::string keptHtml = folder.Path("Scenarios/Default Pilot (not logged).htm");
  const std::string keptLog = folder.Path("Scenarios/Default Pilot (not logged).dat");
  ASSERT_EQ(dialogs.shown.size(), 2u);
  // One dialog per book, each naming the failing file, the system's error text and the "(not
  // logged)" file that holds the entry.
  EXPECT_EQ(dialogs.shown[0].text, "Cannot write " + html +
                                       ": Permission denied\r\n\r\nThis flight was not added to the log book. Its entry "
                                       "is kept in\r\n\r\n" + keptHtml +
                                       "\r\n\r\nto be added by hand before the log book's closing </body></html>.");
  EXPECT_EQ(dialogs.shown[1].text, "Cannot write " + log +
                                       ": Permission denied\r\n\r\nThis flight was not added to the flight log. Its "
                                       "entry is kept in\r\n\r\n" + keptLog +
                                       "\r\n\r\nto be added by hand at the end of the flight log.");
  EXPECT_EQ(state->scores.FlightNumber, 2);
  const auto asked = parts.Asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "PlayAlways\tStartingANewFlight.wav"), asked.end());
  EXPECT_TRUE(form.cmdViewFlightRoute(0).Visible());

  for (const std::string& book : {html, log}) {
    // The books' permission bits are exactly as set. Write permission is then given back to the
    // owner.
    EXPECT_EQ(fs::status(book).permissions() & fs::perms::all, fs::perms::owner_read) << book;
    fs::permissions(book, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(folder.Read("Scenarios/Default Pilot.htm"), oldBook);
  EXPECT_EQ(folder.Read("Scenarios/Default Pilot.dat"), oldLog);
  // Pasted into its book, each kept text makes the book as the flight's end would have.
  const std::string entry = folder.Read("Scenarios/Default Pilot (not logged).htm");
  EXPECT_NE(entry.find("<b>Landing Score:80</b>"), std::string::npos) << entry;
  // The kept book entry starts with the same separator the book puts before each flight, so
  // pasting it before the closing tags reproduces a logged book.
  EXPECT_TRUE(entry.starts_with("<br><br><hr><br>\r\n\r\n")) << entry;
  const auto lines = Split(folder.Read("Scenarios/Default Pilot (not logged).dat"), "\r\n");
  // The kept log holds no header: only the flight's 109-column line and the empty element after
  // its trailing CRLF.
  ASSERT_EQ(lines.size(), 2u) << "the flight's line and its end";
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[0].substr(0, 11), "1212260905\t");
  EXPECT_EQ(Split(lines[0], "\t").size(), 109u);
}

// With no scenario and an empty pilot name, the crash report names the pilot "Default Pilot".
TEST_F(FlightEndSteps, WithoutAScenarioTheCrashIsTheDefaultPilots) {
  ProgramFolder = folder.Folder();
  form.lblCurrentPilotFile.SetTag("");
  form.txtPilotName.SetText("");
  Record().Crashed = True;
  auto c = Context();
  GenerateCrashReport(c);
  EXPECT_NE(form.txtLogBook.Text().find("\r\nDefault Pilot piloting Cessna 172 ended"), std::string::npos)
      << form.txtLogBook.Text();
}

}  // namespace
}  // namespace vantorra
