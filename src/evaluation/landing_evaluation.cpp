/*
 * Evaluates the landing of the current flight and fills the landing and circuit reports.
 * LandingComputeAndSpeak settles the day, night and instrument time, then rates the approach and
 * stores the ratings before the touchdown checks and score rules add their lines through
 * LandingLines. Next it scores the circuit, clamps the scores and multiplies them by the failure
 * bonus. Only then does it compose the report, so the report shows the multiplied score. Finally
 * it either reacts to a crash seen in the current poll or speaks and shows the results.
 */
#include "evaluation/landing_evaluation.h"

#include <cmath>

#include "approach/flight_plan.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/trap.h"
#include "evaluation/approach_ratings.h"
#include "evaluation/circuit_score.h"
#include "evaluation/failure_summary.h"
#include "evaluation/report_heading.h"
#include "evaluation/report_markup.h"
#include "evaluation/score_rules.h"
#include "evaluation/touchdown_checks.h"
#include "form/main_form.h"
#include "form/pilot_options.h"

namespace vantorra {
namespace {

using form::frmMain;

constexpr const char* kCrLf = "\r\n";

struct TimeSplit {
  Long hours = 0, minutes = 0, seconds = 0;
};

// Splits seconds into hours, minutes and seconds, e.g. 3725 gives 1, 2 and 5, and 59 gives 0, 0
// and 59. A negative duration lands entirely in seconds.
TimeSplit SplitDuration(Long d) {
  TimeSplit t;
  if (d > 3599) {
    t.hours = d / 3600;
    t.minutes = (d - 3600 * t.hours) / 60;
  } else if (d > 59) {
    t.minutes = d / 60;
  }
  t.seconds = d - 3600 * t.hours - 60 * t.minutes;
  return t;
}

// A day share within 55 of the duration makes the whole flight day; otherwise night is the
// remainder, floored at zero. Then a night share within 55 makes it all night. For example, 3600
// with 3560 day gives all day, and 3600 with 1000 day gives 2600 night.
void SettleFlightTime(flight::FlightRecord& r, const std::string& planType) {
  const Currency d = CCur(r.FlightDuration);
  const double fifty5 = 55;
  if (std::abs((r.DayHours - d).ToDouble()) < fifty5) {
    r.DayHours = d;
    r.NightHours = Currency{};
  } else {
    r.NightHours = d - r.DayHours;
    if (r.NightHours < Currency{}) r.NightHours = Currency{};
  }
  if (std::abs((r.NightHours - d).ToDouble()) < fifty5) {
    r.NightHours = d;
    r.DayHours = Currency{};
  }
  // Only an IFR plan, in any letter case, makes all of the time instrument time; other plans leave
  // InstrumentHours unchanged.
  if (UCase(planType) == "IFR") r.InstrumentHours = d;
}

// The averages go into the poll's sampling, and the ratings go into the record, which is where the
// log's approach rating columns read them.
void StoreApproach(FlightEndContext& c, flight::FlightRecord& r, const ApproachAverages& a, const ApproachRatings& ratings) {
  c.poll.flight.sampling.ILS.GlideslopeDeviation = a.ilsGlideslope;
  c.poll.flight.sampling.ILS.LocalizerDeviation = a.ilsLocalizer;
  c.poll.flight.sampling.Visual.GlideslopeDeviation = a.visualGlideslope;
  c.poll.flight.sampling.Visual.LocalizerDeviation = a.visualAlignment;
  r.IlsGlideslopeRating = ratings.ilsGlideslope;
  r.IlsLocalizerRating = ratings.ilsLocalizer;
  r.VisualGlideslopeTrack = ratings.visualGlideslope;
  r.VisualRunwayAlignment = ratings.visualAlignment;
}

void WrapLists(flight::Reports& reports, double landingScore) {
  // A score of zero or less still gets the problem wrapper, even with an empty list. A clean list
  // earns the praise line only when the score is positive.
  if (!reports.LandingProblems.empty() || landingScore <= 0) {
    reports.LandingProblems = std::string("Landing included the following problems:[LIST]") + kCrLf +
                              reports.LandingProblems + "[/LIST]Definite room for improvement...";
  } else {
    reports.LandingProblems = "A splendid landing!";
  }
  if (!reports.LandingGoodPoints.empty()) {
    reports.LandingGoodPoints = std::string("Landing was successful in the following areas:[LIST]") + kCrLf +
                                reports.LandingGoodPoints + "[/LIST]   ";
  } else {
    // No good points at all replaces the list with a poor-landing verdict.
    reports.LandingGoodPoints = "A very poor landing.";
  }
}

std::string PlanLine(const PlanView& plan, const SimSnapshot& second) {
  std::string line = "Flight plan: " + MarkupText(Trim(plan.departureIdent));
  // Without a destination ident, the line names only the departure.
  if (!Trim(plan.destinationIdent).empty())
    line += " TO " + MarkupText(Trim(plan.destinationIdent)) + " " + MarkupText(Trim(plan.landingRunway.city)) + ":" +
            MarkupText(Trim(plan.landingRunway.airport));
  return line + "    NAV1: " + MarkupText(Trim(second.Vor1Ident)) + kCrLf;
}

std::string ComposeLandingReport(FlightEndContext& c, const FailureSummary& failures, const TimeSplit& t,
                                 const std::string& notes) {
  const flight::Reports& reports = c.poll.flight.reports;
  const platform::LocalTime when = c.clock.Now();
  std::string entry = ReportHeading(form::PilotName(), c.poll.now, c.clock.LongDate(when), when);
  entry += PlanLine(c.plan, c.poll.flight.touchdown.TouchdownSnapshots[0]);
  entry += "Failure(s): ";
  // When there are failures, their text starts on its own line after the label.
  entry += failures.text.empty() ? std::string("None at landing") + kCrLf : kCrLf + failures.text + kCrLf;
  entry += "Failure Event(s) (Zulu Time): ";
  const std::string& events = c.poll.flight.session.FailureEventList;
  entry += events.empty() ? std::string("None") + kCrLf : kCrLf + MarkupText(events) + kCrLf;
  // The bonus is written as a whole percent, and each time part is padded to two digits.
  entry += "Failure Bonus:" + CStr(static_cast<long long>(failures.bonus)) + "%" + "   Flight Duration:" +
           Format(t.hours, "00") + " Hours   " + Format(t.minutes, "00") + " Mins   " + Format(t.seconds, "00") +
           " Secs" + kCrLf;
  entry += kCrLf;
  // Written after the failure factor has been applied, so it shows the multiplied score.
  entry += "[SCORE]Landing Score:" + Format(c.poll.flight.scores.LandingScore, "##0.00") + "[/SCORE]" + kCrLf;
  entry += notes + kCrLf;
  entry += reports.LandingGoodPoints + kCrLf;
  entry += reports.LandingProblems;
  return entry;
}

bool CrashedAtEvaluation(const SimSnapshot& s) {
  // Counts as a crash if the simulator reports one, or if the aircraft is on the ground with more
  // than 30 degrees of bank or pitch below -8.
  return IsTrue(s.Crashed) || (s.OnGround > 0 && (std::abs(s.Bank) > 30 || s.Pitch < -8));
}

void ReactToCrash(FlightEndContext& c, flight::FlightRecord& r) {
  c.poll.flight.session.CrashDetected = True;
  c.poll.flight.session.CrashedSinceConnect = True;
  c.poll.sound.PlayAndPurge("LooksLikeYouveCrashedThePlane.WAV", 0, 0);
  r.Crashed = True;
  // The flags and the sound are set in every case, but disconnection and the crash report happen
  // only once monitoring has started.
  if (!IsTrue(c.poll.flight.session.MonitoringStarted)) return;
  frmMain().DisconnectFromFS();
  frmMain().txtLogBook.SetText(std::string("AUTO-Disconnection due to:") + kCrLf + "Crash");
  GenerateCrashReport(c);
}

void AnnounceResults(FlightEndContext& c, flight::FlightRecord& r, const LandingInputs& a, bool floatPlane) {
  const flight::Reports& reports = c.poll.flight.reports;
  r.LandingRating = c.poll.flight.scores.LandingScore;
  c.poll.sound.PlayAlways("IRateYourLandingAt.WAV");
  c.poll.sound.SpeakThisNumberAlways(c.poll.flight.scores.LandingScore);
  c.poll.sound.PlayAlways("Points.WAV");
  auto& page = frmMain().txtLogBook;
  // The page shows the text with markup removed, while the tag keeps the markup form.
  page.SetText(RemoveMarkup(reports.LandingReport));
  page.SetTag(reports.LandingReport);
  if (IsTrue(c.poll.flight.session.Circuits)) {
    page.SetText(page.Text() + kCrLf + RemoveMarkup(reports.CircuitReport));
    page.SetTag(page.Tag() + kCrLf + reports.CircuitReport);
  }
  // A float plane's approach was not rated, so its approach figures are not spoken.
  if (floatPlane) return;
  c.poll.sound.PlayAlways("ApproachWas.wav");
  // Speaks the ILS rating when ILS samples were taken, otherwise the visual one.
  c.poll.sound.SpeakThisNumberAlways(a.ILSGlideslopeSamples > 0 ? r.IlsGlideslopeRating : r.VisualGlideslopeTrack);
  c.poll.sound.PlayAlways("Percent.WAV");
  c.poll.sound.PlayAlways("ForTheGlideSlopeAnd.wav");
  c.poll.sound.SpeakThisNumberAlways(a.ILSLocalizerSamples > 0 ? r.IlsLocalizerRating : r.VisualRunwayAlignment);
  c.poll.sound.PlayAlways("Percent.WAV");
  c.poll.sound.PlayAlways("ForTheLocalizer.wav");
}

}  // namespace

void LandingComputeAndSpeak(FlightEndContext& c, const LandingInputs& approach) {
  Trap("LandingComputeAndSpeak", [&] {
    flight::FlightState& state = c.poll.flight;
    // Past the last flight of the table the current record is the spare: never evaluated.
    if (state.scores.FlightNumber > flight::kLastFlight) return;
    flight::FlightRecord& r = state.records.Flight(state.scores.FlightNumber);
    const bool floatPlane = c.poll.options.floatPlane;
    const SimSnapshot& second = state.touchdown.TouchdownSnapshots[0];
    const SimSnapshot& first = state.touchdown.TouchdownSnapshots[1];
    const TimeSplit time = SplitDuration(r.FlightDuration);
    // Clears the previous reports so lines from an earlier evaluation are not appended to.
    state.reports = flight::Reports{};
    approach::ForgetNextWayPoint(c.poll.flightPlan);
    SettleFlightTime(r, c.plan.planType);

    const ApproachAverages averages = AveragesOf(approach);
    // A float plane gets default-constructed ratings.
    const ApproachRatings ratings = floatPlane ? ApproachRatings{} : RatingsOf(averages);
    StoreApproach(c, r, averages, ratings);

    double& landingScore = state.scores.LandingScore;
    // LandingLines holds references, so every check appends directly to these reports and adjusts
    // this score.
    LandingLines lines{state.reports.LandingGoodPoints, state.reports.LandingProblems, landingScore, c.poll.sound};
    // A float plane has no glideslope or runway line to follow: its approach is not rated.
    if (!floatPlane) AddApproachLines(lines, approach, ratings, c.plan.landingRunway.isSet);

    const TouchdownInputs touchdown{first,
                                    second,
                                    c.poll.now,
                                    r,
                                    c.plan.landingRunway.isSet,
                                    c.plan.landingRunway.length,
                                    approach.ILSGlideslopeSamples,
                                    approach.NonILSGlideslopeSamples,
                                    c.poll.Heavy(),
                                    floatPlane,
                                    c.poll.options.retractableGear,
                                    c.poll.figures.IASStallLanding,
                                    c.poll.figures.MaxTouchdownSpeed,
                                    Nav1OnLandingLocaliser(c.plan.landingRunway, second)};
    // The monitor hands over the flags it set; the checks clear the shared ones.
    Boolean glideslopeHeld = approach.GlideslopeHeldToFlare;
    // These local copies are passed by reference, so the checks can clear them. They are written
    // back only for a land plane.
    Boolean visualHeld = approach.VisualGlideslopeHeldToFlare;
    RunTouchdownChecks(touchdown, {glideslopeHeld, visualHeld}, lines);
    if (!floatPlane) {
      state.touchdown.GlideslopeHeldToFlare = glideslopeHeld;
      state.touchdown.VisualGlideslopeHeldToFlare = visualHeld;
    }
    ApplyLandingScoreRules(touchdown, lines);

    double& circuitScore = state.scores.CircuitScore;
    EvaluateCircuit({r, second, state.session.CircuitReferenceLatitude, state.session.CircuitReferenceLongitude,
                     IsTrue(state.session.Circuits)},
                    state.reports.CircuitReport, circuitScore);
    // A negative score is raised to 10 unless the record shows a crash, in which case it stays
    // negative. The circuit score is floored at 0.
    if (landingScore < 0 && !IsTrue(r.Crashed)) landingScore = 10;
    if (circuitScore < 0) circuitScore = 0;

    WrapLists(state.reports, landingScore);
    const std::string notes = ScoreNotes(r);
    const FailureSummary failures = SummarizeFailures(r, c.poll.now, r.FlightDuration);
    // A 20% bonus gives 1.2, so a landing score of 50 becomes 60.
    const double factor = 1 + failures.bonus / 100.0;
    landingScore *= factor;
    circuitScore *= factor;
    // Kept as it has always been: the flight's end computes its score later from the start value.
    state.scores.FlightScore *= factor;
    state.reports.LandingReport = ComposeLandingReport(c, failures, time, notes);
    // The circuit report is finished from the multiplied scores.
    FinishCircuitReport(r, landingScore, state.reports.CircuitReport, circuitScore);

    // Judged on the current poll, not the touchdown snapshots. The reports are already built, but
    // a crash skips the announcement.
    if (CrashedAtEvaluation(c.poll.now)) {
      ReactToCrash(c, r);
      return;
    }
    AnnounceResults(c, r, approach, floatPlane);
  });
}

}  // namespace vantorra
