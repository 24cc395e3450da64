// The stand-in's encoder against the program's decode: every value of the aircraft, encoded
// into the offsets and decoded from the poll images, comes back within the resolution the
// simulator keeps it in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "roundtrip_support.h"
#include "script.h"

namespace vantorra::sim {
namespace {

using testing::EncodeAndDecode;

// An aircraft with every switch off, so a single flag set shows alone.
AircraftState Quiet() {
  // Starts from the state's defaults and clears the ground, gear, gear extension and flaps values,
  // so a test that sets one switch sees only that one; the switch test's baseline row checks that
  // nothing else reads as set either.
  AircraftState s;
  s.onGround = false;
  s.gearDown = false;
  s.leftGearExtension = 0;
  s.hasFlaps = false;
  s.altitudeFt = 3000;
  return s;
}

// std::remainder brings the difference into -180..180, so its absolute value is the shorter way
// round: 0.3 against 359.7 gives a remainder of 0.6, not 359.4, so a heading that wraps past north
// still counts as close.
double TurnDifference(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The cases cover the origin, each sign pairing of latitude and longitude, points near both poles
// and near the date line, all within 1e-9 of a degree.
TEST(RoundTrip, PositionAcrossHemispheres) {
  const struct {
    double lat, lon;
  } cases[] = {{0, 0}, {47.4647, 8.5492}, {-33.9461, 151.1772}, {89.9, -179.9}, {-89.9, 179.9}, {51.4775, -0.4614}};
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.latitudeDeg = c.lat;
    s.longitudeDeg = c.lon;
    // Each call encodes into a fresh offset space, so nothing from the previous case can carry
    // over into this one.
    const SimSnapshot snap = EncodeAndDecode(s);
    EXPECT_NEAR(snap.Latitude, c.lat, 1e-9) << c.lat;
    EXPECT_NEAR(snap.Longitude, c.lon, 1e-9) << c.lon;
  }
}

// Each case is altitude, ground elevation and altimeter units; they cover an aircraft at field
// height, one below sea level over lower ground, a high cruise, an altimeter in metres and a low
// height over sea level ground.
TEST(RoundTrip, AltitudesToTheMetre) {
  const struct {
    double altitude, ground;
    int units;
  } cases[] = {
      {1416, 1416, 0}, {5500.7, 1416, 0}, {-1350, -1400, 0}, {41000, 0, 0}, {3000, 500, 2}, {35, 0, 0},
  };
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.altitudeFt = c.altitude;
    s.groundElevationFt = c.ground;
    s.unitsOfMeasure = c.units;
    const SimSnapshot snap = EncodeAndDecode(s);
    SCOPED_TRACE(c.altitude);
    // The simulator keeps whole metres where the decode reads them: within a metre and a bit.
    EXPECT_NEAR(snap.Altitude, c.altitude, 4);
    EXPECT_NEAR(snap.GroundAltitude, c.ground, 4);
    // The radio altitude is expected as height above the ground: 5500.7 over 1416 gives 4084.7,
    // and -1350 over -1400 gives 50.
    EXPECT_NEAR(snap.RadioAltitude.ToDouble(), c.altitude - c.ground, 4);
    EXPECT_EQ(snap.UnitsOfMeasure, c.units);
    // Units of 2 or more put the altimeter in metres; rounding to the nearest metre is off by at
    // most half a metre, about 1.64 ft, inside the tolerance of 2.
    if (c.units >= 2)
      EXPECT_NEAR(snap.IndicatedAltitude, c.altitude, 2);  // metres on the altimeter, shown in feet
    else
      EXPECT_NEAR(snap.IndicatedAltitude, c.altitude, 0.5);
  }
}

// An exact comparison: the indicated altitude keeps its minus sign below sea level and -500 comes
// back as a whole number of feet.
TEST(RoundTrip, AltimeterBelowSeaLevelReadsNegative) {
  AircraftState s = Quiet();
  s.altitudeFt = -500;
  s.groundElevationFt = -600;
  EXPECT_EQ(EncodeAndDecode(s).IndicatedAltitude, -500);
}

// The cases pair pitch and bank of opposite and equal signs, up to 89 degrees of pitch and 179 of
// bank.
TEST(RoundTrip, AttitudeBothSigns) {
  const struct {
    double pitch, bank;
  } cases[] = {{0, 0}, {5, -10}, {-5, 30}, {12.4, -45.6}, {-30, 179}, {89, -60}};
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.pitchDeg = c.pitch;
    s.bankDeg = c.bank;
    const SimSnapshot snap = EncodeAndDecode(s);
    // Whole degrees, rounded twice on the way: within one degree, with the sign kept.
    EXPECT_NEAR(snap.Pitch, c.pitch, 1) << c.pitch;
    EXPECT_NEAR(snap.Bank, c.bank, 1) << c.bank;
  }
}

