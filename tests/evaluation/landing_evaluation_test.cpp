/*
 * Tests LandingComputeAndSpeak, which scores a landing, writes the landing report into the state
 * and the log book, sets the record's ratings and hours, and requests the sounds that announce the
 * results. The fixture lays out a good visual landing after a 4000 s flight. LongDateClock fixes
 * the time and date texts in the report header. Loops that try several cases replace the state and
 * call SetUp again, because SetUp writes into the current state's record and touchdown snapshots.
 */
#include "evaluation/landing_evaluation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "approach/flight_plan.h"
#include "core/globals.h"
#include "core/random.h"
#include "evaluation/good_touchdown.h"
#include "evaluation/heard_sounds.h"
#include "form/main_form.h"
#include "support/fault_capture.h"
#include "support/poll_parts.h"
#include "support/program_state.h"

namespace vantorra {
namespace {

// Fixed clock: the header shows the long date and the time to the minute, dropping the seconds.
class LongDateClock final : public platform::LocalClock {
 public:
  platform::LocalTime Now() override { return {2015, 6, 26, 14, 32, 5}; }
  std::string LongDate(const platform::LocalTime&) override { return "Friday, 26 June 2015"; }
  std::string ShortDate(const platform::LocalTime&) override { return "26/06/2015"; }
};

// A good visual landing after 4000 s: 80 points, both approach ratings 100.
class LandingEvaluation : public ::testing::Test {
 protected:
  // The non-ILS sums of 90 and 2 over 10 samples each, with the glideslope held to the flare, give
  // both visual approach ratings 100.
  void SetUp() override {
    testsupport::ResetProgramState();
    form::InstallForm(&form);
    form.lblCurrentPilotFile.SetTag("Scenarios/Joe.scn");
    form.txtPilotName.SetText("Joe");
    now.AircraftTitle = "Cessna 172";
    now.OnGround = 1;
    SimSnapshot& second = state->touchdown.TouchdownSnapshots[0];
    // The second touchdown snapshot is element 0 and the first is element 1.
    testsupport::SetGoodTouchdown(state->touchdown.TouchdownSnapshots[1], second, Record());
    second.Vor1Ident = "ATW";
    Record().FlightDuration = 4000;
    plan.departureIdent = "KGRB";
    plan.destinationIdent = "KATW";
    plan.landingRunway.isSet = true;
    plan.landingRunway.length = 6076;
    plan.landingRunway.city = "Appleton";
    plan.landingRunway.airport = "Outagamie";
    approach.NonILSGlideslopeDeviationSum = 90;
    approach.NonILSGlideslopeSamples = 10;
    approach.NonILSLocalizerDeviationSum = 2;
    approach.NonILSLocalizerSamples = 10;
    approach.VisualGlideslopeHeldToFlare = True;
    state->session.MonitoringStarted = True;
    parts.figures.IASStallLanding = 50;
    parts.figures.MaxGearExtension = 120;
    parts.figures.MaxTouchdownSpeed = 70;
  }
  void TearDown() override {
    approach::ClearFlightPlan();
    form::InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  flight::FlightRecord& Record() { return CurrentRecord(*state); }
  // Each call builds a fresh poll and context on the stack from the fixture's snapshots, plan and
  // approach inputs.
  void Evaluate() {
    PollContext poll = parts.Context(now, prior, *state);
    FlightEndContext c{poll, plan, "FSX", "", clock};
    LandingComputeAndSpeak(c, approach);
  }
  const std::string& Report() const { return state->reports.LandingReport; }
  // Requiring the trailing CRLF means the text must match a whole report line, not a prefix of
  // one.
  bool Says(const std::string& line) const { return Report().find(line + "\r\n") != std::string::npos; }
  std::vector<std::string> Said() const { return testsupport::Said(parts.seams.log); }

  form::MainForm form;
  std::unique_ptr<flight::FlightState> state = std::make_unique<flight::FlightState>();
  SimSnapshot now, prior;
  PlanView plan;
  LandingInputs approach;
  testsupport::PollParts parts;
  LongDateClock clock;
};

const char* const kGoodLines =
    "* Good glideslope on visual approach. [100%]\r\n"
    "* Good alignment with runway on visual approach. [100%]\r\n"
    "* Gentle touchdown.  [300 FPM]\r\n"
    "* Good landing speed - not too fast.  [60 KIAS]\r\n"
    "* Wings were level.\r\n"
    "* Distance from runway threshold (visual approach): [607 feet]\r\n"
    "* Landed on runway surface.\r\n"
    "* Glideslope held until flare.\r\n"
    "* Good pitch control after touchdown.\r\n"
    "* Good pitch at landing.  [3 degrees]\r\n"
    "* With flaps - good job.  [20 degrees]\r\n"
    "* Heading aligned with runway.\r\n"
    "* Throttle(s) idle.\r\n"
    "* Good controlled final descent to touchdown.\r\n"
    "* Good steering after landing.\r\n";

// With FailureTicks[7] at 61, the report shows the engines inop for 30.5 seconds. The 4000 s
// flight is split into 01 hours, 06 minutes and 40 seconds. The separator appears in both the
// failure time and the score.
std::string GoldenReport(const std::string& separator) {
  return std::string("[HEADER]Joe piloting Cessna 172 ended Friday, 26 June 2015 at 14:32[/HEADER]\r\n") +
         "[STATS][VERSION][SIM_VERSION][VISIBILITY][WINDSPEED][/STATS]\r\n" +
         "Aircraft:     ID:     Airline:     Flight: \r\n" +
         "Flight plan: KGRB TO KATW Appleton:Outagamie    NAV1: ATW\r\n" +
         "Failure(s): \r\nEngine(s) inop for 30" + separator + "5 secs\r\n\r\n" +
         "Failure Event(s) (Zulu Time): None\r\n" +
         "Failure Bonus:0%   Flight Duration:01 Hours   06 Mins   40 Secs\r\n" + "\r\n" +
         "[SCORE]Landing Score:80" + separator + "00[/SCORE]\r\n" + "\r\n" +
         "Landing was successful in the following areas:[LIST]\r\n" + kGoodLines + "[/LIST]   \r\n" +
         "A splendid landing!";
}

TEST_F(LandingEvaluation, TheWholeReportUnderEitherSeparator) {
  for (const std::string separator : {".", ","}) {
    SetUp();
    Record().FailureTicks[7] = CCur(61);
    DecimalSeparator = separator;
    Evaluate();
    DecimalSeparator = ".";
    EXPECT_EQ(Report(), GoldenReport(separator)) << separator;
    EXPECT_EQ(state->scores.LandingScore, 80);
    EXPECT_EQ(Record().LandingRating, 80);
    EXPECT_EQ(form.txtLogBook.Tag(), Report());
    // The visible log book text starts with the header line without its [HEADER] tags.
    EXPECT_EQ(form.txtLogBook.Text().rfind("Joe piloting Cessna 172 ended Friday, 26 June 2015 at 14:32\r\n", 0), 0u);
    state = std::make_unique<flight::FlightState>();
  }
}

TEST_F(LandingEvaluation, SpeaksTheScoreThenTheApproach) {
  Evaluate();
  EXPECT_EQ(Said(), (std::vector<std::string>{"IRateYourLandingAt.WAV", "SpeakThisNumberAlways\t80", "Points.WAV",
                                               "ApproachWas.wav", "SpeakThisNumberAlways\t100", "Percent.WAV",
                                               "ForTheGlideSlopeAnd.wav", "SpeakThisNumberAlways\t100", "Percent.WAV",
                                               "ForTheLocalizer.wav"}));
}

// 59 s stays in seconds, 60 s rolls over to one minute and 3600 s to one hour.
TEST_F(LandingEvaluation, TimeSplitForTheReport) {
  const std::pair<Long, const char*> cases[] = {{4000, "01 Hours   06 Mins   40 Secs"},
                                                {59, "00 Hours   00 Mins   59 Secs"},
                                                {60, "00 Hours   01 Mins   00 Secs"},
                                                {3600, "01 Hours   00 Mins   00 Secs"}};
  for (auto [duration, text] : cases) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    Record().FlightDuration = duration;
    Evaluate();
    EXPECT_NE(Report().find(std::string("Flight Duration:") + text + "\r\n"), std::string::npos) << duration;
  }
}

// For a 3600 s flight: day time of 3560 with no plan type becomes the whole 3600. With "VFR", a
// day time of 1000 is kept and the other 2600 s count as night. With a lower-case "ifr" plan, the
// whole hour is both night and instrument time and day drops to 0.
TEST_F(LandingEvaluation, DayNightAndInstrumentTime) {
  struct Case {
    double day;
    const char* planType;
    double dayAfter, nightAfter, instrumentAfter;
  };
  const Case cases[] = {{3560, "", 3600, 0, 0}, {1000, "VFR", 1000, 2600, 0}, {30, "ifr", 0, 3600, 3600}};
  for (const Case& k : cases) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    Record().FlightDuration = 3600;
    Record().DayHours = CCur(k.day);
    plan.planType = k.planType;
    Evaluate();
    EXPECT_EQ(Record().DayHours, CCur(k.dayAfter)) << k.day;
    EXPECT_EQ(Record().NightHours, CCur(k.nightAfter)) << k.day;
    EXPECT_EQ(Record().InstrumentHours, CCur(k.instrumentAfter)) << k.day;
  }
}

// Averages round half to even: 5/2 = 2.5 gives 2, while 7/2 = 3.5 gives 4. A localizer sum of 12
// over 4 samples averages 3, which still rates 100.
TEST_F(LandingEvaluation, ApproachAveragesRoundHalvesToEven) {
  const std::pair<Long, Long> cases[] = {{5, 2}, {7, 4}};
  for (auto [sum, average] : cases) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    approach.ILSGlideslopeDeviationSum = sum;
    approach.ILSGlideslopeSamples = 2;
    approach.ILSLocalizerDeviationSum = 3 * 4;
    approach.ILSLocalizerSamples = 4;
    Evaluate();
    EXPECT_EQ(state->sampling.ILS.GlideslopeDeviation, average) << sum;
    EXPECT_EQ(Record().IlsGlideslopeRating, 100);
    EXPECT_EQ(Record().IlsLocalizerRating, 100);
  }
}

