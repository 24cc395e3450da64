#include "approach_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standin_aircraft.h"
#include "turn_reach.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kStableHeightFt = 500;   // established on the final from here down
constexpr double kSettleS = 30;           // on the final line before that height
constexpr double kStraightS = 10;         // the least straight flight between two turns
constexpr double kMostInterceptDeg = 91;  // 90 and the whole degree the placed heading may be off
constexpr double kOnTheLineNm = 0.01;     // placed on the centre line: side by the circuit's rule

// Where a point lies against the final: miles out before the landing threshold, and to the right
// of the final course.
struct FinalFrame {
  double outNm = 0;
  double rightNm = 0;
};

FinalFrame InFinalFrame(const RunwayEnd& runway, const GeoPoint& point) {
  const LineOffset o = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, point);
  return {-o.alongNm, o.acrossNm};
}

GeoPoint FromFinalFrame(const RunwayEnd& runway, double outNm, double rightNm) {
  const GeoPoint onLine = Travel(runway.LandingThreshold(), runway.courseDeg + 180, outNm);
  return rightNm == 0 ? onLine : Travel(onLine, runway.courseDeg + (rightNm > 0 ? 90 : -90), std::abs(rightNm));
}

Leg FinalLeg(const RunwayEnd& runway, double finalNm) {
  const double aimNm = AimingDistanceFt(runway) / kFeetPerNm;
  return {Travel(runway.LandingThreshold(), runway.courseDeg, aimNm), runway.courseDeg, finalNm + aimNm};
}

// What the aircraft needs at the speed it was placed at (or the approach speed, when faster):
// room for its turns, and a final from the aiming point up past 500 ft on the path with some
// seconds more before it.
struct Needs {
  double knots = 0;
  TurnReach quarterTurn;  // 90 degrees
  double straightNm = 0;
  double finalNm = 0;
  double circuitWidthNm = 0;
};

Needs NeedsOf(const RunwayEnd& runway, const AircraftFigures& figures, double placedKt) {
  Needs needs;
  needs.knots = std::max(placedKt, figures.ApproachSpeedKt());
  needs.quarterTurn = ReachOfTurn(needs.knots, 90);
  needs.straightNm = needs.knots * kStraightS / 3600;
  const double stableNm = kStableHeightFt / std::tan(3 * kRadiansPerDegree) / kFeetPerNm - AimingDistanceFt(runway) / kFeetPerNm;
  needs.finalNm = std::max(0.0, stableNm) + needs.knots * kSettleS / 3600;
  // Out of the turn onto the base leg, a little straight, and the turn onto the final.
  needs.circuitWidthNm = needs.quarterTurn.alongNm + needs.straightNm + needs.quarterTurn.towardNm;
  return needs;
}

// Out beside the final on one side, `widthNm` from it, a base leg across to the final `finalNm`
// out, and the final. From `from`, the miles out the circuit's leg needs to be reached and turned
// off again are added to the final.
std::vector<Leg> CircuitLegs(const RunwayEnd& runway, const FinalFrame& from, double side, double widthNm,
                             double finalNm, const Needs& needs) {
  const double width = std::max(widthNm, needs.circuitWidthNm);
  const double driftOutNm = std::max(0.0, width - std::abs(from.rightNm)) / std::tan(kWidestJoinDeg * kRadiansPerDegree);
  const double turnsNm = 2 * (needs.quarterTurn.alongNm + needs.quarterTurn.towardNm) + needs.straightNm;
  const double final = std::max({finalNm, needs.finalNm, from.outNm + driftOutNm + turnsNm});
  return {{FromFinalFrame(runway, final, side * width), WrapDegrees(runway.courseDeg + 180), 0},
          {FromFinalFrame(runway, final, 0), WrapDegrees(runway.courseDeg - side * 90), width},
          FinalLeg(runway, final)};
}

// Straight to a point of the centre line at least a final's length out, turning onto the final
// there, where the turn is no more than 90 degrees and there is room for it; else the circuit on
// the side the aircraft is.
std::vector<Leg> InterceptLegs(const RunwayEnd& runway, const GeoPoint& here, const FinalFrame& from,
                               const FinalFrame& centreLinePoint, const Needs& needs) {
  const double joinNm = std::max(centreLinePoint.outNm, needs.finalNm);
  const GeoPoint join = FromFinalFrame(runway, joinNm, 0);
  const double course = CourseDeg(here, join);
  const double turnDeg = std::abs(AngleDifference(runway.courseDeg, course));
  const double leadNm = ReachOfTurn(needs.knots, turnDeg).towardNm / std::sin(std::max(turnDeg, 1.0) * kRadiansPerDegree);
  if (turnDeg <= kMostInterceptDeg && DistanceNm(here, join) >= leadNm + needs.straightNm)
    return {{join, course, 0}, FinalLeg(runway, joinNm)};
  const double side = from.rightNm > kOnTheLineNm ? 1 : -1;
  return CircuitLegs(runway, from, side, std::abs(from.rightNm), joinNm, needs);
}

}  // namespace

double AimingDistanceFt(const RunwayEnd& runway) { return std::min(1000.0, runway.LandingLengthFt() / 4); }

std::optional<ApproachPlan> PlanApproach(const AircraftState& placed, const Scenery& scenery,
                                         const AircraftFigures& figures) {
  if (!IsFlyableSpeed(placed.indicatedAirspeedKt)) return std::nullopt;
  const std::optional<PlacementFit> fit = FitPlacement(placed, scenery);
  if (!fit) return std::nullopt;
  ApproachPlan plan;
  plan.runway = *fit->runway;
  plan.placedAs = fit->kind;
  const GeoPoint here{placed.latitudeDeg, placed.longitudeDeg};
  const FinalFrame from = InFinalFrame(plan.runway, here);
  const Needs needs = NeedsOf(plan.runway, figures, placed.indicatedAirspeedKt);
  switch (fit->kind) {
    case PlacedAs::StraightIn:
      plan.legs = {FinalLeg(plan.runway, from.outNm)};
      break;
    case PlacedAs::Intercept:
      plan.legs = InterceptLegs(plan.runway, here, from, InFinalFrame(plan.runway, fit->centreLinePoint), needs);
      break;
    case PlacedAs::Downwind:
    case PlacedAs::Base: {
      const double width = std::abs(from.rightNm);
      plan.legs = CircuitLegs(plan.runway, from, from.rightNm < 0 ? -1 : 1, width, width, needs);
      break;
    }
  }
  plan.holdHeightFt = placed.altitudeFt - plan.runway.elevationFt;
  return plan;
}

double MilesToAimingPoint(const ApproachPlan& plan, size_t leg, const GeoPoint& where) {
  double miles = -OffsetFromLine(plan.legs[leg].end, plan.legs[leg].courseDeg, where).alongNm;
  for (size_t next = leg + 1; next < plan.legs.size(); ++next) miles += plan.legs[next].lengthNm;
  return miles;
}

}  // namespace vantorra::sim