// Each case gives the expected variation and magnetic heading as whole degrees: 100 true with 2
// east gives 98; 10 true with 5 west reads variation 355 and heading 15; 300 true with 20.4 west
// reads 340 and 320.4, kept as 320.
TEST(RoundTrip, HeadingAndMagneticVariation) {
  const struct {
    double trueHeading, variation;
    Long expectVariation, expectMagnetic;
  } cases[] = {
      {100, 2, 2, 98},      // east
      {10, -5, 355, 15},    // west reads as 360 less the variation
      {0, 0, 0, 0},         //
      {300, -20.4, 340, 320},
      {181.2, 10, 10, 171},
  };
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.trueHeadingDeg = c.trueHeading;
    s.magneticVariationDeg = c.variation;
    const SimSnapshot snap = EncodeAndDecode(s);
    // The true heading is compared with TurnDifference, so 0 and 360 count as the same heading.
    EXPECT_LE(TurnDifference(snap.TrueHeading, c.trueHeading), 1) << c.trueHeading;
    EXPECT_EQ(snap.MagneticVariation, c.expectVariation) << c.variation;
    EXPECT_EQ(snap.MagneticHeading, c.expectMagnetic) << c.trueHeading;
  }
  // 359.7 may come back as 359, 360 or 0; each is within one degree of it round the circle.
  AircraftState nearlyNorth = Quiet();
  nearlyNorth.trueHeadingDeg = 359.7;
  EXPECT_LE(TurnDifference(EncodeAndDecode(nearlyNorth).TrueHeading, 359.7), 1);
}

// Each case sets indicated, ground, vertical and maximum speed; indicated and maximum speed come
// back within half a knot and a little more.
TEST(RoundTrip, Speeds) {
  const struct {
    double indicated, ground, vertical, maxSpeed;
  } cases[] = {
      {0, 0, 0, 163}, {100.4, 98, -500, 250}, {62.5, 14, 750, 340}, {250, 480, -1500, 350}, {140, 140, 4000, 163},
  };
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.indicatedAirspeedKt = c.indicated;
    s.groundSpeedKt = c.ground;
    s.verticalSpeedFpm = c.vertical;
    s.maxSpeedKt = c.maxSpeed;
    const SimSnapshot snap = EncodeAndDecode(s);
    SCOPED_TRACE(c.indicated);
    EXPECT_NEAR(snap.IndicatedAirspeed, c.indicated, 0.51);
    // One metre a second is about 1.94 knots and one metre a minute about 3.28 ft a minute, so
    // these tolerances hold one unit's rounding.
    EXPECT_NEAR(snap.GroundSpeed, c.ground, 2.5);  // whole metres a second, rounded
    EXPECT_NEAR(snap.VerticalSpeed, c.vertical, 2);  // whole metres a minute
    EXPECT_NEAR(snap.MaxSpeed, c.maxSpeed, 0.51);
  }
}

// Each row is one input value and the readings it should give: at 1, g reads 625, a needle or the
// ball 127, and an axis -16383; at 0.5 they read 312, 64 and -8192.
TEST(RoundTrip, ForcesNeedlesAndControlInputs) {
  const struct {
    double value;
    Long g;       // 625 units a g
    Integer byte;  // a needle or the ball: 127 at full scale
    Integer axis;  // a control input, sign reversed by the decode
  } cases[] = {
      {0, 0, 0, 0}, {1, 625, 127, -16383}, {-1, -625, -127, 16383}, {0.5, 312, 64, -8192}, {-0.25, -156, -32, 4096},
  };
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.gForce = c.value;
    s.turnBall = c.value;
    s.nav1LocalizerNeedle = c.value;
    // The glideslope needle and the aileron take the negated value, so each case checks both signs
    // at once and shows that each field is written on its own.
    s.nav1GlideslopeNeedle = -c.value;
    s.elevator = c.value;
    s.aileron = -c.value;
    s.rudder = c.value;
    s.elevatorTrim = c.value;
    const SimSnapshot snap = EncodeAndDecode(s);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(snap.GForce, c.g);
    EXPECT_EQ(snap.TurnCoordinatorBall, c.byte);
    EXPECT_EQ(snap.Nav1LocalizerNeedle, c.byte);
    EXPECT_EQ(snap.Nav1GlideslopeNeedle, -c.byte);
    EXPECT_EQ(snap.ElevatorInput, c.axis);
    EXPECT_EQ(snap.AileronInput, -c.axis);
    EXPECT_EQ(snap.RudderInput, c.axis);
    EXPECT_EQ(snap.ElevatorTrim, c.axis);
  }
}

