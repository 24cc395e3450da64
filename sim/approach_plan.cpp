#include "approach_plan.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kHeadingToleranceDeg = 10;   // the placed heading against the runway's course
constexpr double kCentreLineToleranceDeg = 3;  // the runway end seen from the aircraft
constexpr double kMinimumFinalNm = 2;          // a circuit's final, at least: established above 500 ft
constexpr double kCircuitOffsetNm[] = {0.3, 4};  // abeam the runway, between these
constexpr double kInterceptReachNm = 10;       // the centre line ahead, at most this far
constexpr double kShortestInterceptFinalNm = 0.5;

// The runway end whose extended centre line the aircraft is on: its course within a few degrees
// of the heading, its threshold ahead within a few degrees of that course. Of parallel runways
// the line the aircraft sits on is the one seen at the smallest angle.
const RunwayEnd* StraightInRunway(const AircraftState& s, const Scenery& scenery) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  const RunwayEnd* best = nullptr;
  double bestAngle = kCentreLineToleranceDeg;
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    if (std::abs(AngleDifference(s.trueHeadingDeg, end.courseDeg)) > kHeadingToleranceDeg) continue;
    const LineOffset o = OffsetFromLine(end.LandingThreshold(), end.courseDeg, here);
    if (o.alongNm >= 0) continue;
    const double angle = std::atan2(std::abs(o.acrossNm), -o.alongNm) / kRadiansPerDegree;
    if (angle <= bestAngle) {
      best = &end;
      bestAngle = angle;
    }
  }
  return best;
}

// The runway end whose extended centre line the aircraft's heading crosses ahead, well before the
// threshold and within reach: the placement of an intercept. The nearest crossing.
struct Intercept {
  const RunwayEnd* runway = nullptr;
  double finalNm = 0;  // from where the heading meets the centre line to the threshold
};
Intercept InterceptedRunway(const AircraftState& s, const Scenery& scenery) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  Intercept best;
  double bestNm = kInterceptReachNm;
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    const double angle = AngleDifference(s.trueHeadingDeg, end.courseDeg);
    if (std::abs(angle) <= kHeadingToleranceDeg || std::abs(angle) > 90) continue;
    const LineOffset o = OffsetFromLine(end.LandingThreshold(), end.courseDeg, here);
    const double toLineNm = -o.acrossNm / std::sin(angle * kRadiansPerDegree);
    const double finalNm = -(o.alongNm + toLineNm * std::cos(angle * kRadiansPerDegree));
    if (toLineNm <= 0 || toLineNm > bestNm || finalNm < kShortestInterceptFinalNm || finalNm > kInterceptReachNm * 2) continue;
    best = {&end, finalNm};
    bestNm = toLineNm;
  }
  return best;
}

// How far an offset is from one the placement can make: whole miles, or a minute's flight at the
// placed speed in the simulator's own rule (knots / 80 nm).
double OffsetMismatchNm(double offsetNm, double knots) {
  const double whole = std::abs(offsetNm - std::nearbyint(offsetNm));
  return std::min(whole, std::abs(offsetNm - knots / 80));
}

// The runway end the aircraft flies the downwind heading abeam of, between its threshold and a
// little beyond its far end; of parallel runways, the one the placement measured its offset from.
const RunwayEnd* CircuitRunway(const AircraftState& s, const Scenery& scenery) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  const RunwayEnd* best = nullptr;
  double bestMismatch = std::numeric_limits<double>::max();
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    if (std::abs(AngleDifference(s.trueHeadingDeg, end.courseDeg + 180)) > kHeadingToleranceDeg) continue;
    const LineOffset o = OffsetFromLine(end.LandingThreshold(), end.courseDeg, here);
    const double offset = std::abs(o.acrossNm);
    if (offset < kCircuitOffsetNm[0] || offset > kCircuitOffsetNm[1]) continue;
    if (o.alongNm < -0.5 || o.alongNm > end.LandingLengthFt() / kFeetPerNm + 0.5) continue;
    const double mismatch = OffsetMismatchNm(offset, s.indicatedAirspeedKt);
    if (mismatch < bestMismatch) {
      best = &end;
      bestMismatch = mismatch;
    }
  }
  return best;
}

Leg FinalLeg(const RunwayEnd& runway, double finalNm) {
  const double aimNm = AimingDistanceFt(runway) / kFeetPerNm;
  return {Travel(runway.LandingThreshold(), runway.courseDeg, aimNm), runway.courseDeg, finalNm + aimNm};
}

// Downwind on the side placed until the base leg, base across to the centre line a final's
// length before the threshold (the threshold then 45 degrees behind the downwind leg, or the
// downwind extended for a final long enough to be stable by 500 ft), final.
std::vector<Leg> CircuitLegs(const AircraftState& s, const RunwayEnd& runway) {
  const GeoPoint threshold = runway.LandingThreshold();
  const LineOffset o = OffsetFromLine(threshold, runway.courseDeg, {s.latitudeDeg, s.longitudeDeg});
  const double side = o.acrossNm < 0 ? -90 : 90;  // from the centre line out to the downwind leg
  const double offsetNm = std::abs(o.acrossNm);
  const double finalNm = std::max(offsetNm, kMinimumFinalNm);
  const GeoPoint finalStart = Travel(threshold, runway.courseDeg + 180, finalNm);
  const GeoPoint baseStart = Travel(finalStart, runway.courseDeg + side, offsetNm);
  return {{baseStart, WrapDegrees(runway.courseDeg + 180), 0},
          {finalStart, WrapDegrees(runway.courseDeg - side), offsetNm},
          FinalLeg(runway, finalNm)};
}

}  // namespace

double AimingDistanceFt(const RunwayEnd& runway) { return std::min(1000.0, runway.LandingLengthFt() / 4); }

std::optional<ApproachPlan> PlanApproach(const AircraftState& placed, const Scenery& scenery) {
  if (placed.onGround) return std::nullopt;
  ApproachPlan plan;
  if (const RunwayEnd* runway = StraightInRunway(placed, scenery)) {
    plan.runway = *runway;
    plan.legs = {FinalLeg(*runway, 0)};
  } else if (const Intercept intercept = InterceptedRunway(placed, scenery); intercept.runway) {
    plan.runway = *intercept.runway;
    const GeoPoint onCentreLine =
        Travel(intercept.runway->LandingThreshold(), intercept.runway->courseDeg + 180, intercept.finalNm);
    plan.legs = {{onCentreLine, WrapDegrees(placed.trueHeadingDeg), 0}, FinalLeg(*intercept.runway, intercept.finalNm)};
  } else if (const RunwayEnd* circuit = CircuitRunway(placed, scenery)) {
    plan.runway = *circuit;
    plan.legs = CircuitLegs(placed, *circuit);
  } else {
    return std::nullopt;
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
