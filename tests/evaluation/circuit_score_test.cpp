/*
 * Checks circuit scoring. EvaluateCircuit reads the flight record's leg durations and fault
 * counters plus the snapshot of the second poll on the ground, appends one CRLF-ended line per
 * finding to the report and adds to the score. FinishCircuitReport then puts the score header and
 * the notes in front. The Circuit fixture starts from a passing circuit and each case changes one
 * thing, so a score other than 103.6, or a missing line, shows which rule fired.
 */
#include "evaluation/circuit_score.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/checked.h"
#include "core/geodesy.h"
#include "core/globals.h"
#include "core/text.h"

namespace vantorra {
namespace {

// A clean circuit in circuit mode, landing about 200 ft from the reference point after 20 minutes,
// at 60 kt on the second poll on the ground: 100 + 1.2 + 2.4 points.
struct Circuit {
  Circuit() {
    record.FlightDuration = 1200;
    record.CircuitLegDuration = {100, 100, 200, 50, 60};
    // 200 ft over 6076 ft per nautical mile gives nautical miles, and dividing by 60 turns that
    // into degrees of latitude; the longitude stays zero.
    second.Latitude = 200.0 / 6076 / 60;
    second.GroundSpeed = 60;
    second.Visibility = CCur(10);
  }
  // circuits decides whether failures are reported and scored; see the mode-off test.
  void Evaluate() { EvaluateCircuit({record, second, 0, 0, circuits}, report, score); }
  std::vector<std::string> Lines() const { return Split(report, "\r\n"); }
  // Matches only a whole line with its CRLF, so a longer line sharing the prefix does not count.
  bool Said(const std::string& line) const { return report.find(line + "\r\n") != std::string::npos; }