// Flaps read in 1/256 of a degree, so 30 degrees gives 7680; a full spoiler lever reads 16383.
TEST(RoundTrip, SurfacesGearAndBrakes) {
  AircraftState s = Quiet();
  s.flapsDeg = 30;
  s.spoilerLever = 1;
  s.leftSpoiler = 1;
  s.rightSpoiler = 1;
  s.gearDown = true;
  s.leftGearExtension = 1;
  s.autoBrake = 3;
  SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.FlapsAngle, 30 * 256);
  EXPECT_EQ(snap.SpoilerPosition, 16383);
  EXPECT_EQ(snap.LeftSpoilerDeployed, True);
  EXPECT_EQ(snap.RightSpoilerDeployed, True);
  EXPECT_EQ(snap.GearDown, True);
  EXPECT_EQ(snap.LeftGearExtended, True);
  EXPECT_EQ(snap.AutoBrakeSetting, 3);

  // Half a degree of flaps gives 128, which is 0.5 times 256.
  s.flapsDeg = 0.5;  // flaps up reads as 255 or less
  s.spoilerLever = 0;
  s.leftSpoiler = s.rightSpoiler = 0;
  s.gearDown = false;
  s.leftGearExtension = 0;
  snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.FlapsAngle, 128);
  EXPECT_EQ(snap.SpoilerPosition, 0);
  EXPECT_EQ(snap.LeftSpoilerDeployed, False);
  EXPECT_EQ(snap.GearDown, False);
  EXPECT_EQ(snap.LeftGearExtended, False);
}

// Each switch alone: it reads set, and no other switch does.
TEST(RoundTrip, SwitchesOneAtATime) {
  const struct {
    const char* name;
    bool AircraftState::*member;
    Boolean SimSnapshot::*field;
  } rows[] = {
      {"paused", &AircraftState::paused, &SimSnapshot::Paused},
      {"replay", &AircraftState::replayActive, &SimSnapshot::ReplayActive},
      {"crashed", &AircraftState::crashed, &SimSnapshot::Crashed},
      {"stall", &AircraftState::stallWarning, &SimSnapshot::StallWarning},
      {"parking brake", &AircraftState::parkingBrake, &SimSnapshot::ParkingBrake},
      {"brakes", &AircraftState::brakesApplied, &SimSnapshot::BrakesApplied},
      {"spoilers armed", &AircraftState::spoilersArmed, &SimSnapshot::SpoilersArmed},
      {"gear lever", &AircraftState::gearDown, &SimSnapshot::GearDown},
      {"has flaps", &AircraftState::hasFlaps, &SimSnapshot::HasFlaps},
      {"pitot heat", &AircraftState::pitotHeat, &SimSnapshot::PitotHeat},
      {"wing anti-ice", &AircraftState::wingAntiIce, &SimSnapshot::WingAntiIce},
      {"no smoking", &AircraftState::noSmokingSign, &SimSnapshot::NoSmokingSign},
      {"seat belts", &AircraftState::seatBeltsSign, &SimSnapshot::SeatBeltsSign},
      {"crossfeed", &AircraftState::crossfeed, &SimSnapshot::Crossfeed},
      {"apu", &AircraftState::apuRunning, &SimSnapshot::ApuRunning},
      {"apu starter", &AircraftState::apuStarter, &SimSnapshot::ApuStarter},
      {"battery", &AircraftState::batteryMaster, &SimSnapshot::BatteryMaster},
      {"avionics", &AircraftState::avionicsMaster, &SimSnapshot::AvionicsMaster},
      {"switch 3102", &AircraftState::electricalSwitch3102, &SimSnapshot::Flag3102},
      {"flag 0790", &AircraftState::flag0790, &SimSnapshot::Flag0790},
      {"flag 07A0", &AircraftState::flag07A0, &SimSnapshot::Flag07A0},
      {"autopilot", &AircraftState::autopilotMaster, &SimSnapshot::AutopilotMaster},
      {"yaw damper", &AircraftState::yawDamper, &SimSnapshot::YawDamper},
      {"glideslope alive", &AircraftState::nav1GlideslopeAlive, &SimSnapshot::Nav1GlideslopeFlag},
      {"inner marker", &AircraftState::innerMarker, &SimSnapshot::InnerMarker},
      {"middle marker", &AircraftState::middleMarker, &SimSnapshot::MiddleMarker},
      {"outer marker", &AircraftState::outerMarker, &SimSnapshot::OuterMarker},
  };
  const struct {
    const char* name;
    bool AircraftState::*member;
    Long SimSnapshot::*field;
  } longRows[] = {
      {"not ready", &AircraftState::notReadyToFly, &SimSnapshot::NotReadyToFly},
      {"menu", &AircraftState::inMenuOrDialog, &SimSnapshot::InMenuOrDialog},
      {"on ground", &AircraftState::onGround, &SimSnapshot::OnGround},
      {"ap nav1", &AircraftState::autopilotNav1Hold, &SimSnapshot::AutopilotNav1Hold},
      {"ap heading", &AircraftState::autopilotHeadingHold, &SimSnapshot::AutopilotHeadingHold},
      {"ap altitude", &AircraftState::autopilotAltitudeHold, &SimSnapshot::AutopilotAltitudeHold},
      {"ap airspeed", &AircraftState::autopilotAirspeedHold, &SimSnapshot::AutopilotAirspeedHold},
      {"ap mach", &AircraftState::autopilotMachHold, &SimSnapshot::AutopilotMachHold},
      {"ap rpm", &AircraftState::autopilotRpmHold, &SimSnapshot::AutopilotRpmHold},
      {"ap approach", &AircraftState::autopilotApproachHold, &SimSnapshot::AutopilotApproachHold},
      {"autothrottle", &AircraftState::autoThrottleArm, &SimSnapshot::AutoThrottleArm},
      {"flight director", &AircraftState::flightDirector, &SimSnapshot::FlightDirector},
  };
  // Sets only the given member, or none when it is null, then checks every row of both tables: the
  // one row whose member matches must read set and every other row must read clear.
  auto check = [&](const char* setName, bool AircraftState::*setMember) {
    AircraftState s = Quiet();
    if (setMember) s.*setMember = true;
    const SimSnapshot snap = EncodeAndDecode(s);
    for (const auto& row : rows)
      EXPECT_EQ(snap.*row.field, row.member == setMember ? True : False) << "set " << setName << ", read " << row.name;
    for (const auto& row : longRows)
      EXPECT_EQ(snap.*row.field, row.member == setMember ? 1 : 0) << "set " << setName << ", read " << row.name;
  };
  // With no member set no row matches, so every field must read clear; this shows that Quiet
  // itself leaves nothing set.
  check("nothing", nullptr);
  for (const auto& row : rows) check(row.name, row.member);
  for (const auto& row : longRows) check(row.name, row.member);
}