// ILS localizer averages of 3, 4, 37 and 38 rate 100, 90, 10 and 0. The visual alignment sums over
// 20 samples map to the same ratings.
TEST_F(LandingEvaluation, RatingScales) {
  struct Case {
    Long ilsLocalizer;
    Long visualAlignmentSum;
    Integer localizerRating;
    Integer alignmentRating;
  };
  const Case cases[] = {{3, 9, 100, 100}, {4, 10, 90, 90}, {37, 99, 10, 10}, {38, 100, 0, 0}};
  for (const Case& k : cases) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    approach.ILSLocalizerDeviationSum = k.ilsLocalizer;
    approach.ILSLocalizerSamples = 1;
    approach.NonILSLocalizerDeviationSum = k.visualAlignmentSum;
    approach.NonILSLocalizerSamples = 20;
    Evaluate();
    EXPECT_EQ(Record().IlsLocalizerRating, k.localizerRating) << k.ilsLocalizer;
    EXPECT_EQ(Record().VisualRunwayAlignment, k.alignmentRating) << k.visualAlignmentSum;
  }
}

// With these sums in every slot and no landing runway, the report says twice that no information
// was available. The visual glideslope deviation becomes -1 and its track 0.
TEST_F(LandingEvaluation, NoApproachDataSaysSoTwice) {
  approach = LandingInputs{};
  approach.ILSGlideslopeDeviationSum = approach.ILSLocalizerDeviationSum = -55555;
  approach.NonILSGlideslopeDeviationSum = approach.NonILSLocalizerDeviationSum = -55555;
  plan.landingRunway.isSet = false;
  Evaluate();
  EXPECT_TRUE(Says("* No glideslope information was available on visual approach."));
  EXPECT_TRUE(Says("* No runway alignment information was available on visual approach."));
  EXPECT_EQ(state->sampling.Visual.GlideslopeDeviation, -1);
  EXPECT_EQ(Record().VisualGlideslopeTrack, 0);
}