  flight::FlightRecord record;
  SimSnapshot second;
  bool circuits = true;
  std::string report;
  double score = 0;
};

TEST(CircuitScore, ACleanCircuitEarnsAllThirteenLegsAndItsBonuses) {
  Circuit c;
  c.Evaluate();
  EXPECT_NEAR(c.score, 103.6, 1e-9);
  const auto lines = c.Lines();
  // Each line ends with CRLF, so the last split part is empty: 13 leg lines, the distance line at
  // index 13, then that empty part.
  ASSERT_EQ(lines.size(), 15u) << c.report;
  EXPECT_EQ(lines[0], "* Good Upwind heading.");
  EXPECT_EQ(lines[12], "* Banking not too steep.");
  // The expected feet are recomputed through CalcDistance so the line matches the code's own
  // rounding, within 2 ft of 200.
  const long long feet = static_cast<long long>(Int(CalcDistance(c.second.Latitude, 0, 0, 0) * 6076));
  EXPECT_NEAR(feet, 200, 2);
  EXPECT_EQ(lines[13], "* Landing distance from Circuit reference point:" + std::to_string(feet) + " feet.");
}

struct CircuitCase {
  const char* name;
  std::function<void(Circuit&)> change;
  double score;
  const char* line;
};

// Each case gives its change, the expected score and a line that must appear; a null line means
// only the score is checked. Leg lengths are in polls, two per second (720 polls appear as 360
// secs). Base at 10 polls is too short but 11 passes, and downwind at 720 is too long but 719
// passes; either failure scores 0. A bad heading or a judged late turn costs 7 points (103.6 to
// 96.6).
const CircuitCase kCircuitCases[] = {
    {"too far", [](Circuit& c) { c.second.Latitude = 0.06 / 60; }, 0,
     "* Landing too far from Circuit reference point."},
    {"mode off", [](Circuit& c) { c.circuits = false; }, 0, nullptr},
    {"base 10 polls", [](Circuit& c) { c.record.CircuitLegDuration[flight::kBase] = 10; }, 0,
     "* Circuit legs too short or missing."},
    {"base 11 polls", [](Circuit& c) { c.record.CircuitLegDuration[flight::kBase] = 11; }, 103.6, nullptr},
    {"downwind 720 polls", [](Circuit& c) { c.record.CircuitLegDuration[flight::kDownwind] = 720; }, 0,
     "* DownWind circuit leg too long [360] secs."},
    {"downwind 719 polls", [](Circuit& c) { c.record.CircuitLegDuration[flight::kDownwind] = 719; }, 103.6, nullptr},
    {"poor upwind heading", [](Circuit& c) { c.record.CircuitBadHeading[flight::kUpwind] = 11; }, 96.6,
     "* Poor Upwind heading - maintain runway heading."},
    {"late turn onto base judged by the downwind turn's counter",
     [](Circuit& c) { c.record.LateTurn[1] = 1; }, 96.6,
     "* Late turn onto Base - turn when circuit reference point is 45 degrees behind you."},
    {"the final turn's counter is not judged", [](Circuit& c) { c.record.LateTurn[3] = 5; }, 103.6, nullptr},
    {"59 before the bonuses",
     [](Circuit& c) {
       // With this many faults the circuit holds 59 before the 1.2 and 2.4, and neither the
       // crosswind bonus nor the low-visibility bonus is added, though both conditions are set.
       c.record.CircuitBadHeading = {11, 11, 11, 11, 0};
       c.record.LateTurn[2] = 1;
       c.second.WindAngleToHeading = 90;
       c.second.WindSpeed = 20;
       c.second.Visibility = CCur(0.5);
     },
     59 + 1.2 + 2.4, nullptr},
    {"crosswind", [](Circuit& c) {
       // A 90-degree crosswind at 20 kt adds 40 (143.6 against 103.6); zero visibility adds 80 and
       // 0.5 adds 10.
       c.second.WindAngleToHeading = 90;
       c.second.WindSpeed = 20;
     }, 143.6, "* Nice handling of that crosswind - tricky during a circuit."},
    {"visibility zero", [](Circuit& c) { c.second.Visibility = CCur(0); }, 183.6, "* Great job - visibility about zero."},
    {"visibility 0.5", [](Circuit& c) { c.second.Visibility = CCur(0.5); }, 113.6,
     "* Well done - circuits are tough in low visibility."},
    {"simulation rate", [](Circuit& c) { c.record.SimRateAbnormal = 20; }, 0, nullptr},
};

TEST(CircuitScore, LegsRulesAndAcceptance) {
  for (const CircuitCase& k : kCircuitCases) {
    Circuit c;
    k.change(c);
    c.Evaluate();
    EXPECT_NEAR(c.score, k.score, 1e-9) << k.name << "\n" << c.report;
    if (k.line) {
      EXPECT_TRUE(c.Said(k.line)) << k.name << "\n" << c.report;
    }
  }
}

TEST(CircuitScore, ModeOffGivesNoFailureLinesButTheDistance) {
  Circuit c;
  c.circuits = false;
  // With the mode off, an over-long first leg, missing legs and a landing one degree of latitude
  // away give no failure lines, yet the distance line is still at index 13.
  c.record.CircuitLegDuration = {800, 0, 0, 0, 0};
  c.second.Latitude = 1;
  c.Evaluate();
  EXPECT_EQ(c.report.find("too long"), std::string::npos);
  EXPECT_EQ(c.report.find("too short"), std::string::npos);
  EXPECT_EQ(c.report.find("too far"), std::string::npos);
  EXPECT_EQ(c.Lines()[13].rfind("* Landing distance from Circuit reference point:", 0), 0u);
}

TEST(CircuitScore, TheEntryPutsTheNotesAndTheScoreInFront) {
  flight::FlightRecord r;
  r.AutopilotUsed = 40;
  r.SimRateAbnormal = 20;
  std::string report = "* Good Upwind heading.\r\n";
  double score = 80.5;
  // With a landing score of 75, the notes for abnormal rate and autopilot come after the score
  // header and before the findings, and the closing remark follows them.
  FinishCircuitReport(r, 75, report, score);
  EXPECT_EQ(report,
            "\r\n\r\n[SCORE]Circuit Score:80.50[/SCORE]\r\n\r\nAbnormal simulation rate during flight.\r\n"
            "Autopilot used.\r\nCircuit included the following:\r\n* Good Upwind heading.\r\n"
            "Definite room for improvement...");
}

TEST(CircuitScore, APoorLandingResetsTheCircuit) {
  flight::FlightRecord r;
  std::string report = "* Good Upwind heading.\r\n";
  double score = 103.6;
  DecimalSeparator = ",";
  // 49.99 is under 50, so the score becomes 0 and the reason is added last; the header writes 0,00
  // with the comma separator.
  FinishCircuitReport(r, 49.99, report, score);
  DecimalSeparator = ".";
  EXPECT_EQ(score, 0);
  EXPECT_EQ(report,
            "\r\n\r\n[SCORE]Circuit Score:0,00[/SCORE]\r\n\r\nCircuit included the following:\r\n"
            "* Good Upwind heading.\r\nDefinite room for improvement...\r\n"
            "Circuit Score reset to zero due to poor Landing Score (under 50 points).");
}

}  // namespace
}  // namespace vantorra