// Each failure is set alone; only its own field may read True, and the engine failure mask must
// stay 0, as instrument failures do not reach it.
TEST(RoundTrip, FailuresOneAtATime) {
  const struct {
    int failure;
    Boolean SimSnapshot::*field;
  } rows[] = {
      {kFailAdf, &SimSnapshot::FailAdf},
      {kFailAsi, &SimSnapshot::FailAsi},
      {kFailAltimeter, &SimSnapshot::FailAltimeter},
      {kFailAttitude, &SimSnapshot::FailAttitude},
      {kFailCom1, &SimSnapshot::FailCom1},
      {kFailCompass, &SimSnapshot::FailCompass},
      {kFailElectrics, &SimSnapshot::FailElectrics},
      {kFailFuelIndicator, &SimSnapshot::FailFuelIndicator},
      {kFailHeadingIndicator, &SimSnapshot::FailHeadingIndicator},
      {kFailVsi, &SimSnapshot::FailVsi},
      {kFailTransponder, &SimSnapshot::FailTransponder},
      {kFailNav1, &SimSnapshot::FailNav1},
      {kFailPitot, &SimSnapshot::FailPitot},
      {kFailTurnCoordinator, &SimSnapshot::FailTurnCoordinator},
      {kFailVacuum, &SimSnapshot::FailVacuum},
  };
  for (const auto& set : rows) {
    AircraftState s = Quiet();
    s.failures[set.failure] = true;
    const SimSnapshot snap = EncodeAndDecode(s);
    for (const auto& row : rows) EXPECT_EQ(snap.*row.field, row.failure == set.failure ? True : False);
    EXPECT_EQ(snap.EngineFailMask, 0);
  }
  // Failing the first and third engines gives mask 5, bits 0 and 2, that is 1 plus 4.
  AircraftState engines = Quiet();
  engines.engines[0].failed = true;
  engines.engines[2].failed = true;
  EXPECT_EQ(EncodeAndDecode(engines).EngineFailMask, 5);
}

