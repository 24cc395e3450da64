#include "model_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kFeetPerNm = 6076.12;
constexpr double kDegrees = 180.0 / std::numbers::pi;

double MoveToward(double current, double target, double maxStep) {
  if (current < target) return std::min(current + maxStep, target);
  return std::max(current - maxStep, target);
}

// Vertical speed, in feet a minute, of a path at `angle` degrees flown at `knots`.
double PathVerticalSpeed(double knots, double angle) { return knots * kFeetPerNm / 60 * std::tan(angle / kDegrees); }

void AdvanceEngines(AircraftState& s, double dt, const FlightModelSettings& settings) {
  StopFailedEngines(s);
  for (EngineState& engine : s.engines) {
    const double target = engine.combustion ? 20 + 80 * std::clamp(engine.throttle, 0.0, 1.0) : 0;
    engine.n1Percent = MoveToward(engine.n1Percent, target, settings.n1RatePercentPerS * dt);
  }
}

void MoveAlongHeading(AircraftState& s, double dt) {
  const double nm = s.groundSpeedKt * dt / 3600;
  const double heading = s.trueHeadingDeg / kDegrees;
  s.latitudeDeg = std::clamp(s.latitudeDeg + nm * std::cos(heading) / 60, -89.9, 89.9);
  s.longitudeDeg += nm * std::sin(heading) / (60 * std::cos(s.latitudeDeg / kDegrees));
  if (s.longitudeDeg >= 180) s.longitudeDeg -= 360;
  if (s.longitudeDeg < -180) s.longitudeDeg += 360;
}

void Fly(AircraftState& s, double dt, const FlightModelSettings& settings) {
  const bool flaring = s.HeightAboveGroundFt() <= settings.flareHeightFt;
  if (flaring)
    s.indicatedAirspeedKt = std::max(0.0, s.indicatedAirspeedKt - settings.flareDecelerationKtPerS * dt);
  s.groundSpeedKt = s.indicatedAirspeedKt;

  const double targetVs =
      flaring ? settings.flareVerticalSpeedFpm : -PathVerticalSpeed(s.groundSpeedKt, settings.glidePathDeg);
  s.verticalSpeedFpm = MoveToward(s.verticalSpeedFpm, targetVs, settings.verticalAccelerationFpmPerS * dt);

  const double pathAngle =
      s.groundSpeedKt > 0 ? std::atan2(s.verticalSpeedFpm, s.groundSpeedKt * kFeetPerNm / 60) * kDegrees : 0;
  s.pitchDeg = MoveToward(s.pitchDeg, pathAngle + settings.approachPitchDeg, settings.pitchRateDegPerS * dt);
  s.bankDeg = MoveToward(s.bankDeg, 0, settings.bankRateDegPerS * dt);

  MoveAlongHeading(s, dt);
  s.altitudeFt += s.verticalSpeedFpm * dt / 60;
  if (s.altitudeFt <= s.groundElevationFt) {
    s.altitudeFt = s.groundElevationFt;
    s.onGround = true;
    s.verticalSpeedFpm = 0;
  }
}

void Roll(AircraftState& s, double dt, const FlightModelSettings& settings) {
  s.altitudeFt = s.groundElevationFt;
  s.verticalSpeedFpm = 0;
  s.groundSpeedKt = std::max(0.0, s.groundSpeedKt - settings.rolloutDecelerationKtPerS * dt);
  s.indicatedAirspeedKt = s.groundSpeedKt;
  s.brakesApplied = s.groundSpeedKt > 0;
  s.pitchDeg = MoveToward(s.pitchDeg, 0, settings.pitchRateDegPerS * dt);
  s.bankDeg = MoveToward(s.bankDeg, 0, settings.bankRateDegPerS * dt);
  MoveAlongHeading(s, dt);
}

}  // namespace

void StopFailedEngines(AircraftState& s) {
  for (int e = 0; e < static_cast<int>(s.engines.size()); ++e)
    if (e >= s.engineCount || s.engines[e].failed) s.engines[e].combustion = false;
}

void AdvanceClock(AircraftState& s, double seconds) {
  s.zuluSeconds += seconds * s.simulationRate;
  if (!(s.zuluSeconds >= 0 && s.zuluSeconds < kSecondsPerDay)) {
    const double days = std::floor(s.zuluSeconds / kSecondsPerDay);
    s.zuluSeconds -= days * kSecondsPerDay;
    if (std::isfinite(days)) {
      const double day = std::clamp(s.dayOfYear, 1, 365) - 1 + std::fmod(days, 365.0) + 365.0;
      s.dayOfYear = static_cast<int>(std::fmod(day, 365.0)) + 1;
    }
    if (!std::isfinite(s.zuluSeconds)) s.zuluSeconds = 0;
  }
}

void AdvanceFlight(AircraftState& s, double dt, const FlightModelSettings& settings) {
  if (dt <= 0 || s.crashed) return;
  AdvanceEngines(s, dt, settings);
  s.leftGearExtension = MoveToward(s.leftGearExtension, s.gearDown ? 1.0 : 0.0, settings.gearRatePerS * dt);
  s.windSpeedKt = s.surfaceWindSpeedKt;
  s.windDirectionDeg = s.surfaceWindDirectionDeg;
  if (s.onGround)
    Roll(s, dt, settings);
  else
    Fly(s, dt, settings);
}

}  // namespace vantorra::sim
