/*
 * Advances the aircraft state by one time step. AdvanceFlight first moves the engines, gear and
 * flaps and copies the surface wind into the wind in use. It then calls Roll on the ground or Fly
 * in the air. Fly sets onGround when the altitude reaches the ground elevation, and nothing in
 * this file sets it back to false. Each change is rate-limited through MoveToward or TurnToward,
 * so a target is reached only over several steps; the clock moves only through AdvanceClock.
 */
#include "model_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geodesy.h"
#include "sim_clock.h"

namespace vantorra::sim {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
// Turn rate in degrees a second of a coordinated turn: this times tan(bank) / knots.
constexpr double kTurnRateFactor = 1092.0;
constexpr double kLowestTurnSpeedKt = 30;

// Moves at most maxStep and never overshoots: from 100 toward 90 with a step of 4 gives 96, and
// from 92 gives 90.
double MoveToward(double current, double target, double maxStep) {
  if (current < target) return std::min(current + maxStep, target);
  return std::max(current - maxStep, target);
}

// Turns the shorter way round: from 350 toward 10 with a step of 4 the difference is 20, clamped
// to 4, giving 354.
double TurnToward(double current, double target, double maxStep) {
  const double turn = std::clamp(AngleDifference(target, current), -maxStep, maxStep);
  return WrapDegrees(current + turn);
}

void AdvanceEngines(AircraftState& s, double dt, const FlightControls& c, const FlightModelSettings& settings) {
  StopFailedEngines(s);
  // Throttle reaches only the engines within the engine count; the next loop still spools every
  // engine, so stopped ones wind down to zero N1.
  for (int e = 0; e < std::min<int>(s.engineCount, static_cast<int>(s.engines.size())); ++e) s.engines[e].throttle = c.throttle;
  for (EngineState& engine : s.engines) {
    // N1 runs from 20 percent at idle to 100 at full throttle; a reverse throttle is clamped to 0
    // and idles at 20.
    const double target = engine.combustion ? 20 + 80 * std::clamp(engine.throttle, 0.0, 1.0) : 0;
    engine.n1Percent = MoveToward(engine.n1Percent, target, settings.n1RatePercentPerS * dt);
  }
}

// The wind's component along the nose, from ahead positive.
double HeadwindKt(const AircraftState& s) {
  return s.windSpeedKt * std::cos((s.windDirectionDeg - s.trueHeadingDeg) / kDegrees);
}

void MoveAlong(AircraftState& s, double trackDeg, double knots, double dt) {
  // Knots times seconds over 3600 gives nautical miles; a nautical mile is a minute of latitude,
  // hence the division by 60.
  const double nm = knots * dt / 3600;
  const double track = trackDeg / kDegrees;
  s.latitudeDeg = std::clamp(s.latitudeDeg + nm * std::cos(track) / 60, -89.9, 89.9);
  // A degree of longitude shrinks with the cosine of the latitude; the clamp to 89.9 keeps this
  // divisor from reaching zero.
  s.longitudeDeg += nm * std::sin(track) / (60 * std::cos(s.latitudeDeg / kDegrees));
  // A step may go round the world more than once (at a speed written to the aircraft).
  s.longitudeDeg = std::remainder(s.longitudeDeg, 360.0);
  // remainder can return exactly 180, which is turned into -180 so that meridian has a single
  // value.
  if (s.longitudeDeg == 180) s.longitudeDeg = -180;
}

// Banks toward the asked air track (heading and slip) and turns at the bank's rate; the slip
// itself comes with the rudder, without bank.
void Turn(AircraftState& s, double dt, const FlightControls& c, const FlightModelSettings& settings) {
  const double airTrack = s.trueHeadingDeg + s.sideslipDeg;
  // Example: heading 90 with no slip, asked 120, gives 30 to turn, so the asked bank of 45 is
  // clamped to 25.
  const double toTurn = AngleDifference(c.headingDeg + c.sideslipDeg, airTrack);
  s.bankDeg = MoveToward(s.bankDeg, BankAskedDeg(toTurn, settings), settings.bankRateDegPerS * dt);
  const double rate = TurnRateDegPerS(s.bankDeg, s.indicatedAirspeedKt);
  // When a full step would pass the asked track, the turn stops exactly on it.
  const double turned = std::abs(rate * dt) < std::abs(toTurn) ? rate * dt : toTurn;
  s.sideslipDeg = MoveToward(s.sideslipDeg, c.sideslipDeg, settings.yawRateDegPerS * dt);
  // The heading is the new air track less the new slip, so yawing into a slip turns the nose while
  // the air track stays.
  s.trueHeadingDeg = WrapDegrees(airTrack + turned - s.sideslipDeg);
}

void Fly(AircraftState& s, double dt, const FlightControls& c, const FlightModelSettings& settings) {
  // A negative asked airspeed is held at 0.
  s.indicatedAirspeedKt = MoveToward(s.indicatedAirspeedKt, std::max(0.0, c.airspeedKt), settings.speedChangeKtPerS * dt);
  s.verticalSpeedFpm = MoveToward(s.verticalSpeedFpm, c.verticalSpeedFpm, settings.verticalAccelerationFpmPerS * dt);
  Turn(s, dt, c, settings);

  // The air mass moves with the wind, which blows from its direction.
  const double airTrack = (s.trueHeadingDeg + s.sideslipDeg) / kDegrees;
  const double wind = s.windDirectionDeg / kDegrees;
  // The air velocity less the wind vector; the wind blows from windDirectionDeg, so its velocity
  // points the opposite way. At 100 kt north into a 20 kt north wind, this gives 80 kt over the
  // ground.
  const double north = s.indicatedAirspeedKt * std::cos(airTrack) - s.windSpeedKt * std::cos(wind);
  const double east = s.indicatedAirspeedKt * std::sin(airTrack) - s.windSpeedKt * std::sin(wind);
  s.groundSpeedKt = std::hypot(north, east);
  MoveAlong(s, std::atan2(east, north) * kDegrees, s.groundSpeedKt, dt);

  // The path angle comes from the vertical speed over the forward speed in feet a minute; with no
  // airspeed the path is taken as level instead of plus or minus 90 degrees.
  const double pathAngle = s.indicatedAirspeedKt > 0
                               ? std::atan2(s.verticalSpeedFpm, s.indicatedAirspeedKt * kFeetPerNm / 60) * kDegrees
                               : 0;
  s.pitchDeg = MoveToward(s.pitchDeg, pathAngle + c.noseUpDeg, settings.pitchRateDegPerS * dt);
  s.altitudeFt += s.verticalSpeedFpm * dt / 60;
  // This is the touchdown: the aircraft is put on the ground, and from the next step Roll moves
  // it.
  if (s.altitudeFt <= s.groundElevationFt) {
    s.altitudeFt = s.groundElevationFt;
    s.onGround = true;
    s.secondsOnGround = 0;  // the sink rate stays until the gear has settled
    // The wheels take the sideways motion; the roll keeps the speed through the air.
    s.groundSpeedKt = std::max(0.0, s.indicatedAirspeedKt - HeadwindKt(s));
  }
}

void Roll(AircraftState& s, double dt, const FlightControls& c, const FlightModelSettings& settings) {
  s.secondsOnGround += dt;
  s.altitudeFt = s.groundElevationFt;
  // With the default settle time of 1 s and steps of 0.25 s, the sink rate is cleared on the
  // fourth step on the ground.
  if (s.secondsOnGround >= settings.touchdownSettleS) s.verticalSpeedFpm = 0;
  const double slowing = c.brakes ? settings.brakingKtPerS : settings.rollingKtPerS;
  s.groundSpeedKt = std::max(0.0, s.groundSpeedKt - slowing * dt);
  // The airspeed is the ground speed plus the headwind, so a stopped aircraft in a 10 kt headwind
  // reads 10 kt; a tailwind cannot make it negative.
  s.indicatedAirspeedKt = std::max(0.0, s.groundSpeedKt + HeadwindKt(s));
  s.brakesApplied = c.brakes && s.groundSpeedKt > 0;
  s.sideslipDeg = 0;  // the wheels roll where the nose points
  // Steering needs a rolling aircraft; when it is stopped, the heading holds.
  if (s.groundSpeedKt > 0) s.trueHeadingDeg = TurnToward(s.trueHeadingDeg, c.headingDeg, settings.yawRateDegPerS * dt);
  // Armed spoilers deploy fully on every ground step, and nothing here retracts them.
  if (s.spoilersArmed) s.spoilerLever = s.leftSpoiler = s.rightSpoiler = 1;
  s.pitchDeg = MoveToward(s.pitchDeg, 0, settings.pitchRateDegPerS * dt);
  s.bankDeg = MoveToward(s.bankDeg, 0, settings.bankRateDegPerS * dt);
  MoveAlong(s, s.trueHeadingDeg, s.groundSpeedKt, dt);
}

}  // namespace