// Four engines, each with its own values, so a value written into the wrong engine's block shows
// up as a mismatch; engine type 1 is expected to read as "Jet".
TEST(RoundTrip, EnginesEachInItsOwnBlock) {
  AircraftState s = Quiet();
  s.engineCount = 4;
  s.engineType = 1;
  s.primer = 11;
  const struct {
    bool running;
    double n1, throttle, mixture;
    int magnetos;
    double hydraulic;
    // Throttle reads 16384 at full, so 0.5 gives 8192 and -0.25 gives 65536 less 4096; mixture
    // 0.99 gives 16220, from 16384 times 0.99.
    Long expectThrottle, expectMixture;
  } engines[] = {
      {true, 20, 0.5, 1, 3, 3000, 8192, 16384},
      {false, 35.5, -0.25, 0.5, 2, 1500.9, 65536 - 4096, 8192},
      {true, 101.2, 1, 0, 1, 0, 16384, 0},
      {false, 0, 0, 0.99, 4, 2.5, 0, 16220},
  };
  for (int e = 0; e < 4; ++e) {
    EngineState& engine = s.engines[e];
    engine.combustion = engines[e].running;
    engine.n1Percent = engines[e].n1;
    engine.throttle = engines[e].throttle;
    engine.mixture = engines[e].mixture;
    engine.magnetos = engines[e].magnetos;
    engine.hydraulicPsi = engines[e].hydraulic;
  }
  s.engines[0].antiIce = true;
  const SimSnapshot snap = EncodeAndDecode(s);

  // The per-engine fields are gathered into arrays so one loop checks all four engines.
  const Boolean running[] = {snap.EngineRunning1, snap.EngineRunning2, snap.EngineRunning3, snap.EngineRunning4};
  const double n1[] = {snap.EngineN1_1, snap.EngineN1_2, snap.EngineN1_3, snap.EngineN1_4};
  const Integer speedByte[] = {snap.EngineSpeedByte1, snap.EngineSpeedByte2, snap.EngineSpeedByte3, snap.EngineSpeedByte4};
  const Long mixture[] = {snap.Mixture1, snap.Mixture2, snap.Mixture3, snap.Mixture4};
  const Long magnetos[] = {snap.Magnetos1, snap.Magnetos2, snap.Magnetos3, snap.Magnetos4};
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e + 1);
    EXPECT_EQ(running[e], engines[e].running ? True : False);
    EXPECT_NEAR(n1[e], engines[e].n1, 0.01);
    // The speed byte is N1 scaled by 163.84, rounded, then shifted right 8 bits: 20 percent gives
    // 3277, which shifts to 12.
    EXPECT_EQ(speedByte[e], std::lround(engines[e].n1 * 163.84) >> 8);
    EXPECT_EQ(mixture[e], engines[e].expectMixture);
    EXPECT_EQ(magnetos[e], engines[e].magnetos);
  }
  EXPECT_EQ(snap.Throttle1, engines[0].expectThrottle);
  EXPECT_EQ(snap.Throttle2, engines[1].expectThrottle);  // reverse reads above 32768
  EXPECT_EQ(snap.HydraulicPressure1, 3000);
  // 1500.9 psi is expected as 1501, rounded to the nearest whole psi.
  EXPECT_EQ(snap.HydraulicPressure2, 1501);
  EXPECT_EQ(snap.EngineAntiIce1, True);
  EXPECT_EQ(snap.EngineCount, 4);
  EXPECT_EQ(snap.EngineType, "Jet");
  EXPECT_EQ(snap.PrimerPosition, 11);
}

// The aircraft has two engines, so the fire set on the third must not reach EngineFire3.
TEST(RoundTrip, EngineSwitchesAndFires) {
  AircraftState s = Quiet();
  s.engineCount = 2;
  s.engines[0].fuelValveOpen = true;
  s.engines[0].generator = true;
  s.engines[1].fuelPump = true;
  s.engines[0].onFire = true;
  s.engines[2].onFire = true;  // an engine the aircraft does not have
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.FuelValve1Open, True);
  EXPECT_EQ(snap.FuelValve1State, 1);
  EXPECT_EQ(snap.FuelValve2State, 0);
  EXPECT_EQ(snap.FuelPump1, False);
  EXPECT_EQ(snap.FuelPump2, True);
  EXPECT_EQ(snap.GeneratorSwitch1, True);
  EXPECT_EQ(snap.GeneratorSwitch2, False);
  EXPECT_EQ(snap.EngineFire1, True);
  EXPECT_EQ(snap.EngineFire2, False);
  EXPECT_EQ(snap.EngineFire3, False);
}

// Gallons are percent of capacity: 75.5 percent of 40 is 30.2, expected as 30; the totals of 180
// and 120 count only the centre and both main tanks, not the auxiliary and tip tanks.
TEST(RoundTrip, FuelTanksAndWeights) {
  AircraftState s = Quiet();
  s.centreTank = {50, 100};
  s.leftMainTank = {75.5, 40};
  s.rightMainTank = {100, 40};
  s.leftAuxTank = {33, 10};
  s.leftTipTank = {0, 5};
  s.fuelWeightPerGallonLb = 6.7;
  s.zeroFuelWeightLb = 10000;
  s.fuelSelector = 2;
  const SimSnapshot snap = EncodeAndDecode(s);

  EXPECT_NEAR(snap.TankCentrePercent, 50, 1e-3);
  EXPECT_NEAR(snap.TankLeftMainPercent, 75.5, 1e-3);
  EXPECT_NEAR(snap.TankRightMainPercent, 100, 1e-3);
  EXPECT_EQ(snap.TankLeftAuxPercent, 33);
  EXPECT_EQ(snap.TankLeftTipPercent, 0);
  EXPECT_EQ(snap.TankCentreCapacity, 100);
  EXPECT_EQ(snap.TankLeftMainCapacity, 40);
  EXPECT_EQ(snap.TankRightMainCapacity, 40);
  EXPECT_EQ(snap.TankCentreGallons, 50);
  EXPECT_EQ(snap.TankLeftMainGallons, 30);  // 30.2
  EXPECT_EQ(snap.TankRightMainGallons, 40);
  EXPECT_EQ(snap.FuelTotalCapacity, 180);
  EXPECT_EQ(snap.FuelTotalGallons, 120);
  // The tolerances of 1/256 of a pound a gallon, and 120 times that for the total weight, hold one
  // step of 1/256 in the weight per gallon.
  EXPECT_NEAR(snap.FuelWeightPerGallon, 6.7, 1.0 / 256);
  EXPECT_NEAR(snap.FuelTotalWeight, 120 * 6.7, 120.0 / 256);
  EXPECT_EQ(snap.ZeroFuelWeight, 10000);
  EXPECT_EQ(snap.ZeroFuelWeightHigh, CCur(39));
  EXPECT_NEAR(snap.GrossWeight, 10000 + 120 * 6.7, 1);
  EXPECT_EQ(snap.FuelSelector, 2);
}

