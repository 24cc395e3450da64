#pragma once
// The stand-in's flight model: point-mass kinematics over a flat world (the ground elevation of
// the state). Each step the aircraft moves toward what the pilot asks of it (FlightControls) at
// the rates an aircraft can: it banks to turn, yaws into a slip, changes speed, climbs or sinks,
// sets flaps and power; the air mass carries it with the wind. On the ground it rolls along its
// heading, steered and braked, and armed speed brakes deploy.
#include "model_state.h"

namespace vantorra::sim {

struct FlightControls {
  double headingDeg = 0;        // true heading to turn to
  double sideslipDeg = 0;       // the air track less the heading: a slip keeps the track with the nose turned
  double verticalSpeedFpm = 0;  // airborne
  double airspeedKt = 0;        // indicated
  double noseUpDeg = 2;         // the attitude above the flight path
  double flapsDeg = 0;
  double throttle = 0;          // of every engine, -0.25 to 1
  bool brakes = false;          // on the ground
};

struct FlightModelSettings {
  double speedChangeKtPerS = 1.5;
  double verticalAccelerationFpmPerS = 400;
  double pitchRateDegPerS = 3;
  double bankRateDegPerS = 8;
  double bankPerDegreeOfTurn = 1.5;  // bank asked per degree of heading still to turn
  double maxBankDeg = 25;
  double yawRateDegPerS = 4;         // into or out of a slip, and steering on the ground
  double flapRateDegPerS = 3;
  double gearRatePerS = 0.2;         // of full travel
  double n1RatePercentPerS = 20;
  double brakingKtPerS = 4;
  double rollingKtPerS = 1;          // slowing on the ground without brakes
  double touchdownSettleS = 1;       // the touchdown's sink rate shows while the gear takes the weight
};

// The simulator clock runs at the simulation rate; the date moves on at midnight.
void AdvanceClock(AircraftState& state, double seconds);

// One step of dt seconds: engines, gear, flaps and the aircraft's motion. The clock is not moved.
void AdvanceFlight(AircraftState& state, double seconds, const FlightControls& controls,
                   const FlightModelSettings& settings = {});

// A failed engine, or one beyond the engine count, burns no fuel: it stops at once.
void StopFailedEngines(AircraftState& state);

// The bank the model rolls toward with a heading still `toTurnDeg` to turn (negative: to the
// left), and the rate in degrees a second at which a bank turns the aircraft at its airspeed.
double BankAskedDeg(double toTurnDeg, const FlightModelSettings& settings);
double TurnRateDegPerS(double bankDeg, double airspeedKt);

// The aircraft is on the ground when it is no more than this above it.
inline constexpr double kOnGroundToleranceFt = 1;

// Vertical speed, in feet a minute, of a path `angleDeg` steep flown at `knots` over the ground.
double PathVerticalSpeedFpm(double knots, double angleDeg);

}  // namespace vantorra::sim