double BankAskedDeg(double toTurnDeg, const FlightModelSettings& settings) {
  // With 10 degrees still to turn at the default 1.5 per degree, 15 degrees of bank is asked;
  // beyond about 16.7 degrees to turn, the 25-degree limit holds.
  return std::clamp(toTurnDeg * settings.bankPerDegreeOfTurn, -settings.maxBankDeg, settings.maxBankDeg);
}

double TurnRateDegPerS(double bankDeg, double airspeedKt) {
  // Below 30 kt the rate is worked out as at 30 kt, so a slow or stopped aircraft does not turn at
  // an unbounded rate. At 25 degrees of bank and 100 kt: 1092 × 0.466 / 100 ≈ 5.1 degrees a
  // second.
  return kTurnRateFactor * std::tan(bankDeg / kDegrees) / std::max(airspeedKt, kLowestTurnSpeedKt);
}

double PathVerticalSpeedFpm(double knots, double angleDeg) {
  // The ground speed in feet a minute times the tangent of the angle: 120 kt on a 3-degree path
  // gives 12152 × 0.0524 ≈ 637 fpm.
  return knots * kFeetPerNm / 60 * std::tan(angleDeg / kDegrees);
}

void StopFailedEngines(AircraftState& s) {
  // The loop covers all four slots, not only those within engineCount, so engines beyond the count
  // are always kept stopped.
  for (int e = 0; e < static_cast<int>(s.engines.size()); ++e)
    if (e >= s.engineCount || s.engines[e].failed) s.engines[e].combustion = false;
}