// A float plane gets no approach lines and no ratings, and the spoken results end with the landing
// score.
TEST_F(LandingEvaluation, AFloatPlaneHasNoApproachLinesOrRatings) {
  parts.options.floatPlane = true;
  approach.ILSGlideslopeDeviationSum = 5;
  approach.ILSGlideslopeSamples = 5;
  Evaluate();
  EXPECT_EQ(Report().find("approach."), std::string::npos) << Report();
  EXPECT_EQ(Report().find("approach -"), std::string::npos);
  EXPECT_EQ(Record().IlsGlideslopeRating, 0);
  EXPECT_EQ(Said().back(), "Points.WAV");
}

struct CrashCase {
  const char* name;
  Long bank, pitch;
  bool crash;
};

// Judged on the ground, a bank beyond 30 degrees either way, or a pitch of -9 or lower, is a crash
// that zeroes the landing rating. Monitoring is off, so no crash report runs and the flight number
// stays 1.
TEST_F(LandingEvaluation, CrashJudgedOnTheGround) {
  const CrashCase cases[] = {{"bank 31", 31, 0, true},  {"bank -31", -31, 0, true}, {"bank 30", 30, 0, false},
                             {"bank -30", -30, 0, false}, {"pitch -9", 0, -9, true},  {"pitch -8", 0, -8, false}};
  for (const CrashCase& k : cases) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    state->session.MonitoringStarted = False;
    now.Bank = k.bank;
    now.Pitch = k.pitch;
    parts.seams.log.Clear();
    Evaluate();
    EXPECT_EQ(IsTrue(Record().Crashed), k.crash) << k.name;
    EXPECT_EQ(IsTrue(state->session.CrashedSinceConnect), k.crash) << k.name;
    EXPECT_EQ(Record().LandingRating, k.crash ? 0 : 80) << k.name;
    EXPECT_EQ(Said().front(), k.crash ? "PlayAndPurge\tLooksLikeYouveCrashedThePlane.WAV\t0\t0" : "IRateYourLandingAt.WAV")
        << k.name;
    EXPECT_EQ(state->scores.FlightNumber, 1) << "without monitoring no crash report ends the flight: " << k.name;
  }
}