// Com frequencies read as the digits after the leading 1 written as hex digits, so 121.5 gives
// 0x2150; the squawk's four digits come back the same way as 0x7700.
TEST(RoundTrip, RadiosAndNavigation) {
  AircraftState s = Quiet();
  s.com1Mhz = 121.5;
  s.com2Mhz = 122.9;
  s.nav1Mhz = 111.3;
  s.transponder = 7700;
  s.nav1ObsDeg = 270;
  s.nav1ToFrom = 1;
  s.ilsCourseDeg = 93.4;
  s.navRadioFlags = 64;
  s.vor1Ident = "KLO";
  s.vor1Name = "KLOTEN";
  s.adf1Ident = "ZH";
  SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.Com1, 0x2150);
  EXPECT_EQ(snap.Com2, 0x2290);
  EXPECT_EQ(snap.Nav1Frequency, CCur(111.30));
  EXPECT_EQ(snap.Transponder, 0x7700);
  EXPECT_EQ(snap.Nav1Obs, 270);
  EXPECT_EQ(snap.Nav1ToFrom, 1);
  EXPECT_EQ(snap.IlsRunwayHeading, 93);
  EXPECT_EQ(snap.NavRadioFlags, 64);
  EXPECT_EQ(snap.Vor1Ident, "KLO");
  EXPECT_EQ(snap.Vor1Name, "KLOTEN");
  EXPECT_EQ(snap.Adf1Ident, "ZH");

  // DME keeps tenths below 100 nm and whole miles from 100 on, and stops at 999: 12.34 gives 12.3,
  // 123.4 gives 123, 2000 gives 999.
  const struct {
    double nm;
    Currency expect;
  } dme[] = {{12.34, CCur(12.3)}, {9.5, CCur(9.5)}, {123.4, CCur(123)}, {0, CCur(0)}, {2000, CCur(999)}};
  for (const auto& c : dme) {
    s.dme1Nm = c.nm;
    EXPECT_EQ(EncodeAndDecode(s).Dme1Distance, c.expect) << c.nm;
  }
  // A course of zero must come back as zero.
  s.ilsCourseDeg = 0;
  EXPECT_EQ(EncodeAndDecode(s).IlsRunwayHeading, 0);
}

// The autopilot heading reads in whole degrees, so 90.4 gives 90; the altitude, airspeed and
// decision height must come back exactly.
TEST(RoundTrip, Autopilot) {
  const struct {
    double heading, altitude, airspeed;
    Long expectHeading;
    double expectAltitude;
  } cases[] = {{359, 3000, 120, 359, 3000}, {0, 10000, 250, 0, 10000}, {90.4, 2500, 90, 90, 2500}};
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.autopilotHeadingDeg = c.heading;
    s.autopilotAltitudeFt = c.altitude;
    s.autopilotAirspeedKt = c.airspeed;
    s.decisionHeightM = 60.96;
    const SimSnapshot snap = EncodeAndDecode(s);
    EXPECT_EQ(snap.AutopilotHeading, c.expectHeading);
    EXPECT_EQ(snap.AutopilotAltitude, c.expectAltitude);
    EXPECT_EQ(snap.AutopilotAirspeed, c.airspeed);
    EXPECT_EQ(snap.DecisionHeight, 60.96);
  }
}