void AdvanceClock(AircraftState& s, double seconds) {
  // Elapsed seconds are scaled by the simulation rate, so at rate 4 one second moves the clock
  // four; FoldClock supplies the new day and time of day.
  const ClockTime now = FoldClock(s.dayOfYear, s.zuluSeconds + seconds * s.simulationRate);
  s.dayOfYear = now.dayOfYear;
  s.zuluSeconds = now.seconds;
}

void AdvanceFlight(AircraftState& s, double dt, const FlightControls& c, const FlightModelSettings& settings) {
  // A zero or negative step, or a crashed aircraft, leaves the state unchanged.
  if (dt <= 0 || s.crashed) return;
  AdvanceEngines(s, dt, c, settings);
  // Only the left gear's extension is moved toward the lever; at the default 0.2 a second, full
  // travel takes 5 seconds.
  s.leftGearExtension = MoveToward(s.leftGearExtension, s.gearDown ? 1.0 : 0.0, settings.gearRatePerS * dt);
  if (s.hasFlaps) s.flapsDeg = MoveToward(s.flapsDeg, c.flapsDeg, settings.flapRateDegPerS * dt);
  // The wind in use is always the surface wind, whatever the altitude.
  s.windSpeedKt = s.surfaceWindSpeedKt;
  s.windDirectionDeg = s.surfaceWindDirectionDeg;
  // Fly may set onGround, so the touchdown step is still flown and the steps after it are rolled.
  if (s.onGround)
    Roll(s, dt, c, settings);
  else
    Fly(s, dt, c, settings);
}

}  // namespace vantorra::sim
