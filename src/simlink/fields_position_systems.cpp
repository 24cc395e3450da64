// Position, decision height, identity texts, relative wind, temperatures, N1, switches and
// autopilot modes, precipitation and engine type, fuel totals and weights, engine fires.
#include <array>
#include <string_view>

#include "core/headings.h"
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

void DecodeLatitude(DecodeContext& c) {
  // A raw value of 10001750 x 2^32 gives 90 degrees, and its negative gives -90.
  c.out.Latitude = static_cast<double>(ReadS64(c.At(0x0560))) * 90 / 42957189152768000.0;  // 10001750 x 2^32
}

void DecodeLongitude(DecodeContext& c) {
  // A raw value of 2^62 gives 90 degrees, and the lowest value, -2^63, gives -180.
  c.out.Longitude = static_cast<double>(ReadS64(c.At(0x0568))) * 360 / 18446744073709551616.0;  // 2^64
}

// The eight bytes are taken as a double as they stand.
void DecodeDecisionHeight(DecodeContext& c) { c.out.DecisionHeight = ReadDouble(c.At(0x3428)); }

// Where the surface wind comes from relative to the nose and to the NAV1 course; positive from
// the right.
void DecodeWindAngleToHeading(DecodeContext& c) {
  // Both wind angles use MagneticHeading and Nav1Obs as earlier rows left them in the snapshot.
  c.out.WindAngleToHeading = RelativeBearing(c.out.SurfaceLayerWindDirection, c.out.MagneticHeading);
}

void DecodeWindAngleToObs(DecodeContext& c) {
  c.out.WindAngleToObs = RelativeBearing(c.out.SurfaceLayerWindDirection, c.out.Nav1Obs);
}

// A code byte named from a list; a byte outside the list leaves the field as this slot held it.
template <size_t N>
void NameFromList(std::string& field, Byte code, const std::array<std::string_view, N>& names) {
  // With the three precipitation types, a code of 3 or more keeps the earlier text.
  if (code < N) field = names[code];
}