// The wind is set as true; with 5 degrees west variation, 270 true reads 275 magnetic;
// precipitation type 1 reads as "Rain".
TEST(RoundTrip, Weather) {
  AircraftState s = Quiet();
  s.magneticVariationDeg = -5;
  s.windSpeedKt = 15;
  s.windDirectionDeg = 270;  // true
  s.surfaceWindSpeedKt = 12;
  s.surfaceWindDirectionDeg = 250;
  s.visibilityMiles = 10.5;
  s.outsideTempC = -12.5;
  s.totalAirTempC = 20.25;
  s.precipitationRate = 3;
  s.precipitationType = 1;
  s.zuluSeconds = 0;  // midnight at 0 N 0 E: night
  s.clouds[0] = {3000, 4500, 2};
  s.clouds[1] = {8000, 9000, 5};
  s.clouds[2] = {1500, 2500, 8};
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.WindSpeed, 15);
  EXPECT_EQ(snap.WindDirection, 275);  // magnetic, with a westerly variation of 5
  EXPECT_EQ(snap.SurfaceLayerWindSpeed, 12);
  EXPECT_EQ(snap.SurfaceLayerWindDirection, 250);
  EXPECT_EQ(snap.Visibility, CCur(10.5));
  EXPECT_EQ(snap.OutsideAirTemperature, -12.5);
  EXPECT_EQ(snap.TotalAirTemperature, 20.25);
  EXPECT_EQ(snap.PrecipitationRate, "3");
  EXPECT_EQ(snap.PrecipitationType, "Rain");
  // Zero seconds of Zulu time at 0 N 0 E is expected to read as time of day 4, which the setting's
  // comment calls night.
  EXPECT_EQ(snap.TimeOfDay, 4);
  EXPECT_NEAR(snap.CloudLayer1Base, 3000, 4);
  EXPECT_NEAR(snap.CloudLayer1Top, 4500, 4);
  EXPECT_NEAR(snap.CloudLayer2Base, 8000, 4);
  EXPECT_NEAR(snap.CloudLayer2Top, 9000, 4);
  EXPECT_EQ(snap.CloudLayer2Cover, 5);
  EXPECT_NEAR(snap.CloudLayer3Base, 1500, 4);
  EXPECT_NEAR(snap.CloudLayer3Top, 2500, 4);
  EXPECT_EQ(snap.CloudLayer3Cover, 8);
}

// The clock keeps whole seconds and drops the fraction: 9.6 seconds reads 9; the days cover the
// first day, day 366 and midsummer.
TEST(RoundTrip, ClockAndDate) {
  const struct {
    double seconds;
    int day;
    Integer hour, minute, second;
  } cases[] = {
      {7 * 3600 + 3 * 60 + 9.6, 1, 7, 3, 9}, {23 * 3600 + 59 * 60 + 59, 366, 23, 59, 59}, {0, 172, 0, 0, 0},
  };
  for (const auto& c : cases) {
    AircraftState s = Quiet();
    s.zuluSeconds = c.seconds;
    s.dayOfYear = c.day;
    const SimSnapshot snap = EncodeAndDecode(s);
    EXPECT_EQ(snap.ZuluHour, c.hour);
    EXPECT_EQ(snap.ZuluMinute, c.minute);
    EXPECT_EQ(snap.ClockSecond, c.second);
    EXPECT_EQ(snap.DayOfYear, c.day);
  }
}

// A 300-character title comes back cut to 255; a byte above 127 in the airline name must come back
// unchanged.
TEST(RoundTrip, IdentityTexts) {
  AircraftState s = Quiet();
  s.title = std::string(300, 'T');
  s.airFilePath = "SimObjects\\Airplanes\\StandIn172\\standin172.air";
  s.flightPlanPath = "C:\\Flight Plans\\LSZH to LSGG.PLN";
  s.atcFlightNumber = "1234";
  s.atcId = "HB-ZRH";
  s.atcAirline = "Z\xFC" "rich Flyers";  // the simulator's texts are Windows-1252
  s.atcType = "Cessna";
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.AircraftTitle, std::string(255, 'T'));
  EXPECT_EQ(snap.AirFilePath, s.airFilePath);
  EXPECT_EQ(snap.FlightPlanPath, s.flightPlanPath);
  EXPECT_EQ(snap.AtcFlightNumber, "1234");
  EXPECT_EQ(snap.AtcAircraftId, "HB-ZRH");
  EXPECT_EQ(snap.AtcAirline, s.atcAirline);
  EXPECT_EQ(snap.AtcType, "Cessna");
}

// On the ground, the ground traffic table is read and the air table is left at its default;
// entries start at index 1, so entry i is at i+1 and the fourth slot stays empty.
TEST(RoundTrip, GroundTrafficWhileOnTheGround) {
  AircraftState s = Quiet();
  s.onGround = true;
  s.altitudeFt = s.groundElevationFt;
  for (int i = 0; i < 3; ++i) s.groundTraffic.push_back({47.45 + i * 0.01, 8.56 - i * 0.01, 0, 90, 15.0 + i, 0, "HB-CG" + std::to_string(i), 0x81});
  s.airTraffic.push_back({1, 1, 1000, 0, 100, 0, "AIR", 1});
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.GroundTraffic.SlotCount, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(snap.GroundTraffic.Latitude[i + 1], CCur(47.45 + i * 0.01));
    EXPECT_EQ(snap.GroundTraffic.Longitude[i + 1], CCur(8.56 - i * 0.01));
    EXPECT_EQ(snap.GroundTraffic.GroundSpeed[i + 1], 15 + i);
    EXPECT_EQ(snap.GroundTraffic.AtcId[i + 1], "HB-CG" + std::to_string(i));
    EXPECT_EQ(snap.GroundTraffic.State[i + 1], 0x81);
  }
  EXPECT_EQ(snap.GroundTraffic.AtcId[4], "");
  EXPECT_EQ(snap.AirTraffic, TrafficTable{});  // the air table is not read on the ground
}

