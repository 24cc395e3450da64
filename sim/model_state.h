#pragma once
// The stand-in's aircraft: the physical state the simulator would hold, in ordinary units.
// The encoder turns it into the simulator's offsets; the flight model and scripted flights move
// it; the program's writes change it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantorra::sim {

struct EngineState {
  bool combustion = false;
  double n1Percent = 0;
  double throttle = 0;        // -0.25 (full reverse) to 1 (full forward)
  double mixture = 0;         // 0 (cut-off) to 1 (full rich)
  int magnetos = 0;           // 0 off, 1 right, 2 left, 3 both, 4 start
  double hydraulicPsi = 0;
  bool antiIce = false;       // carburettor heat on a piston engine
  bool failed = false;
  bool onFire = false;
  // Switches the simulator keeps for the first two engines only.
  bool fuelValveOpen = false;
  bool fuelPump = false;
  bool generator = false;
};

struct TankState {
  double percent = 0;      // 0 to 100
  double capacityGal = 0;  // US gallons
};

struct CloudLayer {
  double baseFt = 0;
  double topFt = 0;
  double coverOctas = 0;  // 0 to 8
};

struct TrafficEntry {
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  double altitudeFt = 0;
  double headingDeg = 0;
  double groundSpeedKt = 0;
  double verticalSpeedFpm = 0;
  std::string atcId;  // at most 14 characters reach the table
  int state = 0;      // the simulator's state code of the traffic
};

// Indexes of the instrument and system failure flags, in the simulator's order. The engines'
// failures (index 7) are kept per engine.
enum Failure : int {
  kFailAdf = 0,
  kFailAsi,
  kFailAltimeter,
  kFailAttitude,
  kFailCom1,
  kFailCompass,
  kFailElectrics,
  kFailEngines,  // not used in `failures`: see EngineState::failed
  kFailFuelIndicator,
  kFailHeadingIndicator,
  kFailVsi,
  kFailTransponder,
  kFailNav1,
  kFailPitot,
  kFailTurnCoordinator,
  kFailVacuum,
  kFailureCount
};

// Light switch bits.
enum LightBit : int {
  kLightNav = 1,
  kLightBeacon = 2,
  kLightLanding = 4,
  kLightTaxi = 8,
  kLightStrobe = 16,
  kLightPanel = 32,
};

struct AircraftState {
  // ---- Simulator clock and settings.
  // Seconds since midnight UTC and the UTC date (the local time follows from the longitude:
  // sim_clock.h; the time-of-day flag from the sun there: sun_position.h). It starts on 21 June
  // at 18:00 UTC, in daylight at every airport of the scenery list from California to Innsbruck.
  double zuluSeconds = 18 * 3600;
  int dayOfYear = 172;
  int unitsOfMeasure = 0;          // 0 US, 1 UK, 2 metric (the altimeter then reads metres)
  int simulatorEditionCode = 0;
  double simulationRate = 1;

  // ---- Simulator state flags.
  bool paused = false;
  bool scriptPaused = false;  // a pause the script sets; shown like the program's, ends with the script's
  bool linkDown = false;      // batches are answered 0 while set (a link drop)
  bool replayActive = false;
  bool inMenuOrDialog = false;
  bool notReadyToFly = false;
  bool crashed = false;
  bool stallWarning = false;
  bool onGround = true;
  int groundSurfaceType = 4;  // 2 is water

  // ---- Position and attitude.
  double latitudeDeg = 0;
  double longitudeDeg = 0;
  double altitudeFt = 0;         // above sea level
  double groundElevationFt = 0;  // of the ground under the aircraft
  double pitchDeg = 0;           // nose up positive
  double bankDeg = 0;            // right wing down positive
  double trueHeadingDeg = 0;
  double sideslipDeg = 0;           // the air track less the heading (a slip into the wind)
  double magneticVariationDeg = 0;  // east positive, west negative

  // ---- Speeds and forces.
  double groundSpeedKt = 0;
  double indicatedAirspeedKt = 0;
  double verticalSpeedFpm = 0;  // climbing positive
  double maxSpeedKt = 160;      // barber pole
  double gForce = 1;
  double turnBall = 0;          // -1 to 1

  // ---- Flight controls and surfaces.
  double elevator = 0;  // -1 to 1, each as the simulator's control axis
  double aileron = 0;
  double rudder = 0;
  double elevatorTrim = 0;
  double spoilerLever = 0;  // 0 to 1
  double leftSpoiler = 0;   // 0 to 1
  double rightSpoiler = 0;
  bool spoilersArmed = false;
  bool hasFlaps = true;
  double flapsDeg = 0;
  bool gearDown = true;           // the lever
  double leftGearExtension = 1;   // 0 up to 1 down
  bool parkingBrake = false;
  bool brakesApplied = false;
  int autoBrake = 1;              // 0 RTO, 1 off, 2 and up the settings

