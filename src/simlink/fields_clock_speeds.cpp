// Units, clock and date, NAV1 and DME, engine count and speed bytes, autobrake, airspeeds,
// vertical speed, autopilot heading, simulation rate and G force.
#include <algorithm>
#include <string_view>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

// The add-on model of the supported trainer whose maximum speed the simulator misreports.
constexpr std::string_view kAddOnModelName = "VT152TRAINER";
constexpr Long kAddOnModelMaxSpeed = 149;

// The DME distance arrives as four characters ("12.3", " 5.0"); their leading number.
void DecodeDme1Distance(DecodeContext& c) {
  const Byte* bytes = c.At(0x0C29);
  const std::string text(reinterpret_cast<const char*>(bytes), 4);
  // Four characters can spell a number beyond the fixed-point range ("9E99"): held to it.
  constexpr double kLimit = 922337203685477.0;
  c.out.Dme1Distance = CCur(std::clamp(Val(text), -kLimit, kLimit));
}

void OverrideMaxSpeed(DecodeContext& c) {
  if (!c.hooks.IsSupportedCessna152(c.out)) return;
  std::string path;
  ReadText(path, c, 0x3C00);
  // The model file's own folder (".../MyModel/model.air" gives "MyModel").
  if (InStr(UCase(LastFolder(GetFolder(path))), UCase(kAddOnModelName)) > 0) c.out.MaxSpeed = kAddOnModelMaxSpeed;
}

const Row kRows[] = {
    {10000, Field<0x0C18, Read::ByteValue, &S::UnitsOfMeasure>},  // above 1: altitudes in metres
    {10542, DecodeDme1Distance},
    {10550, Field<0x023B, Read::ByteValue, &S::ZuluHour>},
    {10560, Field<0x023C, Read::ByteValue, &S::ZuluMinute>},
    {10570, Field<0x023A, Read::ByteValue, &S::ClockSecond>},
    {10580, Field<0x0C48, Read::SignedByte, &S::Nav1LocalizerNeedle>},
    {10650, Field<0x0C49, Read::SignedByte, &S::Nav1GlideslopeNeedle>},
    {10720, Field<0x0AEC, Read::ByteValue, &S::EngineCount>},
    {10725, Field<0x3300, Read::ByteValue, &S::NavRadioFlags>},
    {10790, Field<0x023E, Read::ClampedWord, &S::DayOfYear>},
    {10825, Field<0x3124, Read::ByteValue, &S::SimulatorEditionCode>},
    {10850, Field<0x0C4B, Read::ByteValue, &S::Nav1ToFrom>},
    {10880, Field<0x2F80, Read::ByteValue, &S::AutoBrakeSetting>},  // 0 RTO, 1 off
    {10901, Field<0x0899, Read::ByteValue, &S::EngineSpeedByte1>},  // high bytes of the N1/RPM words
    {10904, Field<0x0931, Read::ByteValue, &S::EngineSpeedByte2>},
    {10907, Field<0x09C9, Read::ByteValue, &S::EngineSpeedByte3>},
    {10910, Field<0x0A61, Read::ByteValue, &S::EngineSpeedByte4>},
    {10917, Over<0x02BC, Read::UnsignedWord, 128.0, &S::IndicatedAirspeed>},  // kt x 128
    {10932, Over<0x02C4, Read::UnsignedWord, 128.0, &S::MaxSpeed>},
    {10936, OverrideMaxSpeed},
    // Metres per minute with the sign reversed.
    {11000, Times<0x0842, Read::NegatedSignedWord, 3.28084, &S::VerticalSpeed>},
    {11110, Over<0x07CC, Read::UnsignedWord, 182.0, &S::AutopilotHeading>},
    {11170, Field<0x0C1A, Read::UnsignedWord, &S::SimulationRate>},  // 256 is normal speed
    {11230, Field<0x0C4E, Read::UnsignedWord, &S::Nav1Obs>},
    {11410, Field<0x11BA, Read::SignedWord, &S::GForce>},
};

}  // namespace

std::span<const Row> ClockNavigationSpeedRows() { return kRows; }

}  // namespace vantorra::fields