// 95 aircraft fill the air table; the first, second, a middle and the last entry are checked, with
// the ground table left at its default.
TEST(RoundTrip, AirTrafficWhileAirborne) {
  AircraftState s = Quiet();
  for (int i = 0; i < 95; ++i)
    s.airTraffic.push_back({-33.9 + i * 0.001, 151.2, 3500.0 + i, 180, 210, -700.0 + i, "QF" + std::to_string(i), 2});
  s.groundTraffic.push_back({1, 1, 0, 0, 5, 0, "GROUND", 1});
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.AirTraffic.SlotCount, 95);
  for (int i : {0, 1, 50, 94}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(snap.AirTraffic.Latitude[i + 1].ToDouble(), -33.9 + i * 0.001, 1e-4);
    EXPECT_EQ(snap.AirTraffic.Altitude[i + 1], CCur(3500 + i));
    EXPECT_EQ(snap.AirTraffic.GroundSpeed[i + 1], 210);
    EXPECT_EQ(snap.AirTraffic.VerticalSpeed[i + 1], -700 + i);
    EXPECT_EQ(snap.AirTraffic.AtcId[i + 1], "QF" + std::to_string(i));
  }
  EXPECT_EQ(snap.GroundTraffic, TrafficTable{});
}

// A 19-character identifier comes back as its first 14 characters.
TEST(RoundTrip, TrafficIdentifierIsCutToItsField) {
  AircraftState s = Quiet();
  s.airTraffic.push_back({0, 0, 0, 0, 0, 0, "ABCDEFGHIJKLMNOPQRS", 7});
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.AirTraffic.AtcId[1], "ABCDEFGHIJKLMN");
  EXPECT_EQ(snap.AirTraffic.State[1], 7);
}

// The script sets a count of 2 but also writes slot 5; that slot is still decoded, and its
// 15-character identifier is cut to 14.
TEST(RoundTrip, ScriptedTrafficSlotsWithStaleRowsBeyondTheCount) {
  std::string error;
  const auto script = ParseFlightScript(
      "0 on_ground=1 gnd_count=2 gnd_lat_1=47.45 gnd_lon_1=8.56 gnd_gs_1=12 gnd_state_1=136 gnd_id_1=B738\n"
      "  gnd_lat_2=47.46 gnd_state_2=129 gnd_lat_5=47.47 gnd_lon_5=8.57 gnd_id_5=\"ABCDEFGHIJKLMNO\"\n",
      error);
  ASSERT_TRUE(script) << error;
  AircraftState s = Quiet();
  ApplyScript(*script, 0, s);
  s.altitudeFt = s.groundElevationFt;
  const SimSnapshot snap = EncodeAndDecode(s);
  EXPECT_EQ(snap.GroundTraffic.SlotCount, 2);
  EXPECT_EQ(snap.GroundTraffic.Latitude[1], CCur(47.45));
  EXPECT_EQ(snap.GroundTraffic.GroundSpeed[1], 12);
  EXPECT_EQ(snap.GroundTraffic.State[1], 136);
  EXPECT_EQ(snap.GroundTraffic.AtcId[1], "B738");
  EXPECT_EQ(snap.GroundTraffic.State[2], 129);
  EXPECT_EQ(snap.GroundTraffic.Latitude[5], CCur(47.47));  // beyond the count, still in the table
  EXPECT_EQ(snap.GroundTraffic.AtcId[5], "ABCDEFGHIJKLMN");
}

// A scripted flight plan path is joined to the folder passed to PlaceScriptFilesIn before the
// script is applied.
TEST(RoundTrip, ScriptedFlightPlanNamesAFileOfTheSimulatorFolder) {
  std::string error;
  auto script = ParseFlightScript("0 flight_plan=\"Flights/route.PLN\"\n", error);
  ASSERT_TRUE(script) << error;
  PlaceScriptFilesIn(*script, "/sim/FSX");
  AircraftState s = Quiet();
  ApplyScript(*script, 0, s);
  EXPECT_EQ(s.flightPlanPath, "/sim/FSX/Flights/route.PLN");
}

}  // namespace
}  // namespace vantorra::sim
