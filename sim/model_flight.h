#pragma once
// The stand-in's flight model: straight-line kinematics with a pilot who flies whatever the
// aircraft was placed on as a final approach. Airborne, the aircraft keeps its heading and
// speed and descends on a fixed glide path over a flat world (the ground elevation of the
// state), flares near the ground, touches down and rolls out to a stop. Attitude and speeds
// move toward their targets at limited rates.
#include "model_state.h"

namespace vantorra::sim {

struct FlightModelSettings {
  double glidePathDeg = 3;
  double flareHeightFt = 30;
  double flareVerticalSpeedFpm = -150;
  double approachPitchDeg = 2;   // attitude on the glide path, above the flight path angle
  double rolloutDecelerationKtPerS = 4;
  double flareDecelerationKtPerS = 1;
  double verticalAccelerationFpmPerS = 300;
  double pitchRateDegPerS = 3;
  double bankRateDegPerS = 5;
  double gearRatePerS = 0.2;    // of full travel
  double n1RatePercentPerS = 20;
};

// The simulator clock runs at the simulation rate; the date moves on at midnight.
void AdvanceClock(AircraftState& state, double seconds);

// One step of dt seconds: engines, gear, and the aircraft's motion. The clock is not moved.
void AdvanceFlight(AircraftState& state, double seconds, const FlightModelSettings& settings = {});

// A failed engine, or one beyond the engine count, burns no fuel: it stops at once.
void StopFailedEngines(AircraftState& state);

// The aircraft is on the ground when it is no more than this above it.
inline constexpr double kOnGroundToleranceFt = 1;

}  // namespace vantorra::sim
