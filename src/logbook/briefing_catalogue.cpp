/*
 * Holds the fixed list of complaint texts the briefing recognises, along with a lower-cased copy
 * of it. BriefingProblems builds its table once, on its first call, as a function-local static.
 * LowerCaseBriefingTexts builds its copy from that table on its own first call. Both therefore
 * live for the rest of the run, and the references they return stay valid. The parser pairs the
 * two lists by position, testing each lower-cased text against a lower-cased log-book line. The
 * briefing window walks the same table in order to list one row per problem.
 */
#include "logbook/briefing_catalogue.h"

#include "core/text.h"

namespace vantorra::logbook {

// Each entry's number, less one, is used with .at as the index into its category's flag array.
// Numbers must therefore stay between 1 and that category's count: 32 flight, 23 landing and 20
// circuit problems. A number outside that range would fail at the .at call, in the parser and in
// the briefing window alike. The category also picks which of the three flag arrays is written, so
// an entry filed under the wrong category silently sets another problem's flag.
const std::vector<BriefingProblem>& BriefingProblems() {
  // Order matters in two ways. First, a log-book line is tested against the texts in this order
  // and only the first text found sets a flag, so on a line holding two complaints a flight text
  // wins over a landing or circuit text. Second, entries sharing a number must sit next to each
  // other: ShowBriefing skips an entry only when its number equals the previous one's. That is why
  // flight 23, with its two wordings, gives one row; split apart, it would give two. Matching is a
  // substring test on lower-cased text, so capitals here, as in "dangerous stalls", do not matter.
  static const std::vector<BriefingProblem> problems = {
    {BriefingCategory::Flight, 1, "Rough turns - your passengers spilt their drinks", "Rough turns."},
    {BriefingCategory::Flight, 2, "Steep banking - save your aerobatic flying for some other time", "Steep banking."},
    {BriefingCategory::Flight, 3, "Exceeding flap speeds - your flaps may be damaged: have them checked", "Exceeding flap speeds."},
    {BriefingCategory::Flight, 4, "Exceeding gear speed - your landing gear may be damaged: have it checked", "Exceeding gear speed."},
    {BriefingCategory::Flight, 5, "Sickening G forces - your passengers feel rather unwell", "Sickening G forces."},
    {BriefingCategory::Flight, 6, "Rough pitch control - that flight felt like a rollercoaster", "Rough pitch control."},
    {BriefingCategory::Flight, 7, "Dangerous speed - you may have damaged the aircraft", "Dangerous speed."},
    {BriefingCategory::Flight, 8, "Dangerous taxiing turns - these cause discomfort and stress", "Dangerous taxiing turns."},
    {BriefingCategory::Flight, 9, "Braking during takeoff - watch those feet", "Braking during takeoff."},
    {BriefingCategory::Flight, 10, "Poor steering during takeoff - maintain a constant heading", "Poor steering of float plane during takeoff."},
    {BriefingCategory::Flight, 11, "Poor steering during takeoff - stay in the centre of the runway", "Poor steering during takeoff."},
    {BriefingCategory::Flight, 12, "Late rotation - when Vr is reached - take off", "Late rotation."},
    {BriefingCategory::Flight, 13, "Flaps down while taxiing - get them up", "Flaps down while taxiing."},
    {BriefingCategory::Flight, 14, "Poor elevator control during taxi in wind - danger of flipping", "Poor elevator control during taxi in wind."},
    {BriefingCategory::Flight, 15, "Poor aileron control during taxi in wind - danger of flipping", "Poor aileron control during taxi in wind."},
    {BriefingCategory::Flight, 16, "Poor attention to taxi speed - dangerous to yourself and others", "Poor attention to taxi speed."},
    {BriefingCategory::Flight, 17, "Throttle and brakes during taxi - bad for many systems", "Throttle and brakes during taxi."},
    {BriefingCategory::Flight, 18, "Harsh braking - taxi gently and brake smoothly", "Harsh braking."},
    {BriefingCategory::Flight, 19, "Loss of altitude during takeoff - climb smoothly", "Loss of altitude during takeoff."},
    {BriefingCategory::Flight, 20, "Wings not level near ground - danger of clipping a wing", "Wings not level near ground."},
    {BriefingCategory::Flight, 21, "Poorly coordinated turns - use your rudder correctly", "Poorly coordinated turns."},
    {BriefingCategory::Flight, 22, "dangerous stalls - don't let that happen again", "Dangerous stalls."},
    {BriefingCategory::Flight, 23, "Airspeed speed too low - you are risking stalls", "Airspeed too low."},
    {BriefingCategory::Flight, 23, "Airspeed too low - you are risking stalls", "Airspeed too low."},
    {BriefingCategory::Flight, 24, "Rapid descent - dangerous And uncomfortable", "Rapid descent."},
    {BriefingCategory::Flight, 25, "Narrowly missed tail strike - watch your pitch: this could have been bad", "Narrowly missed tail strike."},
    {BriefingCategory::Flight, 26, "Nose held too high - spilt drinks and worried expressions", "Nose held too high."},
    {BriefingCategory::Flight, 27, "Nose held too low - we're not in combat", "Nose held too low."},
    {BriefingCategory::Flight, 28, "Flaps not down on time - plan your landing next time", "Flaps not down on time."},
    {BriefingCategory::Flight, 29, "Excessive speed during approach - reduce speed earlier", "Excessive speed during approach."},
    {BriefingCategory::Flight, 30, "Excessive speed at low altitude - several complaints have been filed", "Excessive speed at low altitude."},
    {BriefingCategory::Flight, 31, "Narrowly missed obstacles - plan your safety altitudes", "Narrowly missed obstacles."},
    {BriefingCategory::Flight, 32, "Poorly trimmed aircraft - trimmers are there to help: use them", "Poorly trimmed aircraft."},
    {BriefingCategory::Landing, 1, "Poor glideslope on visual approach - you can do better", "Poor glideslope on visual approach."},
    {BriefingCategory::Landing, 2, "Poor glideslope on ILS approach - you can do better", "Poor glideslope on ILS approach."},
    {BriefingCategory::Landing, 3, "Poor alignment with runway on visual approach - line up and stay there", "Poor alignment with runway on visual approach."},
    {BriefingCategory::Landing, 4, "Poor alignment with runway on ILS approach - line up and stay there", "Poor alignment with runway on ILS approach."},
    {BriefingCategory::Landing, 5, "Too hard - may have damaged your landing gear", "Landing too hard."},
    {BriefingCategory::Landing, 6, "Too fast - you had to force the plane to stay down", "Landing too fast."},
    {BriefingCategory::Landing, 7, "Landed on water with gear down", "Landed on water with gear down."},
    {BriefingCategory::Landing, 8, "Wings not level - danger of clipping the ground or damaging your gear", "Wings not level."},
    {BriefingCategory::Landing, 9, "Glideslope lost before you flared - not your best effort", "Glideslope lost before you flared."},
    {BriefingCategory::Landing, 10, "Glideslope lost before you touched down - not your best effort", "Glideslope lost before you touched down."},
    {BriefingCategory::Landing, 11, "Nowhere near the centre line - get lined up and keep it that way", "Nowhere near the centre line."},
    {BriefingCategory::Landing, 12, "Not near the centre line - you can do better", "Not near the centre line."},
    {BriefingCategory::Landing, 13, "Violently pitched down at touchdown", "Violently pitched down at touchdown."},
    {BriefingCategory::Landing, 14, "Violently pitched up at touchdown", "Violently pitched up at touchdown."},
    {BriefingCategory::Landing, 15, "Nose up too high - poor visibility & possible danger of tail-strike", "Nose up too high."},
    {BriefingCategory::Landing, 16, "Nose down too low - you need to land on your main gear", "Nose down too low."},
    {BriefingCategory::Landing, 17, "Without flaps - use them for better glideslope and control at low speed", "Landing without flaps."},
    {BriefingCategory::Landing, 18, "Without spoilers armed - arm them before landing", "Without spoilers armed."},
    {BriefingCategory::Landing, 19, "Poor touch down heading", "Poor touch down heading in float plane."},
    {BriefingCategory::Landing, 20, "Touch down not aligned with the runway - let's point down the runway", "Touch down not aligned with the runway."},
    {BriefingCategory::Landing, 21, "Throttle(s) forward - should be idle", "Throttle(s) forward."},
    {BriefingCategory::Landing, 22, "Ballooning during landing - needs practice", "Ballooning during landing."},
    {BriefingCategory::Landing, 23, "Poor steering after landing - stay on the centre line", "Poor steering after landing."},
    {BriefingCategory::Circuit, 1, "Poor Upwind heading - maintain runway heading", "Poor Upwind heading."},
    {BriefingCategory::Circuit, 2, "Poor Upwind altitude - climb smartly to 500 feet AAL", "Poor Upwind altitude."},
    {BriefingCategory::Circuit, 3, "Late turn onto Crosswind leg - turn Crosswind on reaching 500 feet AAL", "Late turn onto Crosswind leg."},
    {BriefingCategory::Circuit, 4, "Poor Crosswind heading - fly at 90 degrees to the runway", "Poor Crosswind heading."},
    {BriefingCategory::Circuit, 5, "Poor Crosswind altitude - climb smartly to 1000 feet AAL", "Poor Crosswind altitude."},
    {BriefingCategory::Circuit, 6, "Late turn onto Downwind leg - turn Downwind on reaching 1000 feet AAL", "Late turn onto Downwind leg."},
    {BriefingCategory::Circuit, 7, "Poor Downwind heading - fly parallel to the runway", "Poor Downwind heading."},
    {BriefingCategory::Circuit, 8, "Poor Downwind altitude - maintain 1000 feet AAL", "Poor Downwind altitude."},
    {BriefingCategory::Circuit, 9, "Late turn onto Base - turn when circuit reference point is 45 degrees behind you", "Late turn onto Base."},
    {BriefingCategory::Circuit, 10, "Poor Base heading - fly at 90 degrees to the runway", "Poor Base heading."},
    {BriefingCategory::Circuit, 11, "Poor Base altitude - descend so you enter final at 500 - 600 feet AAL", "Poor Base altitude."},
    {BriefingCategory::Circuit, 12, "Late on Final - get onto final sooner next time", "Late on Final."},
    {BriefingCategory::Circuit, 13, "Excessively steep banking - only up to 30 degrees and mostly less", nullptr},
    {BriefingCategory::Circuit, 14, "Upwind circuit leg too long", "Upwind circuit leg too long."},
    {BriefingCategory::Circuit, 15, "CrossWind circuit leg too long", "CrossWind circuit leg too long."},
    {BriefingCategory::Circuit, 16, "DownWind circuit leg too long", "DownWind circuit leg too long."},
    {BriefingCategory::Circuit, 17, "Base circuit leg too long", "Base circuit leg too long."},
    {BriefingCategory::Circuit, 18, "Final circuit leg too long", "Final circuit leg too long."},
    {BriefingCategory::Circuit, 19, "Circuit legs too short or missing", "Circuit legs too short or missing."},
    {BriefingCategory::Circuit, 20, "Landing too far from Circuit reference point", "Landing too far from Circuit reference point."},
  };
  // The table holds 76 texts for 75 problems. Circuit problem 13 carries no row text, so the
  // parser still records it in an entry's circuit flags, but ShowBriefing skips it before building
  // its series, so it is never rated or listed. A text that is contained in another text would be
  // found on the same lines, and whichever comes first in the table would take them.
  return problems;
}

// Index t here is the same complaint as index t in BriefingProblems, which is what lets the parser
// take problems[t] for a matching texts[t]. Both vectors are fixed after their first build, so the
// pairing cannot drift during the run.
const std::vector<std::string>& LowerCaseBriefingTexts() {
  // The lambda runs once, at the first call, to fill the const static. It calls BriefingProblems
  // itself, so the table is always built before its lower-cased copy, whichever of the two is used
  // first.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> lowered;
    // Every text is lowered in table order with nothing skipped, so both lists have the same
    // length and order.
    for (const auto& problem : BriefingProblems()) lowered.push_back(LCase(problem.text));
    return lowered;
  }();
  return texts;
}

}  // namespace vantorra::logbook
