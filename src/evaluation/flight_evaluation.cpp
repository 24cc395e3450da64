/*
 * Scores a finished flight from the counters in its record. Thirty-one checks are walked in table
 * order. A passed check adds its points and may add a commendation line; a failed one adds a
 * problem line and may play a sound. The sum then gets the clean-flight, weight, duration,
 * waypoint and autopilot adjustments. It is zeroed for an abnormal sim rate, a negative score, a
 * flight without take-off or a crash. The score, both line lists and the log book entry built from
 * them are returned together.
 */
#include "evaluation/flight_evaluation.h"

#include "core/format.h"
#include "evaluation/score_rules.h"

namespace vantorra {

using flight::FlightRecord;
namespace {

using R = flight::FlightRecord;
using In = FlightEndInputs;

// A counter passes at zero or below; any positive count fails its check.
bool Clear(Integer counter) { return counter <= 0; }

// One row of the check table. commend decides whether a passed check is commended, not whether it
// scores: a flaps check passed on an aircraft without flaps still adds its points.
struct FlightCheck {
  bool (*passes)(const R&);
  const char* commendation;                        // nullptr: none
  bool (*commend)(const R&, const In&);            // nullptr: always when it passes
  double points;
  const char* problem;
  const char* sound;                               // nullptr: none
  const char* floatPlaneProblem = nullptr;         // the problem line for a float plane
};

bool WithFlaps(const R&, const In& in) { return in.hasFlaps; }
bool WithRetractableGear(const R&, const In& in) { return in.retractableGear; }
// The take-off rows commend only a record marked CompleteFlight.
bool WithTakeOff(const R& r, const In&) { return IsTrue(r.CompleteFlight); }

// After a failed stall check the loop steps over index 21, DangerOfStall, which then earns neither
// points nor a problem line.
constexpr int kStallCheck = 20;  // index of "No stalls."; a stall skips the next check

const FlightCheck kChecks[] = {
    {[](const R& r) { return Clear(r.RoughTurns); }, "* Smooth turns.", nullptr, 2,
     "* Rough turns - your passengers spilt their drinks and have a pain in their necks.", "RoughTurns.wav"},
    {[](const R& r) { return Clear(r.BankLeftExcess) && Clear(r.BankRightExcess); }, "* Nice banking.", nullptr, 2,
     "* Steep banking - save your aerobatic flying for some other time.", "ExcessiveBanking.wav"},
    {[](const R& r) { return Clear(r.FlapSpeedExceeded); }, "* Correct matching of flaps to speeds.", WithFlaps, 5,
     "* Exceeding flap speeds - your flaps may be damaged: have them checked.", "ExceedingFlapSpeeds.wav"},
    {[](const R& r) { return Clear(r.GearSpeedExceeded); }, "* Gear deployment at safe speed.", WithRetractableGear, 5,
     "* Exceeding gear speed - your landing gear may be damaged: have it checked.", "ExceedGearDown.wav"},
    {[](const R& r) { return Clear(r.NegativeGExcess) && Clear(r.PositiveGExcess); }, "* Comfortable G forces.",
     nullptr, 3, "* Sickening G forces - your passengers feel rather unwell.", "ExceedGsNegative.wav"},
    {[](const R& r) { return Clear(r.RoughPitch); }, "* Smooth pitch control.", nullptr, 2,
     "* Rough pitch control - that flight felt like a rollercoaster.", "ExceedPitchChange.wav"},
    {[](const R& r) { return Clear(r.MaxSpeedExceeded); }, "* Flown within aircraft's maximum speed limit.", nullptr, 3,
     "* Dangerous speed - you may have damaged the aircraft.", "ExceedVNE.wav"},
    {[](const R& r) { return Clear(r.RoughTurnsOnGround); }, "* Gentle taxi turns.", nullptr, 3,
     "* Dangerous taxiing turns - these cause discomfort and stress.", nullptr},
    {[](const R& r) { return Clear(r.BrakingDuringTakeoff); }, nullptr, nullptr, 3,
     "* Braking during takeoff - watch those feet.", nullptr},
    {[](const R& r) { return Clear(r.PoorTakeoffSteering); }, "* Good take off steering.", WithTakeOff, 3,
     "* Poor steering during takeoff - stay in the centre of the runway.", nullptr,
     "* Poor steering during takeoff - maintain a constant heading."},
    {[](const R& r) { return Clear(r.LateRotation); }, "* Rotation was not late.", WithTakeOff, 3,
     "* Late rotation - when Vr is reached - take off.", nullptr},
    {[](const R& r) { return Clear(r.FlapsNotUpDuringTaxi); }, "* Appropriate position of flaps during taxi.",
     WithFlaps, 3, "* Flaps down while taxiing - get them up.", nullptr},
    {[](const R& r) { return Clear(r.PoorElevatorTaxiWind[0]) && Clear(r.PoorElevatorTaxiWind[1]); }, nullptr,
     nullptr, 3, "* Poor elevator control during taxi in wind - danger of flipping.", nullptr},
    {[](const R& r) { return Clear(r.PoorAileronTaxiWind[0]) && Clear(r.PoorAileronTaxiWind[1]); }, nullptr, nullptr,
     3, "* Poor aileron control during taxi in wind - danger of flipping.", nullptr},
    {[](const R& r) { return Clear(r.TaxiTooFast); }, "* Safe taxi speed.", nullptr, 3,
     "* Poor attention to taxi speed - dangerous to yourself and others.", nullptr},
    {[](const R& r) { return Clear(r.TaxiThrottleAndBrakes); }, nullptr, nullptr, 3,
     "* Throttle and brakes during taxi - bad for many systems.", nullptr},
    {[](const R& r) { return Clear(r.RoughWheelBrakes); }, "* Smooth braking during taxi.", nullptr, 3,
     "* Harsh braking - taxi gently and brake smoothly.", nullptr},
    {[](const R& r) { return Clear(r.DescentDuringTakeoff); }, "* Smooth climb during takeoff.", WithTakeOff, 3,
     "* Loss of altitude during takeoff - climb smoothly.", nullptr},
    {[](const R& r) { return Clear(r.WingsNotLevelNearGround); }, "* Wings level near ground.", nullptr, 3,
     "* Wings not level near ground - danger of clipping a wing.", nullptr},
    {[](const R& r) { return Clear(r.PoorlyCoordinatedTurns); }, "* Well coordinated turns.", nullptr, 3,
     "* Poorly coordinated turns - use your rudder correctly.", nullptr},
    {[](const R& r) { return Clear(r.Stalled); }, "* No stalls.", nullptr, 6,
     "* Dangerous stalls - don't let that happen again.", "ExceedStall.wav"},
    {[](const R& r) { return Clear(r.DangerOfStall); }, "* No flying dangerously close to stall speed.", nullptr, 5,
     "* Airspeed too low - you are risking stalls.", nullptr},
    {[](const R& r) { return Clear(r.DescendingTooFast); }, "* Smooth comfortable descent rate.", nullptr, 3,
     "* Rapid descent - dangerous and uncomfortable.", nullptr},
    {[](const R& r) { return Clear(r.DangerOfTailStrike); }, nullptr, nullptr, 3,
     "* Narrowly missed tail strike - watch your pitch: this could have been bad.", nullptr},
    {[](const R& r) { return Clear(r.NoseTooHigh); }, "* Pitch not too high.", nullptr, 2,
     "* Nose held too high - spilt drinks and worried expressions.", nullptr},
    {[](const R& r) { return Clear(r.NoseTooLow); }, "* Pitch not too low.", nullptr, 3,
     "* Nose held too low - we're not in combat.", nullptr},
    {[](const R& r) { return Clear(r.FlapsNotSetForLanding); }, "* Flaps down on time.", WithFlaps, 2,
     "* Flaps not down on time - plan your landing next time.", nullptr},
    {[](const R& r) { return Clear(r.TooFastToLand); }, "* Approach speed not too fast.", nullptr, 3,
     "* Excessive speed during approach - reduce speed earlier.", nullptr},
    {[](const R& r) { return Clear(r.CruisingFastAndLow); }, "* Low altitude speeds not too fast.", nullptr, 3,
     "* Excessive speed at low altitude - several complaints have been filed.", nullptr},
    {[](const R& r) { return Clear(r.FlewLowOverObstacle); }, "* Good clearance of obstacles.", nullptr, 3,
     "* Narrowly missed obstacles - plan your safety altitudes.", nullptr},
    {[](const R& r) { return Int(r.PoorTrimUse / 10.0) <= 0; }, nullptr, nullptr, 3,
     "* Poorly trimmed aircraft - trimmers are there to help: use them.", nullptr},
};
// Passing every row adds 97 points. Adding or removing a row also moves kStallCheck's index and
// this count.
static_assert(std::size(kChecks) == 31);

}  // namespace

FlightEvaluation EvaluateFlight(const FlightRecord& r, const FlightEndInputs& in, double startScore,
                                SoundRequests& sound) {
  FlightEvaluation result;
  double score = startScore;
  // problemCount only chooses the sounds and decides the clean-flight rule; the problem lines come
  // from the checks.
  const Long problemCount = FlightPPScore(r);
  sound.PlayAlways(problemCount > 0 ? "YouNeedToImprove.wav" : "GoodFlight.wav");

  for (int i = 0; i < static_cast<int>(std::size(kChecks)); ++i) {
    const FlightCheck& check = kChecks[i];
    if (check.passes(r)) {
      // A passed check with no commendation text, or whose commend predicate is false, adds its
      // points silently.
      if (check.commendation && (!check.commend || check.commend(r, in)))
        result.goodPoints += std::string(check.commendation) + "\r\n";
      score += check.points;
      continue;
    }
    if (check.sound) sound.PlayAlways(check.sound);
    // Only the take-off steering row has a float plane line; every other row keeps its normal
    // problem line on a float plane.
    const char* problem = in.floatPlane && check.floatPlaneProblem ? check.floatPlaneProblem : check.problem;
    result.problems += std::string(problem) + "\r\n";
    if (i == kStallCheck) ++i;
  }

  if (problemCount > 0) sound.PlayAlways("ProblemsYouNeedToWorkOn.wav");
  else if (IsTrue(r.CompleteFlight)) score = 100;
  // The weight bonus is added only at 60 or more, and before the duration and waypoint terms.
  if (score >= 60) score += WeightBonusFor(in.weightClass, in.iasStallLanding);
  // One point per 1000 seconds: an 1800-second flight adds 1.8.
  score += r.FlightDuration / 1000.0;
  score += WayPointFinalAnalysis(in.waypoints, in.heavyAircraft, sound);
  // Example: 50 after the checks is below 60, so it gets no weight bonus. Adding 1.8 for 1800 s
  // gives 51.8, and autopilot flying leaves 34.188 before the cut to hundredths, with waypoints
  // adding 0.
  if (AutopilotFlown(r)) score *= 0.66;
  score = CutToHundredths(score);
  // Any one of these zeroes the score, whatever was earned.
  if (SimRateWasAbnormal(r) || score < 0 || !IsTrue(r.CompleteFlight) || IsTrue(r.Crashed)) score = 0;
  result.score = score;

  // When no passed check wrote a commendation the text is "An awful flight.", even if points were
  // earned silently.
  const std::string commendations =
      result.goodPoints.empty() ? "An awful flight."
                                : "Flight commended in the following areas:[LIST]\r\n" + result.goodPoints + "[/LIST]   ";
  // A flight with no failed check reads "A smooth flight!", even when FlightPPScore counted
  // problems.
  const std::string problems = result.problems.empty() ? "A smooth flight!"
                                                       : "Flight included the following problems:[LIST]\r\n" +
                                                             result.problems + "[/LIST]Definite room for improvement...";
  const std::string notes = ScoreNotes(r);
  // The entry carries markup tags for the log book, and the score is written with two decimals, so
  // 51.8 shows as 51.80.
  result.entry = "\r\n\r\n[SCORE]Flight Score:" + Format(score, "##0.00") +
                 (IsTrue(r.CompleteFlight) ? "" : " (Flight did not include take off...)") + "[/SCORE]\r\n" + notes +
                 "\r\n" + commendations + "\r\n" + problems;
  return result;
}

}  // namespace vantorra
