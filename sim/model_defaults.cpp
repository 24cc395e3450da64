/*
 * Builds the starting aircraft: a single piston engine running, parked on the ground with the
 * parking brake set, with fuel, electrics, radios, lights and one cloud layer filled in. Every
 * other field keeps the AircraftState default.
 */
#include "model_state.h"

namespace vantorra::sim {

AircraftState DefaultAircraft() {
  AircraftState s;
  s.title = "Stand-in Cessna 172";
  s.airFilePath = "SimObjects\\Airplanes\\StandIn172\\standin172.air";
  s.atcType = "Cessna";
  s.atcId = "N172SI";
  s.atcAirline = "";
  s.atcFlightNumber = "";

  s.latitudeDeg = 47.4647;
  s.longitudeDeg = 8.5492;
  s.groundElevationFt = 1416;
  // Starting level with the ground elevation keeps the height above ground at zero, so the flight
  // model rolls rather than flies.
  s.altitudeFt = s.groundElevationFt;
  s.trueHeadingDeg = 280;
  s.magneticVariationDeg = 2;
  s.onGround = true;
  s.parkingBrake = true;
  s.maxSpeedKt = 163;

  s.engineCount = 1;
  s.engineType = 0;
  EngineState& engine = s.engines[0];
  engine.combustion = true;
  // 20 percent is the N1 the flight model targets for a running engine at zero throttle, so the
  // engine starts already settled at idle.
  engine.n1Percent = 20;
  engine.mixture = 1;
  engine.magnetos = 3;
  engine.fuelValveOpen = true;
  engine.fuelPump = false;
  engine.generator = true;

  // Full tanks: 100 percent of 26 US gallons each.
  s.leftMainTank = {100, 26};
  s.rightMainTank = {100, 26};
  s.fuelWeightPerGallonLb = 6;
  s.fuelSelector = 3;
  s.zeroFuelWeightLb = 1950;

  s.batteryMaster = true;
  s.avionicsMaster = true;
  s.electricalSwitch3102 = true;
  s.flag07A0 = true;
  s.lights = kLightNav | kLightBeacon;
  s.com1Mhz = 118.1;
  s.com2Mhz = 128.55;
  s.transponder = 7000;
  s.visibilityMiles = 20;
  // One layer with its base at 3000 ft, its top at 4500 ft and 2 octas of cover.
  s.clouds[0] = {3000, 4500, 2};
  return s;
}

}  // namespace vantorra::sim
