// Units, clock and date, NAV1 and DME, engine count and speed bytes, autobrake, airspeeds,
// vertical speed, autopilot heading, simulation rate and G force.
#include <algorithm>
#include <limits>
#include <string_view>

#include "core/numbers.h"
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

// The last folder name of the aircraft's model file path ("...\MyModel\model.air" -> "MyModel").
std::string ModelFolderName(const std::string& path) {
  const auto isSeparator = [](char ch) { return ch == '\\' || ch == '/'; };
  const auto end = std::find_if(path.rbegin(), path.rend(), isSeparator);
  if (end == path.rend()) return {};
  const auto start = std::find_if(end + 1, path.rend(), isSeparator);
  return std::string(start.base(), end.base() - 1);
}

void OverrideMaxSpeed(DecodeContext& c) {
  if (!c.hooks.IsSupportedCessna152()) return;
  const std::string path = ReadText(c, 0x3C00);
  if (InStr(UCase(ModelFolderName(path)), UCase(kAddOnModelName)) > 0) c.out.MaxSpeed = kAddOnModelMaxSpeed;
}

const Row kRows[] = {
    Field(10000, 0x0C18, Read::ByteValue, &S::UnitsOfMeasure),  // above 1: altitudes in metres
    Custom(10542, DecodeDme1Distance),
    Field(10550, 0x023B, Read::ByteValue, &S::ZuluHour),
    Field(10560, 0x023C, Read::ByteValue, &S::ZuluMinute),
    Field(10570, 0x023A, Read::ByteValue, &S::ClockSecond),
    Field(10580, 0x0C48, Read::SignedByte, &S::Nav1LocalizerNeedle),
    Field(10650, 0x0C49, Read::SignedByte, &S::Nav1GlideslopeNeedle),
    Field(10720, 0x0AEC, Read::ByteValue, &S::EngineCount),
    Field(10725, 0x3300, Read::ByteValue, &S::NavRadioFlags),
    Field(10790, 0x023E, Read::ClampedWord, &S::DayOfYear),
    Field(10825, 0x3124, Read::ByteValue, &S::SimulatorEditionCode),
    Field(10850, 0x0C4B, Read::ByteValue, &S::Nav1ToFrom),
    Field(10880, 0x2F80, Read::ByteValue, &S::AutoBrakeSetting),  // 0 RTO, 1 off
    Field(10901, 0x0899, Read::ByteValue, &S::EngineSpeedByte1),  // high bytes of the N1/RPM words
    Field(10904, 0x0931, Read::ByteValue, &S::EngineSpeedByte2),
    Field(10907, 0x09C9, Read::ByteValue, &S::EngineSpeedByte3),
    Field(10910, 0x0A61, Read::ByteValue, &S::EngineSpeedByte4),
    Over(10917, 0x02BC, Read::UnsignedWord, 128, &S::IndicatedAirspeed),  // kt x 128
    Over(10932, 0x02C4, Read::UnsignedWord, 128, &S::MaxSpeed),
    Custom(10936, OverrideMaxSpeed),
    // Metres per minute with the sign reversed.
    Times(11000, 0x0842, Read::NegatedSignedWord, 3.28084, &S::VerticalSpeed),
    Over(11110, 0x07CC, Read::UnsignedWord, 182, &S::AutopilotHeading),
    Field(11170, 0x0C1A, Read::UnsignedWord, &S::SimulationRate),  // 256 is normal speed
    Field(11230, 0x0C4E, Read::UnsignedWord, &S::Nav1Obs),
    Field(11410, 0x11BA, Read::SignedWord, &S::GForce),
};

}  // namespace

std::span<const Row> ClockNavigationSpeedRows() { return kRows; }

}  // namespace vantorra::fields
