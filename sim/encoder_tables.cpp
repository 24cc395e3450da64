/*
 * Holds the encoder's row tables, each mapping members of a state record to simulator offsets,
 * value forms and scales, and hands them out as spans for EncodeRows and AbsorbRows. The aircraft
 * table and the engine switch tables use absolute offsets. The engine block, tank, cloud and
 * traffic tables use offsets relative to a base passed in, so one table serves every engine, tank,
 * layer or slot. A value is multiplied by its row's scale on encode and divided by it on absorb,
 * so a negative scale flips the sign both ways, as for pitch and bank.
 */
#include "encoder_tables.h"

#include <array>

namespace vantorra::sim {
namespace {

using S = AircraftState;
using E = EngineState;

// Feet times 0.3048 gives metres; with 256 on the ground elevation row, 1000 ft is written as
// 78029 (78028.8 rounded).
constexpr double kMetresPerFoot = 0.3048;
// Knots into metres a second, at 1852 m a nautical mile; with 65536 on the ground speed row, 100
// kt is written as 3371463.
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600.0;
// A control value of 1.0 is written as 16383 and -1.0 as -16383; in the U32 rows a negative value
// is held to 0.
constexpr double kAxis = 16383;         // full deflection of a control axis or lever
// Throttle or mixture 1.0 goes in as 16384; divided by 100 for N1, 100 percent is also 16384.
constexpr double kLeverFull = 16384;    // throttle and mixture levers
// G-force times 625: 1 g is 625, and 2.5 g is 1562.5, rounded half to even to 1562.
constexpr double kGPerUnit = 625;       // the simulator's G-force units
// S64 units per degree of latitude, so 90 degrees comes to 10001750 x 2^32; an absorbed value is
// divided back by the same number.
constexpr double kLatitudeUnits = 10001750.0 * 65536.0 * 65536.0 / 90.0;
// 2^64 units a turn: 90 degrees is 2^62, while 180 reaches 2^63, past the S64 range, and is held
// to the largest S64 value.
constexpr double kLongitudeUnits = 65536.0 * 65536.0 * 65536.0 * 65536.0 / 360.0;

// Each bool or int member is turned into a double before scaling, so a flag at scale 1 goes in as
// 0 or 1 and comes back true for any nonzero value. The three gear-extension rows share one
// member: encoding writes it to all three, and a write touching several takes them in table order,
// the last winning. Surface wind speed and direction also have two rows each; the U8 speed row
// holds speeds over 255 to 255. Text rows ignore their scale; their size is the whole field, one
// byte of it the zero.
const auto kAircraftRows = std::to_array<Row<S>>({
    // Clock and settings (the time of day itself and its flag are kept by the clock encoder).
    {0x023E, Put::U16, 1, &S::dayOfYear},
    {0x0C18, Put::U16, 1, &S::unitsOfMeasure},
    {0x3124, Put::U8, 1, &S::simulatorEditionCode},
    {0x0C1A, Put::U16, 256, &S::simulationRate},
    // State flags.
    {0x0264, Put::U16, 1, &S::paused},
    {0x0628, Put::U32, 1, &S::replayActive},
    {0x3364, Put::U8, 1, &S::notReadyToFly},
    {0x3365, Put::U8, 1, &S::inMenuOrDialog},
    {0x0840, Put::U16, 1, &S::crashed},
    {0x036C, Put::U8, 1, &S::stallWarning},
    {0x0366, Put::U16, 1, &S::onGround},
    {0x31E8, Put::U32, 1, &S::groundSurfaceType},
    // Position and attitude (altitudes: see the position encoder).
    {0x0560, Put::S64, kLatitudeUnits, &S::latitudeDeg},
    {0x0568, Put::S64, kLongitudeUnits, &S::longitudeDeg},
    {0x0020, Put::S32, 256 * kMetresPerFoot, &S::groundElevationFt},
    {0x0578, Put::SignedAngle32, -1, &S::pitchDeg},  // the simulator counts nose down positive
    {0x057C, Put::SignedAngle32, -1, &S::bankDeg},   // and left wing down positive
    {0x0580, Put::Angle32, 1, &S::trueHeadingDeg},
    {0x02A0, Put::SignedAngle16, 1, &S::magneticVariationDeg},
    // Speeds and forces.
    {0x02B4, Put::U32, 65536 * kMetresPerSecondPerKnot, &S::groundSpeedKt},
    {0x02BC, Put::S32, 128, &S::indicatedAirspeedKt},
    {0x02C4, Put::S32, 128, &S::maxSpeedKt},
    {0x0842, Put::S16, -kMetresPerFoot, &S::verticalSpeedFpm},  // metres a minute, descent positive
    {0x11BA, Put::S16, kGPerUnit, &S::gForce},
    {0x036E, Put::S8, 127, &S::turnBall},
    // Flight controls and surfaces.
    {0x0BB2, Put::S16, kAxis, &S::elevator},
    {0x0BB6, Put::S16, kAxis, &S::aileron},
    {0x0BBA, Put::S16, kAxis, &S::rudder},
    {0x0BC0, Put::S16, kAxis, &S::elevatorTrim},
    {0x0BCC, Put::U32, 1, &S::spoilersArmed},
    {0x0BD0, Put::U32, kAxis, &S::spoilerLever},
    {0x0BD4, Put::U32, kAxis, &S::leftSpoiler},
    {0x0BD8, Put::U32, kAxis, &S::rightSpoiler},
    {0x0778, Put::U32, 1, &S::hasFlaps},
    {0x30F0, Put::U16, 256, &S::flapsDeg},
    {0x0BE8, Put::U32, kAxis, &S::gearDown},
    {0x0BEC, Put::U32, kAxis, &S::leftGearExtension},  // nose, right and left gear move together
    {0x0BF0, Put::U32, kAxis, &S::leftGearExtension},
    {0x0BF4, Put::U32, kAxis, &S::leftGearExtension},
    {0x0BC8, Put::U16, 32767, &S::parkingBrake},
    {0x0BCA, Put::U16, kAxis, &S::brakesApplied},
    {0x2F80, Put::U8, 1, &S::autoBrake},
    // Engines as a whole.
    {0x0AEC, Put::U16, 1, &S::engineCount},
    {0x0609, Put::U8, 1, &S::engineType},
    {0x3872, Put::U8, 1, &S::primer},
    // Fuel and weights.
    {0x0AF4, Put::U16, 256, &S::fuelWeightPerGallonLb},
    {0x0AF8, Put::U16, 1, &S::fuelSelector},
    {0x341F, Put::U8, 1, &S::crossfeed},
    {0x3BFC, Put::S32, 256, &S::zeroFuelWeightLb},
    // Systems and switches.
    {0x0D0C, Put::U16, 1, &S::lights},
    {0x3367, Put::U8, 1, &S::doors},
    {0x281C, Put::U32, 1, &S::batteryMaster},
    {0x3102, Put::U8, 1, &S::electricalSwitch3102},
    {0x3103, Put::U8, 1, &S::avionicsMaster},
    {0x029C, Put::U8, 1, &S::pitotHeat},
    {0x337D, Put::U8, 1, &S::wingAntiIce},
    {0x341C, Put::U8, 1, &S::noSmokingSign},
    {0x341D, Put::U8, 1, &S::seatBeltsSign},
    {0x0B51, Put::U8, 1, &S::apuRunning},
    {0x0B58, Put::U8, 1, &S::apuStarter},
    {0x0790, Put::U32, 1, &S::flag0790},
    {0x07A0, Put::U32, 1, &S::flag07A0},
    // Radios and navigation (the localiser course and the DME text: see the radio encoder).
    {0x034E, Put::BcdFrequency, 1, &S::com1Mhz},
    {0x311A, Put::BcdFrequency, 1, &S::com1StandbyMhz},
    {0x3118, Put::BcdFrequency, 1, &S::com2Mhz},
    {0x311C, Put::BcdFrequency, 1, &S::com2StandbyMhz},
    {0x0350, Put::BcdFrequency, 1, &S::nav1Mhz},
    {0x311E, Put::BcdFrequency, 1, &S::nav1StandbyMhz},
    {0x0352, Put::BcdFrequency, 1, &S::nav2Mhz},
    {0x0354, Put::Bcd, 1, &S::transponder},
    {0x0C4E, Put::U16, 1, &S::nav1ObsDeg},
    {0x0C4B, Put::U8, 1, &S::nav1ToFrom},
    {0x0C4C, Put::U8, 1, &S::nav1GlideslopeAlive},
    {0x0C48, Put::S8, 127, &S::nav1LocalizerNeedle},
    {0x0C49, Put::S8, 127, &S::nav1GlideslopeNeedle},
    {0x3300, Put::U16, 1, &S::navRadioFlags},
    {0x0BAC, Put::U16, 1, &S::innerMarker},
    {0x0BAE, Put::U16, 1, &S::middleMarker},
    {0x0BB0, Put::U16, 1, &S::outerMarker},
    {0x3000, Put::Text, 1, &S::vor1Ident, 6},
    {0x3006, Put::Text, 1, &S::vor1Name, 25},
    {0x303E, Put::Text, 1, &S::adf1Ident, 6},
    // Autopilot.
    {0x07BC, Put::U32, 1, &S::autopilotMaster},
    {0x07C4, Put::U32, 1, &S::autopilotNav1Hold},
    {0x07C8, Put::U32, 1, &S::autopilotHeadingHold},
    {0x07CC, Put::Angle16, 1, &S::autopilotHeadingDeg},
    {0x07D0, Put::U32, 1, &S::autopilotAltitudeHold},
    {0x07D4, Put::U32, 65536 * kMetresPerFoot, &S::autopilotAltitudeFt},
    {0x07DC, Put::U32, 1, &S::autopilotAirspeedHold},
    {0x07E2, Put::U16, 1, &S::autopilotAirspeedKt},
    {0x07E4, Put::U32, 1, &S::autopilotMachHold},
    {0x07F4, Put::U32, 1, &S::autopilotRpmHold},
    {0x0800, Put::U32, 1, &S::autopilotApproachHold},
    {0x0808, Put::U32, 1, &S::yawDamper},
    {0x0810, Put::U32, 1, &S::autoThrottleArm},
    {0x2EE0, Put::U32, 1, &S::flightDirector},
    {0x3428, Put::F64, 1, &S::decisionHeightM},
    // Weather at the aircraft and of the surface layer.
    {0x0E90, Put::U16, 1, &S::windSpeedKt},
    {0x0E92, Put::Angle16, 1, &S::windDirectionDeg},
    {0x0EF0, Put::U16, 1, &S::surfaceWindSpeedKt},
    {0x0EF2, Put::Angle16, 1, &S::surfaceWindDirectionDeg},
    {0x0E8A, Put::U16, 100, &S::visibilityMiles},
    {0x0E8C, Put::S16, 256, &S::outsideTempC},
    {0x11D0, Put::S16, 256, &S::totalAirTempC},
    {0x04CB, Put::U8, 1, &S::precipitationRate},
    {0x04CC, Put::U8, 1, &S::precipitationType},
    // The weather the program sets: surface wind (speed, direction word, gusts); its visibility
    // has an encoder of its own.
    {0x0F72, Put::U8, 1, &S::surfaceWindSpeedKt},
    {0x0F74, Put::Angle16, 1, &S::surfaceWindDirectionDeg},
    {0x0F78, Put::U8, 1, &S::surfaceWindGusts},
    // Identity texts and paths.
    {0x3D00, Put::Text, 1, &S::title, 256},
    {0x3C00, Put::Text, 1, &S::airFilePath, 256},
    {0x0130, Put::Text, 1, &S::flightPlanPath, 256},
    {0x3130, Put::Text, 1, &S::atcFlightNumber, 12},
    {0x313C, Put::Text, 1, &S::atcId, 12},
    {0x3148, Put::Text, 1, &S::atcAirline, 24},
    {0x3160, Put::Text, 1, &S::atcType, 24},
});

// Offsets within one engine's block: engine n = 1 puts its throttle at 0x088C + 0x98 = 0x0924. The
// throttle's S16 can go below zero, while the mixture's U16 holds negative values to 0; hydraulic
// pressure goes in at four units a psi.
const auto kEngineBlockRows = std::to_array<Row<E>>({
    {0x00, Put::S16, kLeverFull, &E::throttle},
    {0x04, Put::U16, kLeverFull, &E::mixture},
    {0x06, Put::U16, 1, &E::magnetos},
    {0x08, Put::U16, 1, &E::combustion},
    {0x0C, Put::U16, kLeverFull / 100, &E::n1Percent},
    {0x26, Put::U16, 1, &E::antiIce},
    {0x4C, Put::U32, 4, &E::hydraulicPsi},
});

// Absolute offsets, meant to be used with a base of 0.
const auto kEngine1SwitchRows = std::to_array<Row<E>>({
    {0x3590, Put::U32, 1, &E::fuelValveOpen},
    {0x3B98, Put::U8, 1, &E::fuelPump},
    {0x3B78, Put::U8, 1, &E::generator},
});

const auto kEngine2SwitchRows = std::to_array<Row<E>>({
    {0x3594, Put::U32, 1, &E::fuelValveOpen},
    {0x3AD8, Put::U8, 1, &E::fuelPump},
    {0x3AB8, Put::U8, 1, &E::generator},
});

// Relative to a tank's offset such as kCentreTank: 100 percent is written as 128 x 65536 = 8388608
// and 50 percent as 4194304; the capacity goes in unscaled.
const auto kTankRows = std::to_array<Row<TankState>>({
    {0, Put::S32, 128.0 * 65536.0 / 100.0, &TankState::percent},
    {4, Put::S32, 1, &TankState::capacityGal},
});

// Relative to one layer: heights in feet times 0.3048; 8 octas is 65535, and 4 octas is 32767.5,
// rounded half to even to 32768.
const auto kCloudRows = std::to_array<Row<CloudLayer>>({
    {0, Put::U16, kMetresPerFoot, &CloudLayer::topFt},
    {2, Put::U16, kMetresPerFoot, &CloudLayer::baseFt},
    {4, Put::U16, 65535.0 / 8.0, &CloudLayer::coverOctas},
});

// Relative to one 40-byte slot: the rows cover bytes 4 to 37 and leave bytes 0 to 3 and 38 to 39
// as they are. The positions go in as unscaled F32, neither rounded nor clamped, and atcId's
// 15-byte field ends where the state byte begins.
const auto kTrafficSlotRows = std::to_array<Row<TrafficEntry>>({
    {4, Put::F32, 1, &TrafficEntry::latitudeDeg},
    {8, Put::F32, 1, &TrafficEntry::longitudeDeg},
    {12, Put::F32, 1, &TrafficEntry::altitudeFt},
    {16, Put::Angle16, 1, &TrafficEntry::headingDeg},
    {18, Put::U16, 1, &TrafficEntry::groundSpeedKt},
    {20, Put::S16, 1, &TrafficEntry::verticalSpeedFpm},
    {22, Put::Text, 1, &TrafficEntry::atcId, 15},
    {37, Put::U8, 1, &TrafficEntry::state},
});

}  // namespace

std::span<const Row<AircraftState>> AircraftRows() { return kAircraftRows; }
std::span<const Row<EngineState>> EngineBlockRows() { return kEngineBlockRows; }
// Only engines 0 and 1 have switch rows; any other number gets an empty span, over which encoding
// and absorbing do nothing.
std::span<const Row<EngineState>> EngineSwitchRows(int engine) {
  if (engine == 0) return kEngine1SwitchRows;
  if (engine == 1) return kEngine2SwitchRows;
  return {};
}
std::span<const Row<TankState>> TankRows() { return kTankRows; }
std::span<const Row<CloudLayer>> CloudRows() { return kCloudRows; }
std::span<const Row<TrafficEntry>> TrafficSlotRows() { return kTrafficSlotRows; }

}  // namespace vantorra::sim