// With monitoring on, a crash disconnects once and the crash report ends the flight. Flight 1
// keeps a landing rating of 0 and the next flight starts at 0.
TEST_F(LandingEvaluation, ACrashWhileMonitoredDisconnectsReportsAndLogsNoLandingScore) {
  int disconnects = 0;
  form.DisconnectFromFS.Set([&] {
    ++disconnects;
    return true;
  });
  now.Crashed = True;
  Evaluate();
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(state->scores.FlightNumber, 2) << "the crash report ends the flight";
  EXPECT_EQ(state->records.Flight(1).LandingRating, 0);
  EXPECT_NE(form.txtLogBook.Text().find("AIRCRAFT CRASHED"), std::string::npos);
  EXPECT_EQ(state->scores.LandingScore, 0) << "the next flight starts at 0";
  EXPECT_FALSE(form.ScoreLabel(0).Visible());
}

// The flight is over: whatever waypoint the plan still pointed at is no longer ahead, whether the
// landing is scored or judged a crash.
TEST_F(LandingEvaluation, TheNextWaypointBecomesUnknown) {
  // Both branches, scored and crashed, reset the next waypoint to "Unknown" and its index to 0.
  for (const bool crashed : {false, true}) {
    state = std::make_unique<flight::FlightState>();
    SetUp();
    state->session.MonitoringStarted = False;
    now.Crashed = crashed ? True : False;
    parts.plan.NextWayPoint = "OSH";
    parts.plan.NextWayPointIndex = 2;
    Evaluate();
    EXPECT_EQ(parts.plan.NextWayPoint, "Unknown") << crashed;
    EXPECT_EQ(parts.plan.NextWayPointIndex, 0) << crashed;
    EXPECT_EQ(IsTrue(Record().Crashed), crashed);
  }
}