  // ---- Engines.
  int engineCount = 1;
  int engineType = 0;  // 0 piston, 1 jet, 2 sailplane, 3 helicopter, 4 rocket, 5 turboprop
  std::array<EngineState, 4> engines{};
  int primer = 0;

  // ---- Fuel and weights.
  TankState centreTank;
  TankState leftMainTank;
  TankState leftAuxTank;
  TankState leftTipTank;
  TankState rightMainTank;
  double fuelWeightPerGallonLb = 6;
  int fuelSelector = 1;
  bool crossfeed = false;
  double zeroFuelWeightLb = 0;

  // ---- Systems and switches.
  int lights = 0;  // LightBit mask
  int doors = 0;   // bit per exit, set when open
  bool batteryMaster = false;
  bool avionicsMaster = false;
  bool electricalSwitch3102 = false;
  bool pitotHeat = false;
  bool wingAntiIce = false;
  bool noSmokingSign = false;
  bool seatBeltsSign = false;
  bool apuRunning = false;
  bool apuStarter = false;
  bool flag0790 = false;
  bool flag07A0 = false;
  std::array<bool, kFailureCount> failures{};

  // ---- Radios and navigation.
  double com1Mhz = 122.8;
  double com1StandbyMhz = 122.8;
  double com2Mhz = 122.9;
  double com2StandbyMhz = 122.9;
  // On a fresh aircraft the NAV radios are on VOR channels above the localiser band (108.10 to
  // 111.95), which no ILS can use: nothing is received until an ILS is tuned.
  double nav1Mhz = 113.9;
  double nav1StandbyMhz = 113.9;
  double nav2Mhz = 116.8;
  int transponder = 7000;  // four octal digits written as a decimal number
  double nav1ObsDeg = 0;
  int nav1ToFrom = 0;
  bool nav1GlideslopeAlive = false;
  double nav1LocalizerNeedle = 0;   // -1 to 1
  double nav1GlideslopeNeedle = 0;  // -1 to 1
  double ilsCourseDeg = 0;          // true course of the localiser NAV1 receives
  int navRadioFlags = 0;
  double dme1Nm = 0;
  bool innerMarker = false;
  bool middleMarker = false;
  bool outerMarker = false;
  std::string vor1Ident;
  std::string vor1Name;
  std::string adf1Ident;

  // ---- Autopilot.
  bool autopilotMaster = false;
  bool autopilotNav1Hold = false;
  bool autopilotHeadingHold = false;
  bool autopilotAltitudeHold = false;
  bool autopilotAirspeedHold = false;
  bool autopilotMachHold = false;
  bool autopilotRpmHold = false;
  bool autopilotApproachHold = false;
  bool autoThrottleArm = false;
  bool yawDamper = false;
  bool flightDirector = false;
  double autopilotHeadingDeg = 0;
  double autopilotAltitudeFt = 0;
  double autopilotAirspeedKt = 0;
  double decisionHeightM = 0;

  // ---- Weather.
  double windSpeedKt = 0;
  double windDirectionDeg = 0;  // true, where the wind comes from
  double surfaceWindSpeedKt = 0;
  double surfaceWindDirectionDeg = 0;
  bool surfaceWindGusts = false;
  double visibilityMiles = 20;
  double outsideTempC = 15;
  double totalAirTempC = 15;
  int precipitationRate = 0;  // 0 to 5
  int precipitationType = 0;  // 0 none, 1 rain, 2 snow
  std::array<CloudLayer, 3> clouds{};

  // ---- Identity texts and paths.
  std::string title;
  std::string airFilePath;
  std::string flightPlanPath;
  std::string atcFlightNumber;
  std::string atcId;
  std::string atcAirline;
  std::string atcType;

  // ---- AI traffic (at most 96 entries each).
  std::vector<TrafficEntry> groundTraffic;
  std::vector<TrafficEntry> airTraffic;
  // How many slots the tables' count words cover; the entries beyond stay in the table as
  // stale rows. -1: every entry.
  int groundTrafficCount = -1;
  int airTrafficCount = -1;

  // Seconds since the wheels last touched the ground (the flight model's own count).
  double secondsOnGround = 0;

  double HeightAboveGroundFt() const { return altitudeFt - groundElevationFt; }
};

// A single-engine trainer parked on the ground, engine running, ready for a flight.
AircraftState DefaultAircraft();

}  // namespace vantorra::sim
