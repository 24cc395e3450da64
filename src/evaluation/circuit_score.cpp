/*
 * Scores a circuit flight. EvaluateCircuit appends one line per leg check and per bonus to the
 * caller's report and adds their points. It then applies the duration, autopilot, ground speed and
 * sim-rate adjustments, and zeroes the score unless the landing was near the reference point with
 * every leg's time in range. FinishCircuitReport then wraps those lines with a heading, the score
 * notes and a score tag, and zeroes the score after a landing score under 50. Both work on the
 * same report and score, so EvaluateCircuit has to run first.
 */
#include "evaluation/circuit_score.h"

#include <cmath>
#include <cstdlib>

#include "core/checked.h"
#include "core/format.h"
#include "core/geodesy.h"
#include "core/numbers.h"
#include "evaluation/score_rules.h"

namespace vantorra {
namespace {

using flight::FlightRecord;
using flight::kBase;
using flight::kCrosswind;
using flight::kDownwind;
using flight::kUpwind;

constexpr const char* kCrLf = "\r\n";

// One pass/fail check: the counter read from the flight record passes when it is below goodBelow,
// which adds points and writes the good line; otherwise only the poor line is written.
struct LegCheck {
  Integer (*counter)(const FlightRecord&);
  Integer goodBelow;
  const char* good;
  double points;
  const char* poor;
};

// The late-turn steps judge the counters as they have always been read: the turn onto
// crosswind LateTurnUpwind, each later turn the counter of the turn before it.
constexpr LegCheck kLegChecks[] = {
    {[](const FlightRecord& r) { return r.CircuitBadHeading[kUpwind]; }, 11, "* Good Upwind heading.", 7,
     "* Poor Upwind heading - maintain runway heading."},
    {[](const FlightRecord& r) { return r.CircuitBadAltitude[kUpwind]; }, 11, "* Good Upwind altitude.", 7,
     "* Poor Upwind altitude - climb smartly to 500 feet AAL."},
    {[](const FlightRecord& r) { return r.LateTurnUpwind; }, 1, "* Good turn onto Crosswind leg.", 7,
     "* Late turn onto Crosswind leg - turn Crosswind on reaching 500 feet AAL."},
    {[](const FlightRecord& r) { return r.CircuitBadHeading[kCrosswind]; }, 11, "* Good Crosswind heading.", 7,
     "* Poor Crosswind heading - fly at 90 degrees to the runway."},
    {[](const FlightRecord& r) { return r.CircuitBadAltitude[kCrosswind]; }, 11, "* Good Crosswind altitude.", 7,
     "* Poor Crosswind altitude - climb smartly to 1000 feet AAL."},
    {[](const FlightRecord& r) { return r.LateTurn[0]; }, 1, "* Good turn onto Downwind leg.", 7,
     "* Late turn onto Downwind leg - turn Downwind on reaching 1000 feet AAL."},
    {[](const FlightRecord& r) { return r.CircuitBadHeading[kDownwind]; }, 11, "* Good Downwind heading.", 7,
     "* Poor Downwind heading - fly parallel to the runway."},
    {[](const FlightRecord& r) { return r.CircuitBadAltitude[kDownwind]; }, 11, "* Good Downwind altitude.", 7,
     "* Poor Downwind altitude - maintain 1000 feet AAL."},
    {[](const FlightRecord& r) { return r.LateTurn[1]; }, 1, "* Good turn onto Base.", 7,
     "* Late turn onto Base - turn when circuit reference point is 45 degrees behind you."},
    {[](const FlightRecord& r) { return r.CircuitBadHeading[kBase]; }, 11, "* Good Base heading.", 10,
     "* Poor Base heading - fly at 90 degrees to the runway."},
    {[](const FlightRecord& r) { return r.CircuitBadAltitude[kBase]; }, 11, "* Good Base altitude.", 7,
     "* Poor Base altitude - descend so you enter final at 500 - 600 feet AAL."},
    {[](const FlightRecord& r) { return r.LateTurn[2]; }, 1, "* Good timing onto Final.", 10,
     "* Late on Final - get onto final sooner next time."},
    {[](const FlightRecord& r) { return r.CircuitExcessiveBanking; }, 1, "* Banking not too steep.", 10,
     "* Excessively steep banking - only up to 30 degrees and mostly less."},
};
// The points of all thirteen checks add up to 100: ten checks of 7 and three of 10.
static_assert(std::size(kLegChecks) == 13);

// Each leg's time (polls): longest allowed and the least it must exceed.
struct LegTime {
  const char* tooLong;
  Integer longest;
  Integer shortest;
};
// Indexed by leg in the order of the record's CircuitLegDuration; a leg must last more than
// shortest and at most longest polls.
constexpr LegTime kLegTimes[flight::kCircuitLegs] = {
    {"* Upwind circuit leg too long [", 719, 40},   {"* CrossWind circuit leg too long [", 719, 40},
    {"* DownWind circuit leg too long [", 719, 60}, {"* Base circuit leg too long [", 719, 10},
    {"* Final circuit leg too long [", 719, 20},
};


void Line(std::string& report, const std::string& text) { report += text + kCrLf; }

}  // namespace

void EvaluateCircuit(const CircuitInputs& in, std::string& report, double& score) {
  const FlightRecord& r = in.record;
  for (const LegCheck& check : kLegChecks) {
    if (check.counter(r) < check.goodBelow) {
      Line(report, check.good);
      score += check.points;
    } else {
      Line(report, check.poor);
    }
  }

  const SimSnapshot& s = in.second;
  const Long wind = std::abs(s.WindAngleToHeading);
  // Both bonuses test the score before the later adjustments, so only the leg points (and, for
  // visibility, also the crosswind bonus) must reach 60; a wind speed of 10 adds 20.
  if (score >= 60 && wind > 20 && wind < 160 && s.WindSpeed > 4) {
    score += 2.0 * s.WindSpeed;
    Line(report, "* Nice handling of that crosswind - tricky during a circuit.");
  }
  const double visibility = s.Visibility.ToDouble();
  if (score >= 60 && visibility < 1) {
    if (visibility <= 0) {
      Line(report, "* Great job - visibility about zero.");
      score += 80;
    } else {
      Line(report, "* Well done - circuits are tough in low visibility.");
      // A visibility of 0.5 adds 10, and lower visibilities add more.
      score += Int(5 / visibility);
    }
  }
  score += r.FlightDuration / 1000.0;
  if (AutopilotFlown(r)) score *= 0.66;
  // A ground speed of 0 adds 3, one of 300 adds nothing, and faster ones subtract.
  score += 3 - s.GroundSpeed / 100.0;
  score = CutToHundredths(score);
  if (SimRateWasAbnormal(r)) score = 0;

  const double distance = CalcDistance(s.Latitude, s.Longitude, in.referenceLatitude, in.referenceLongitude);
  bool longEnough = true, notTooLong = true;
  for (int leg = 0; leg < flight::kCircuitLegs; ++leg) {
    const Integer time = r.CircuitLegDuration[static_cast<size_t>(leg)];
    // Both flags accumulate over all legs, so one leg out of range fails the whole circuit.
    notTooLong = notTooLong && time <= kLegTimes[leg].longest;
    longEnough = longEnough && time > kLegTimes[leg].shortest;
  }
  const bool near = distance < 0.05;
  // Every failure path zeroes the score, but the reasons are written only when the flight was
  // flown as circuits.
  if (!(near && in.circuits && notTooLong && longEnough)) {
    if (in.circuits) {
      for (int leg = 0; leg < flight::kCircuitLegs; ++leg) {
        const Integer time = r.CircuitLegDuration[static_cast<size_t>(leg)];
        // The poll count is shown halved as seconds: 800 polls appear as "[400] secs.".
        if (time > kLegTimes[leg].longest)
          Line(report, kLegTimes[leg].tooLong + CStr(static_cast<long long>(Int(time / 2.0))) + "] secs.");
      }
      if (!longEnough) Line(report, "* Circuit legs too short or missing.");
      if (!near) Line(report, "* Landing too far from Circuit reference point.");
    }
    score = 0;
  }
  // The distance line is written whether or not the circuit passed, converted to feet.
  Line(report, "* Landing distance from Circuit reference point:" +
                   CStr(static_cast<long long>(Int(distance * kFeetPerNm))) + " feet.");
}

void FinishCircuitReport(const FlightRecord& r, double landingScore, std::string& report, double& score) {
  // The trailer is added to every report; it follows directly because each line already ends with
  // CR LF.
  report = std::string("Circuit included the following:") + kCrLf + report + "Definite room for improvement...";
  if (landingScore < 50) {
    score = 0;
    report += std::string(kCrLf) + "Circuit Score reset to zero due to poor Landing Score (under 50 points).";
  }
  // The notes and then the score tag are put in front last, so the tag comes first and shows the
  // score after any reset to zero.
  report = ScoreNotes(r) + report;
  report = std::string(kCrLf) + kCrLf + "[SCORE]Circuit Score:" + Format(score, "##0.00") + "[/SCORE]" + kCrLf + kCrLf +
           report;
}

}  // namespace vantorra
