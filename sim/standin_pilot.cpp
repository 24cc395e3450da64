#include "standin_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "standin_aircraft.h"
#include "turn_reach.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kFeetPerSecondPerKnot = kFeetPerNm / 3600;

constexpr double kLookaheadS = 20;           // the point on the leg the pilot steers for, ahead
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
constexpr double kStopMarginFt = 200;        // of runway left over when the brakes go on hard
constexpr double kRollOutLookaheadFt = 500;
constexpr double kGearDownHeightFt = 2000;
constexpr double kSpeedBrakesArmedHeightFt = 1500;
constexpr double kHoldCourseFlareFt = 30;    // the pilot without a runway
constexpr double kHoldCourseTouchdownFpm = 150;

double Degrees(double radians) { return radians / kRadiansPerDegree; }

// With the brakes on hard from `knots`.
double StoppingDistanceFt(double knots) {
  const FlightModelSettings model;
  return knots * knots * kFeetPerSecondPerKnot / (2 * model.brakingKtPerS);
}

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
  plan_ = scenery ? PlanApproach(s, *scenery, figures_) : std::nullopt;
  leg_ = 0;
  turning_ = false;
  flaring_ = false;
  placedSpeedKt_ = s.indicatedAirspeedKt;
  flapsDeg_ = s.flapsDeg;
  if (scenery && !IsFlyableSpeed(s.indicatedAirspeedKt)) TellUnflyableSpeed(s);
  if (!plan_) return;
  s.nav1ObsDeg = plan_->runway.MagneticHeading();
  if (const auto tooShort = RunwayTooShort(s.title); tooShort && notice_) notice_(*tooShort);
}

FlightControls StandInPilot::Step(AircraftState& s) {
  if (plan_ && !IsFlyableSpeed(s.indicatedAirspeedKt)) {
    TellUnflyableSpeed(s);
    plan_.reset();
  }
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

// The turn onto the next leg starts where it will roll out on the leg's line (or at the end of
// this leg, should the aircraft come to that first).
void StandInPilot::NextLegWhenDue(const AircraftState& s) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  while (leg_ + 1 < plan_->legs.size()) {
    const Leg& leg = plan_->legs[leg_];
    const Leg& next = plan_->legs[leg_ + 1];
    const double acrossNm = OffsetFromLine(next.end, next.courseDeg, here).acrossNm;
    const double rolledOutHeading = next.courseDeg + WindCorrectionDeg(s, next.courseDeg);
    const double turnDeg = std::abs(AngleDifference(rolledOutHeading, s.trueHeadingDeg));
    // The wind's part across the line, toward it from the side the aircraft is on.
    const double towardDeg = next.courseDeg + (acrossNm > 0 ? -90 : 90);
    const double windTowardKt = s.windSpeedKt * std::cos((s.windDirectionDeg + 180 - towardDeg) * kRadiansPerDegree);
    const bool pastTheEnd = OffsetFromLine(leg.end, leg.courseDeg, here).alongNm >= 0;
    if (!pastTheEnd && std::abs(acrossNm) > ReachOfTurn(s.indicatedAirspeedKt, turnDeg, windTowardKt).towardNm) return;
    ++leg_;
    turning_ = true;
  }
}