// The rate is kept as the digit text of its code.
constexpr std::array<std::string_view, 6> kPrecipitationRates = {"0", "1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 3> kPrecipitationTypes = {"None", "Rain", "Snow"};
constexpr std::array<std::string_view, 6> kEngineTypes = {"Piston", "Jet", "Sailplane", "Helo", "Rocket", "Turboprop"};

// Each code is one byte read straight from the snapshot block.
void DecodePrecipitationRate(DecodeContext& c) { NameFromList(c.out.PrecipitationRate, *c.At(0x04CB), kPrecipitationRates); }
void DecodePrecipitationType(DecodeContext& c) { NameFromList(c.out.PrecipitationType, *c.At(0x04CC), kPrecipitationTypes); }
void DecodeEngineType(DecodeContext& c) { NameFromList(c.out.EngineType, *c.At(0x0609), kEngineTypes); }

// Rounded by CLng: 25 percent of 10 gallons is 2.5 and gives 2.
Long TankGallons(double percent, Long capacity) { return CLng(percent / 100 * capacity); }

// The three counted tanks' fuel in gallons and pounds.
void DecodeFuelQuantities(DecodeContext& c) {
  SimSnapshot& s = c.out;
  // Only the centre, left main and right main tanks are counted; the left auxiliary and tip levels
  // are not used here.
  s.TankCentreGallons = TankGallons(s.TankCentrePercent, s.TankCentreCapacity);
  s.TankLeftMainGallons = TankGallons(s.TankLeftMainPercent, s.TankLeftMainCapacity);
  s.TankRightMainGallons = TankGallons(s.TankRightMainPercent, s.TankRightMainCapacity);
  s.FuelTotalGallons = CheckedAdd(CheckedAdd(s.TankLeftMainGallons, s.TankCentreGallons), s.TankRightMainGallons);
  // Each weight is gallons times FuelWeightPerGallon: 20 gallons at 6.0 per gallon give 120.
  s.TankCentreWeight = s.TankCentreGallons * s.FuelWeightPerGallon;
  s.TankLeftMainWeight = s.TankLeftMainGallons * s.FuelWeightPerGallon;
  s.TankRightMainWeight = s.TankRightMainGallons * s.FuelWeightPerGallon;
  // The total weight sums the same three tanks as FuelTotalGallons.
  s.FuelTotalWeight = (s.TankLeftMainWeight + s.TankCentreWeight) + s.TankRightMainWeight;
}

void DecodeFuelTotalPercent(DecodeContext& c) {
  SimSnapshot& s = c.out;
  // Gives gallons as a percent of capacity: 45 of 60 gallons is 100 / 1.3333, or 75. No fuel, or a
  // negative count, gives 0.
  s.FuelTotalPercent = s.FuelTotalGallons > 0 ? 100 / (s.FuelTotalCapacity / s.FuelTotalGallons) : 0;
}

// Needs ZeroFuelWeight and FuelTotalWeight to be filled by earlier rows.
void DecodeGrossWeight(DecodeContext& c) { c.out.GrossWeight = c.out.ZeroFuelWeight + c.out.FuelTotalWeight; }

// One fire bit per engine; the bit of an engine the aircraft does not have is ignored.
void DecodeEngineFires(DecodeContext& c) {
  const Byte fires = *c.At(0x3366);
  Boolean SimSnapshot::*const flags[] = {&S::EngineFire1, &S::EngineFire2, &S::EngineFire3, &S::EngineFire4};
  // Engine n takes bit n-1: with fires 0101 binary and EngineCount 2, only EngineFire1 is set.
  for (int n = 1; n <= 4; ++n) c.out.*flags[n - 1] = ToBoolean(c.out.EngineCount >= n && (fires & (1 << (n - 1))));
}

// Scales the N1 word: 16384 gives 99.9997.
constexpr double kN1PerWord = 0.0061035;

// Several rows share a step number (15089, 16350, 19040). Derived rows sit after what they read:
// DecodeFuelQuantities after the tank levels and capacities of the engine and fuel table,
// DecodeFuelTotalPercent after it and the FuelTotalCapacity sum, DecodeGrossWeight after both
// weights, and DecodeEngineFires after EngineCount.
const Row kRows[] = {
    {14800, DecodeLatitude},
    {14830, DecodeLongitude},
    {14852, DecodeDecisionHeight},  // metres
    {14860, Field<0x3C00, Read::Text, &S::AirFilePath>},
    {14870, Field<0x3D00, Read::Text, &S::AircraftTitle>},
    {14880, Field<0x3000, Read::Text, &S::Vor1Ident>},
    {14890, Field<0x3006, Read::Text, &S::Vor1Name>},
    {14892, Field<0x303E, Read::Text, &S::Adf1Ident>},
    {14900, Field<0x3130, Read::Text, &S::AtcFlightNumber>},
    {14910, Field<0x313C, Read::Text, &S::AtcAircraftId>},
    {14920, Field<0x3148, Read::Text, &S::AtcAirline>},
    {14930, Field<0x3160, Read::Text, &S::AtcType>},
    {14935, Field<0x0130, Read::Text, &S::FlightPlanPath>},
    {14950, DecodeWindAngleToHeading},
    {14960, DecodeWindAngleToObs},
    {15089, Field<0x0AF8, Read::UnsignedWord, &S::FuelSelector>},
    {15089, Over<0x0E8C, Read::SignedWord, 256.0, &S::OutsideAirTemperature>},
    {15089, Over<0x11D0, Read::SignedWord, 256.0, &S::TotalAirTemperature>},
    {15089, Field<0x115E, Read::ByteValue, &S::TimeOfDay>},  // 1 is day
    {15089, Times<0x0898, Read::UnsignedWord, kN1PerWord, &S::EngineN1_1>},
    {15089, Times<0x0930, Read::UnsignedWord, kN1PerWord, &S::EngineN1_2>},
    {15089, Times<0x09C8, Read::UnsignedWord, kN1PerWord, &S::EngineN1_3>},
    {15089, Times<0x0A60, Read::UnsignedWord, kN1PerWord, &S::EngineN1_4>},
    {15089, Field<0x3102, Read::Flag, &S::Flag3102>},
    {15089, Field<0x3103, Read::Flag, &S::AvionicsMaster>},
    {15089, Field<0x3B78, Read::Flag, &S::GeneratorSwitch1>},
    {15089, Field<0x3AB8, Read::Flag, &S::GeneratorSwitch2>},
    {15089, Field<0x3367, Read::Flag, &S::DoorOpen>},
    {16300, DecodePrecipitationRate},
    {16350, DecodePrecipitationType},
    {16350, DecodeEngineType},
    {16350, Field<0x0810, Read::ByteValue, &S::AutoThrottleArm>},
    {16350, Field<0x281C, Read::Flag, &S::BatteryMaster>},
    {16350, Field<0x07E4, Read::ByteValue, &S::AutopilotMachHold>},
    {16350, Field<0x07DC, Read::ByteValue, &S::AutopilotAirspeedHold>},
    {16350, Field<0x07F4, Read::ByteValue, &S::AutopilotRpmHold>},
    {16350, Field<0x07C8, Read::ByteValue, &S::AutopilotHeadingHold>},
    {16350, Field<0x07C4, Read::ByteValue, &S::AutopilotNav1Hold>},
    {16350, Field<0x07D0, Read::ByteValue, &S::AutopilotAltitudeHold>},
    {16350, Field<0x0800, Read::ByteValue, &S::AutopilotApproachHold>},
    {16350, Field<0x2EE0, Read::ByteValue, &S::FlightDirector>},
    {16350, DecodeFuelQuantities},
    {19000, DecodeFuelTotalPercent},
    {19040, DecodeGrossWeight},
    {19040, DecodeEngineFires},
};

}  // namespace

// A view of the static table above; nothing is copied.
std::span<const Row> PositionSystemsFuelRows() { return kRows; }

}  // namespace vantorra::fields
