/*
 * Closes each flight and opens the next. EndFlight sets taxiing unless the landing was a
 * touch-and-go. It evaluates the current record when that flight crashed or lasted over 30
 * seconds, then advances the flight number and calls StartFlight; passing the last table slot ends
 * the session. The evaluation writes its entry twice on the log book page: plain text in Text and
 * markup in Tag. The Tag is later turned into HTML for the log books. GenerateCrashReport starts
 * the page with the crash entry and then runs the same end.
 */
#include "evaluation/flight_end.h"

#include "core/display_messages.h"
#include "core/checked.h"
#include "core/format.h"
#include "core/globals.h"
#include "core/sim_clock.h"
#include "simlink/snapshot_clock.h"
#include "core/trap.h"
#include "evaluation/crash_report.h"
#include "evaluation/flight_evaluation.h"
#include "evaluation/flight_log_line.h"
#include "evaluation/log_book_store.h"
#include "evaluation/report_markup.h"
#include "evaluation/score_links.h"
#include "form/main_form.h"
#include "form/pilot_options.h"
#include "platform/dialogs.h"

namespace vantorra {
namespace {

using form::frmMain;

constexpr const char* kCrLf = "\r\n";

// Ends the session as the user's Disconnect does, and tells the user why.
void EndSession(const std::string& reason) {
  auto& f = frmMain();
  // Any caption but "Connect" means a session is open, and clicking the button closes it as the
  // user would.
  if (f.cmdConnect.Caption() != "Connect") f.cmdConnect.Click();
  platform::CurrentDialogs().MessageBox(reason, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

void AppendToLogBookPage(const std::string& markup) {
  auto& page = frmMain().txtLogBook;
  // Text and Tag grow in step: the page shows the plain entry, and the Tag keeps the markup that
  // StoreFlightInLogBooks converts.
  page.SetText(page.Text() + kCrLf + RemoveMarkup(markup));
  page.SetTag(page.Tag() + kCrLf + markup);
}

FlightEndInputs CheckInputs(const FlightEndContext& c) {
  FlightEndInputs in;
  in.hasFlaps = IsTrue(c.poll.now.HasFlaps);
  in.retractableGear = c.poll.options.retractableGear;
  in.floatPlane = c.poll.options.floatPlane;
  in.weightClass = c.poll.now.ZeroFuelWeightHigh;
  in.iasStallLanding = c.poll.figures.IASStallLanding;
  in.waypoints = c.plan.waypoints;
  in.heavyAircraft = c.poll.Heavy();
  return in;
}

void ShowScoreLinks(const FlightEndContext& c, const flight::Scores& scores) {
  ScoreLinkInputs in;
  in.landingScore = scores.LandingScore;
  in.flightScore = scores.FlightScore;
  in.circuitScore = scores.CircuitScore;
  in.simulatorName = c.simulatorName;
  in.aircraftTitle = c.poll.now.AircraftTitle;
  in.visibility = c.poll.flight.touchdown.TouchdownSnapshots[0].Visibility.ToDouble();
  in.publishedAircraftData = frmMain().optAviandraData.Value();
  in.userKey = c.userKey;
  in.aircraftDataPath = frmMain().lblCurrentFSAircraft.Caption();
  const auto queries = GenerateScoreLinks(in, c.poll.random);
  bool any = false;
  // There is one label per score kind. A label is shown, with its query in its Tag, only when that
  // query is non-empty, and the message appears only if at least one label is shown.
  for (int kind = 0; kind < 3; ++kind) {
    auto& label = frmMain().ScoreLabel(kind);
    label.SetVisible(!queries[static_cast<size_t>(kind)].empty());
    label.SetTag(queries[static_cast<size_t>(kind)]);
    any = any || label.Visible();
  }
  if (any) DisplayOnlyThisTextFSMessage(kScoreLinksMessage, 10);
  frmMain().cmdViewFlightRoute(0).SetVisible(true);
}

void StoreFlightInLogBooks(const FlightEndContext& c, const std::string& logLine) {
  MarkupValues values;
  values.versionCaption = frmMain().lblVersion.Caption();
  values.simulatorName = c.simulatorName;
  values.visibility = c.poll.flight.touchdown.TouchdownSnapshots[0].Visibility.ToDouble();
  values.windSpeed = c.poll.flight.touchdown.TouchdownSnapshots[0].WindSpeed;
  values.picturePath = frmMain().lblPilotImage.Caption();
  const std::string html = ApplyMarkup(frmMain().txtLogBook.Tag(), values);
  const platform::LocalTime t = c.clock.Now();
  // The day, month, year, hour and minute of the local clock head the tab-separated log line.
  const std::string date = FormatDateTime({t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second}, "ddmmyyhhnn");
  StoreLogBooks({form::GetPilotFile(".htm"), form::GetPilotFile(".dat"), ProgramFolder}, html, date + "\t" + logLine,
                FlightLogHeader());
}

// Steps 3 to 16 of a flight's end: the evaluated flight.
void EvaluateAndLog(FlightEndContext& c, flight::FlightRecord& r) {
  flight::Scores& scores = c.poll.flight.scores;
  SimClockStamp& blockTimer = c.poll.flight.timers.BlockTimerStart;
  // Block time is read and the timer restarted at the same poll stamp, so the next flight's block
  // time starts where this one ended.
  r.BlockTime = GetBlockTime(blockTimer, ClockStamp(c.poll.now));
  StartBlockTimer(blockTimer, ClockStamp(c.poll.now));

  // The flight score so far is the starting score that the checks add to.
  const FlightEvaluation evaluation = EvaluateFlight(r, CheckInputs(c), scores.FlightScore, c.poll.sound);
  scores.FlightScore = evaluation.score;
  if (IsTrue(r.Crashed)) {
    // A crash ends the landing too: what a landing before it earned is not this flight's.
    scores.LandingScore = 0;
    scores.CircuitScore = 0;
  }
  c.poll.flight.reports.FlightGoodPoints = evaluation.goodPoints;
  c.poll.flight.reports.FlightProblems = evaluation.problems;
  c.poll.flight.reports.FlightReport = evaluation.entry;
  AppendToLogBookPage(evaluation.entry);

  // Built after the crash zeroing, so a crashed flight logs 0 for its landing and circuit scores.
  const std::string line = DispFlightEvaluation({r, c.poll.flight.touchdown.TouchdownSnapshots[0], c.poll.now, scores.LandingScore, scores.FlightScore,
                                                 scores.CircuitScore, c.simulatorName, c.plan.departureIdent,
                                                 c.plan.destinationIdent});
  ShowScoreLinks(c, scores);
  // Reads the page's Tag, which already holds this flight's entry from above.
  StoreFlightInLogBooks(c, line);
}

}  // namespace

void EndFlight(FlightEndContext& c) {
  Trap("EndFlight", [&] {
    if (!IsTrue(c.poll.flight.touchdown.TouchAndGo)) {
      flight::FlightModeFlags& mode = c.poll.flight.mode.FlightMode;
      if (!IsTrue(mode.Taxiing)) DisplayFSMessage("Taxiing...", 3);
      // Designated initialisation leaves every other mode flag cleared.
      mode = {.Taxiing = True};
    }
    flight::Scores& scores = c.poll.flight.scores;
    // Past the last flight of the table the current record is the spare: never evaluated.
    if (scores.FlightNumber > flight::kLastFlight) return;
    flight::FlightRecord& r = c.poll.flight.records.Flight(scores.FlightNumber);
    // A flight of 30 seconds or less that did not crash is not evaluated, yet it still advances
    // the flight number below.
    if (IsTrue(r.Crashed) || r.FlightDuration > 30) EvaluateAndLog(c, r);
    c.poll.instructor.CheckLocation(c.poll, true);
    scores.FlightNumber = CheckedAdd<Integer>(scores.FlightNumber, 1);
    StartFlight(c);
    // Checked after StartFlight, so the next flight is opened before the session is closed.
    if (scores.FlightNumber > flight::kLastFlight) EndSession(kFlightTableFull);
  });
}

void StartFlight(FlightEndContext& c) {
  Trap("StartFlight", [&] {
    c.poll.flight.touchdown.TouchedDown = False;
    c.poll.sound.PlayAlways("StartingANewFlight.wav");
    c.poll.flight.reports = flight::Reports{};
    c.poll.flight.session.FailureEventList.clear();
    frmMain().cmdClearFlightPlan.Click();
    // A crash before the next touchdown must not log this flight's scores again.
    c.poll.flight.scores.LandingScore = c.poll.flight.scores.CircuitScore = c.poll.flight.scores.FlightScore = 0;
  });
}

std::string GenerateCrashReport(FlightEndContext& c) {
  // The crash poll and the one before it take the touchdown pair's place, so the log book's
  // visibility and wind come from the crash.
  c.poll.flight.touchdown.TouchdownSnapshots[0] = c.poll.now;
  c.poll.flight.touchdown.TouchdownSnapshots[1] = c.poll.prev;
  CrashReportInputs in;
  in.pilotName = form::PilotName();
  in.retractableGear = c.poll.options.retractableGear;
  in.maxGearExtension = c.poll.figures.MaxGearExtension;
  in.departureIdent = c.plan.departureIdent;
  in.destinationIdent = c.plan.destinationIdent;
  in.now = c.clock.Now();
  in.longDate = c.clock.LongDate(in.now);
  const CrashEntry entry = BuildCrashEntry(c.poll.now, c.poll.prev, in);

  auto& page = frmMain().txtLogBook;
  // Text and Tag are replaced, not appended: the page starts over with the crash, and only the
  // shown Text carries the disconnection lines.
  page.SetText(std::string("AUTO-Disconnection due to:") + kCrLf + "Crash" + kCrLf + kCrLf + RemoveMarkup(entry.header));
  page.SetTag(entry.header);
  page.SetText(page.Text() + RemoveMarkup(entry.findings));
  page.SetTag(page.Tag() + entry.findings);

  // Landing becomes the only mode flag set, and the duration is stored before EndFlight reads the
  // record.
  c.poll.flight.mode.FlightMode = {.Landing = True};
  CurrentRecord(c.poll.flight).FlightDuration = c.poll.FlightTime();
  EndFlight(c);
  // Cleared after EndFlight so that the next flight's deviation sampling starts empty.
  c.poll.flight.sampling.ILS = flight::DeviationSampler{};
  c.poll.flight.sampling.Visual = flight::DeviationSampler{};
  // Always empty.
  return "";
}

}  // namespace vantorra