// The track that brings the aircraft onto the leg's line some seconds ahead.
double StandInPilot::TrackToLeg(const Leg& leg, const GeoPoint& here, double groundSpeedKt) const {
  const double lookaheadFt = std::max(groundSpeedKt, 40.0) * kFeetPerSecondPerKnot * kLookaheadS;
  const double acrossFt = OffsetFromLine(leg.end, leg.courseDeg, here).acrossNm * kFeetPerNm - habits_.driftFt;
  return leg.courseDeg - std::clamp(Degrees(std::atan2(acrossFt, lookaheadFt)), -kWidestJoinDeg, kWidestJoinDeg);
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
  NextLegWhenDue(s);
  const Leg& leg = plan_->legs[leg_];
  const bool onFinal = leg_ + 1 == plan_->legs.size();
  const double height = s.altitudeFt - plan_->runway.elevationFt;
  const double toAimNm = MilesToAimingPoint(*plan_, leg_, here);
  if (height < kGearDownHeightFt) s.gearDown = true;
  if (figures_.hasSpoilers && height < kSpeedBrakesArmedHeightFt) s.spoilersArmed = true;

  FlightControls c;
  // In a turn onto a leg the new course is asked for until the aircraft rolls out on it.
  const double track = turning_ ? leg.courseDeg : TrackToLeg(leg, here, s.groundSpeedKt);
  c.headingDeg = WrapDegrees(track + WindCorrectionDeg(s, track));
  if (turning_ && std::abs(AngleDifference(c.headingDeg, s.trueHeadingDeg)) <= kRollOutDeg) turning_ = false;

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
// come up and the brakes go on, no harder than leaves the flaps time to be up by taxi speed,
// unless the runway left needs them on hard, and then at once.
FlightControls StandInPilot::RollOut(AircraftState& s) const {
  HoldControlsForTheWind(s);
  const RunwayEnd& runway = plan_->runway;
  const LineOffset at = OffsetFromLine(runway.LandingThreshold(), runway.courseDeg, {s.latitudeDeg, s.longitudeDeg});
  const double acrossFt = at.acrossNm * kFeetPerNm;
  const double leftFt = runway.LandingLengthFt() - at.alongNm * kFeetPerNm;
  const bool noseDown = s.secondsOnGround > kNoseDownS;
  const FlightModelSettings model;
  const double flapsUpInS = s.flapsDeg / model.flapRateDegPerS;
  const bool gently = noseDown && (flapsUpInS == 0 || s.groundSpeedKt > kTaxiSpeedKt + model.brakingKtPerS * flapsUpInS);
  const bool hard = StoppingDistanceFt(s.groundSpeedKt) + kStopMarginFt >= leftFt;
  return {.headingDeg = WrapDegrees(runway.courseDeg - std::clamp(Degrees(std::atan2(acrossFt, kRollOutLookaheadFt)), -3.0, 3.0)),
          .flapsDeg = noseDown ? 0 : s.flapsDeg,
          .throttle = 0,
          .brakes = gently || hard};
}

// From the aiming point: the flare's float, the sink rate falling with the height from the flare
// height to the touchdown rate and then held, and the stop with the brakes on hard at once.
double StandInPilot::LandingDistanceFt() const {
  const double approach = figures_.ApproachSpeedKt();
  const double glidePathDeg = plan_ ? plan_->glidePathDeg : ApproachPlan{}.glidePathDeg;
  const double flareHeightFt = PathVerticalSpeedFpm(approach, glidePathDeg) * kFlareTimeS / 60 * habits_.flareHeightFactor;
  const double settledHeightFt = habits_.touchdownRateFpm * kFlareTimeS / 60;
  double flareS = std::min(flareHeightFt, settledHeightFt) * 60 / habits_.touchdownRateFpm;
  if (flareHeightFt > settledHeightFt) flareS += kFlareTimeS * std::log(flareHeightFt / settledHeightFt);
  const double floatFt = flareS * approach * kFeetPerSecondPerKnot - flareHeightFt / std::tan(glidePathDeg * kRadiansPerDegree);
  return std::max(0.0, floatFt) + StoppingDistanceFt(approach - kFlareSlowingKt);
}

std::optional<std::string> StandInPilot::RunwayTooShort(const std::string& aircraftTitle) const {
  if (!plan_) return std::nullopt;
  const RunwayEnd& runway = plan_->runway;
  const double neededFt = AimingDistanceFt(runway) + LandingDistanceFt();
  if (neededFt <= runway.LandingLengthFt()) return std::nullopt;
  return runway.icao + " runway " + runway.name + " is too short for the " + aircraftTitle + ": " +
         std::to_string(std::lround(runway.LandingLengthFt())) + " ft to land on, about " +
         std::to_string(std::lround(neededFt / 100) * 100) + " ft needed to stop";
}

void StandInPilot::TellUnflyableSpeed(const AircraftState& s) const {
  if (!notice_) return;
  char speeds[80];
  std::snprintf(speeds, sizeof speeds, "%.0f kt (0 to %.0f kt)", s.indicatedAirspeedKt, FastestStandInSpeedKt());
  notice_("the " + s.title + " cannot be flown at " + speeds + ": no approach, the heading held");
}

}  // namespace vantorra::sim
