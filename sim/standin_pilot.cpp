#include "standin_pilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kFeetPerSecondPerKnot = kFeetPerNm / 3600;
constexpr double kGravityFtPerS2 = 32.174;

constexpr double kLookaheadS = 20;           // the point on the leg the pilot steers for, ahead
constexpr double kMaxInterceptDeg = 30;
constexpr double kTurnBankDeg = 20;          // for when to start a turn onto the next leg
constexpr double kVerticalSpeedPerFootFpm = 8;
constexpr double kMaxDescentFpm = 950;
constexpr double kMaxClimbFpm = 500;
constexpr double kStableHeightFt = 500;      // at the approach speed from here down
constexpr double kSlowingKtPerNm = 20;
constexpr double kIdlePowerHeightFt = 50;    // about the threshold's height on the path
constexpr double kFlareTimeS = 3;            // the sink rate falls with the height over this time
constexpr double kFlareNoseUpDeg = 5;
constexpr double kFlareSlowingKt = 5;
constexpr double kNoseDownS = 1.5;           // after the touchdown: then flaps up and brakes
constexpr double kTaxiSpeedKt = 15;
constexpr double kRollOutLookaheadFt = 500;
constexpr double kGearDownHeightFt = 2000;
constexpr double kSpeedBrakesArmedHeightFt = 1500;
constexpr double kHoldCourseFlareFt = 30;    // the pilot without a runway
constexpr double kHoldCourseTouchdownFpm = 150;

double Degrees(double radians) { return radians / kRadiansPerDegree; }

// The wind correction for a track: the heading less the track, into the wind.
double WindCorrectionDeg(const AircraftState& s, double trackDeg) {
  if (s.indicatedAirspeedKt <= 0) return 0;
  const double crosswind = s.windSpeedKt * std::sin((s.windDirectionDeg - trackDeg) * kRadiansPerDegree);
  return Degrees(std::asin(std::clamp(crosswind / s.indicatedAirspeedKt, -0.5, 0.5)));
}

// On the ground in a wind the stick goes into a wind from ahead and away from one from behind
// (the aileron on the wind's side up, then down), and forward with the wind from behind.
void HoldControlsForTheWind(AircraftState& s) {
  const double from = AngleDifference(s.windDirectionDeg, s.trueHeadingDeg);  // negative: from the left
  const double side = from < 0 ? -1 : 1;
  const bool sideways = s.windSpeedKt > 0 && std::abs(from) > 20 && std::abs(from) < 160;
  s.aileron = !sideways ? 0 : std::abs(from) <= 90 ? side : -side;
  s.elevator = s.windSpeedKt > 0 && std::abs(from) > 100 ? -1 : 0;
}

}  // namespace

StandInPilot::StandInPilot(AircraftFigures figures, PilotHabits habits)
    : figures_(std::move(figures)), habits_(habits) {}

void StandInPilot::Placed(AircraftState& s, const Scenery* scenery) {
  plan_ = scenery ? PlanApproach(s, *scenery) : std::nullopt;
  leg_ = 0;
  flaring_ = false;
  placedSpeedKt_ = s.indicatedAirspeedKt;
  flapsDeg_ = s.flapsDeg;
  if (plan_) s.nav1ObsDeg = plan_->runway.MagneticHeading();
}

FlightControls StandInPilot::Step(AircraftState& s) {
  if (!plan_) return HoldCourse(s);
  if (s.onGround) return RollOut(s);
  return Approach(s);
}

FlightControls StandInPilot::HoldCourse(const AircraftState& s) const {
  const bool flaring = s.HeightAboveGroundFt() <= kHoldCourseFlareFt;
  return {.headingDeg = s.trueHeadingDeg,
          .verticalSpeedFpm = flaring ? -kHoldCourseTouchdownFpm : -PathVerticalSpeedFpm(s.groundSpeedKt, 3),
          .airspeedKt = s.indicatedAirspeedKt,
          .flapsDeg = s.flapsDeg,
          .throttle = s.engines[0].throttle,
          .brakes = true};
}

void StandInPilot::NextLegWhenDue(const GeoPoint& here, double groundSpeedKt) {
  while (leg_ + 1 < plan_->legs.size()) {
    const Leg& leg = plan_->legs[leg_];
    const double turnDeg = std::abs(AngleDifference(plan_->legs[leg_ + 1].courseDeg, leg.courseDeg));
    const double speed = groundSpeedKt * kFeetPerSecondPerKnot;
    const double radiusNm = speed * speed / (kGravityFtPerS2 * std::tan(kTurnBankDeg * kRadiansPerDegree)) / kFeetPerNm;
    const double leadNm = radiusNm * std::tan(turnDeg / 2 * kRadiansPerDegree);
    if (-OffsetFromLine(leg.end, leg.courseDeg, here).alongNm > leadNm) return;
    ++leg_;
  }
}

// The track that brings the aircraft onto the leg's line some seconds ahead.
double StandInPilot::TrackToLeg(const Leg& leg, const GeoPoint& here, double groundSpeedKt) const {
  const double lookaheadFt = std::max(groundSpeedKt, 40.0) * kFeetPerSecondPerKnot * kLookaheadS;
  const double acrossFt = OffsetFromLine(leg.end, leg.courseDeg, here).acrossNm * kFeetPerNm - habits_.driftFt;
  return leg.courseDeg - std::clamp(Degrees(std::atan2(acrossFt, lookaheadFt)), -kMaxInterceptDeg, kMaxInterceptDeg);
}

