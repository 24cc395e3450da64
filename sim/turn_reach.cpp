/*
 * Flies a turn in 0.05-second steps: the bank moves at the model's roll rate toward the bank asked
 * for the heading still to turn, the heading turns at the rate that bank gives, and each step's
 * travel across and along the new line is summed.
 */
#include "turn_reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kStepS = 0.05;

}  // namespace

TurnReach ReachOfTurn(double knots, double turnDeg, double windTowardKt, const FlightModelSettings& model) {
  TurnReach reach;
  // Rolled out, the heading is turned this far from the line into a wind across it.
  const double rolledOutDeg = knots > 0 ? -std::asin(std::clamp(windTowardKt / knots, -0.5, 0.5)) / kRadiansPerDegree : 0;
  double toTurn = std::clamp(turnDeg, 0.0, 180.0);
  double bank = 0;
  const double hoursPerStep = kStepS / 3600;
  while (toTurn > kRollOutDeg) {
    const double asked = BankAskedDeg(toTurn, model);
    bank = bank < asked ? std::min(bank + model.bankRateDegPerS * kStepS, asked)
                        : std::max(bank - model.bankRateDegPerS * kStepS, asked);
    // The min keeps the last step from turning past the new heading.
    toTurn -= std::min(TurnRateDegPerS(bank, knots) * kStepS, toTurn);
    const double offLineDeg = toTurn + rolledOutDeg;
    reach.towardNm += (knots * std::sin(offLineDeg * kRadiansPerDegree) + windTowardKt) * hoursPerStep;
    reach.alongNm += knots * std::cos(offLineDeg * kRadiansPerDegree) * hoursPerStep;
  }
  return reach;
}

}  // namespace vantorra::sim