// In circuit mode the log book tag joins the landing and circuit reports with a CRLF.
TEST_F(LandingEvaluation, CircuitModeShowsBothReports) {
  state->session.Circuits = True;
  Evaluate();
  EXPECT_EQ(form.txtLogBook.Tag(), Report() + "\r\n" + state->reports.CircuitReport);
  EXPECT_EQ(state->reports.CircuitReport.rfind("\r\n\r\n[SCORE]Circuit Score:0.00[/SCORE]", 0), 0u);
}

// Autopilot use of 40 and an abnormal sim rate zero the score. The two notes follow the score
// line, sim rate first, and the problem list is empty.
TEST_F(LandingEvaluation, AZeroScoreListsItsProblemsAndTheNotesComeFirst) {
  Record().AutopilotUsed = 40;
  Record().SimRateAbnormal = 20;
  Evaluate();
  EXPECT_EQ(state->scores.LandingScore, 0);
  EXPECT_NE(Report().find("[SCORE]Landing Score:0.00[/SCORE]\r\nAbnormal simulation rate during flight.\r\n"
                          "Autopilot used.\r\n\r\n"),
            std::string::npos)
      << Report();
  EXPECT_NE(Report().find("Landing included the following problems:[LIST]\r\n[/LIST]Definite room for improvement..."),
            std::string::npos)
      << Report();
}

// A vacuum failure logged at 1200 ticks, still failed at a 600 s flight's end, reports 600 s inop.
// Its 25% bonus lifts the score of 80 to 100.
TEST_F(LandingEvaluation, TheFailureBonusScalesTheScores) {
  Record().FlightDuration = 600;
  Record().FailureTicks[15] = CCur(1200);
  now.FailVacuum = True;
  Evaluate();
  EXPECT_DOUBLE_EQ(state->scores.LandingScore, 100);
  EXPECT_TRUE(Says("Vacuum System inop for 600 secs, still inop"));
  EXPECT_TRUE(Says("Failure Bonus:25%   Flight Duration:00 Hours   10 Mins   00 Secs"));
}

// Pilot name, city and failure list are HTML-escaped: &, < and > and the double quote.
TEST_F(LandingEvaluation, OutsideTextsAreEscaped) {
  form.txtPilotName.SetText("A&B <x>");
  plan.landingRunway.city = "<b>";
  state->session.FailureEventList = "10:00 \"ASI\" failed";
  Evaluate();
  EXPECT_TRUE(Says("[HEADER]A&amp;B &lt;x&gt; piloting Cessna 172 ended Friday, 26 June 2015 at 14:32[/HEADER]"));
  EXPECT_TRUE(Says("Flight plan: KGRB TO KATW &lt;b&gt;:Outagamie    NAV1: ATW"));
  EXPECT_TRUE(Says("10:00 &quot;ASI&quot; failed"));
}

TEST_F(LandingEvaluation, WithoutAScenarioTheDefaultPilotIsNamed) {
  form.lblCurrentPilotFile.SetTag("");
  form.txtPilotName.SetText("");
  Evaluate();
  EXPECT_TRUE(Says("[HEADER]Default Pilot piloting Cessna 172 ended Friday, 26 June 2015 at 14:32[/HEADER]"));
}

// A flight number past kLastFlight writes no report and makes no request of any kind.
TEST_F(LandingEvaluation, ThePassNeverReadsPastTheTable) {
  state->scores.FlightNumber = flight::kLastFlight + 1;
  Evaluate();
  EXPECT_EQ(Report(), "");
  EXPECT_TRUE(parts.seams.log.events.empty());
}

}  // namespace
}  // namespace vantorra