// Flap notch k (of n) goes out below a speed falling evenly from the flaps' limit (notch 1) to
// the approach speed (the last notch); flaps once set stay.
double StandInPilot::FlapsFor(double airspeedKt) {
  const std::vector<double>& notches = figures_.flapNotchesDeg;
  const size_t n = notches.size() - 1;
  const double approach = figures_.ApproachSpeedKt();
  for (size_t k = n; k >= 1; --k) {
    const double below = n == 1 ? figures_.flapLimitKt
                                : figures_.flapLimitKt - (figures_.flapLimitKt - approach) * double(k - 1) / double(n - 1);
    if (airspeedKt <= below + 0.5) {
      flapsDeg_ = std::max(flapsDeg_, notches[k]);
      break;
    }
  }
  return flapsDeg_;
}

FlightControls StandInPilot::Approach(AircraftState& s) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  NextLegWhenDue(here, s.groundSpeedKt);
  const Leg& leg = plan_->legs[leg_];
  const bool onFinal = leg_ + 1 == plan_->legs.size();
  const double height = s.altitudeFt - plan_->runway.elevationFt;
  const double toAimNm = MilesToAimingPoint(*plan_, leg_, here);
  if (height < kGearDownHeightFt) s.gearDown = true;
  if (figures_.hasSpoilers && height < kSpeedBrakesArmedHeightFt) s.spoilersArmed = true;

  FlightControls c;
  const double track = TrackToLeg(leg, here, s.groundSpeedKt);
  c.headingDeg = WrapDegrees(track + WindCorrectionDeg(s, track));

  // Level at the placed height until the path comes down to it, then down the path.
  const double pathVs = PathVerticalSpeedFpm(s.groundSpeedKt, plan_->glidePathDeg);
  const double pathHeight = std::tan(plan_->glidePathDeg * kRadiansPerDegree) * toAimNm * kFeetPerNm;
  const bool onPath = pathHeight < plan_->holdHeightFt;
  const double target = onPath ? pathHeight : plan_->holdHeightFt;
  c.verticalSpeedFpm = std::clamp((onPath ? -pathVs : 0) + kVerticalSpeedPerFootFpm * (target - height),
                                  -kMaxDescentFpm, kMaxClimbFpm);

  const double approach = figures_.ApproachSpeedKt();
  const double stableNm = kStableHeightFt / std::tan(plan_->glidePathDeg * kRadiansPerDegree) / kFeetPerNm;
  c.airspeedKt = std::clamp(approach + (toAimNm - stableNm) * kSlowingKtPerNm, approach,
                            std::max(placedSpeedKt_, approach));
  c.flapsDeg = FlapsFor(s.indicatedAirspeedKt);
  const bool slowing = s.indicatedAirspeedKt > c.airspeedKt + 3;
  c.throttle = height < kIdlePowerHeightFt && onFinal ? 0 : slowing ? 0.1 : onPath ? 0.35 : 0.6;

  // The flare: the sink rate falls with the height to the touchdown rate, the nose comes up
  // and is straightened down the runway while a slip keeps the track.
  const double flareHeight = pathVs * kFlareTimeS / 60 * habits_.flareHeightFactor;
  if (onFinal && (flaring_ || height <= flareHeight)) {
    flaring_ = true;
    c.verticalSpeedFpm = -std::max(habits_.touchdownRateFpm, height * 60 / kFlareTimeS);
    c.noseUpDeg = kFlareNoseUpDeg;
    c.airspeedKt = approach - kFlareSlowingKt;
    c.sideslipDeg = AngleDifference(c.headingDeg, plan_->runway.courseDeg);
    c.headingDeg = plan_->runway.courseDeg;
  }
  return c;
}

// Steered along the centre line, the controls held for the wind; once the nose is down the flaps
// come up and the brakes go on, no harder than leaves the flaps time to be up by taxi speed.
FlightControls StandInPilot::RollOut(AircraftState& s) const {
  HoldControlsForTheWind(s);
  const RunwayEnd& runway = plan_->runway;
  const double acrossFt = OffsetFromLine(runway.end, runway.courseDeg, {s.latitudeDeg, s.longitudeDeg}).acrossNm * kFeetPerNm;
  const bool noseDown = s.secondsOnGround > kNoseDownS;
  const FlightModelSettings model;
  const double flapsUpInS = s.flapsDeg / model.flapRateDegPerS;
  return {.headingDeg = WrapDegrees(runway.courseDeg - std::clamp(Degrees(std::atan2(acrossFt, kRollOutLookaheadFt)), -3.0, 3.0)),
          .flapsDeg = noseDown ? 0 : s.flapsDeg,
          .throttle = 0,
          .brakes = noseDown && (flapsUpInS == 0 || s.groundSpeedKt > kTaxiSpeedKt + model.brakingKtPerS * flapsUpInS)};
}

}  // namespace vantorra::sim
