// Radios, autopilot settings, flaps and spoiler levers, lights, attitude, true and magnetic
// heading, magnetic variation, the four altitudes, ground speed and the ground and ready flags.
#include <algorithm>
#include <limits>

#include "core/headings.h"
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

constexpr double kFeetPerMetre = 3.281;

// Two BCD digits per byte, without the leading 1: 0x1130 is 111.30 MHz. A nibble above 9 simply
// adds its value.
void DecodeNav1Frequency(DecodeContext& c) {
  const auto digits = [](Byte b) { return (b / 16) * 10 + b % 16; };
  const Byte* word = c.At(0x0350);
  const Long n = digits(word[1]) * 100 + digits(word[0]);
  c.out.Nav1Frequency = CCur((n + 10000) / 100.0);
}

// The simulator gives the inverse of the localiser course.
void DecodeIlsRunwayHeading(DecodeContext& c) { c.out.IlsRunwayHeading = ReciprocalHeading(TurnWordDegrees(c.At(0x0870))); }

// The altimeter's reading in feet (metres when the units setting is 2 or more), as the signed
// 32-bit value it is: a reading below zero is a negative height.
void DecodeIndicatedAltitude(DecodeContext& c) {
  double altitude = ReadS32(c.At(0x3324));
  if (c.out.UnitsOfMeasure >= 2) altitude *= kFeetPerMetre;
  constexpr double kLow = std::numeric_limits<Long>::min();
  constexpr double kHigh = std::numeric_limits<Long>::max();
  c.out.IndicatedAltitude = CLng(std::clamp(altitude, kLow, kHigh));
}

void DecodeMagneticVariation(DecodeContext& c) { c.out.MagneticVariation = MagneticVariationOf(c); }

void RepeatPlacement(DecodeContext& c) { c.hooks.AfterMagneticVariation(c.out); }

void DecodeMagneticHeading(DecodeContext& c) {
  Long heading = CheckedSub(c.out.TrueHeading, c.out.MagneticVariation);
  if (heading < 0) heading = CheckedAdd<Long>(heading, 360);
  c.out.MagneticHeading = heading;
}

// Whole metres to feet, cut to whole feet, then to the nearest hundred (an exact half to even).
void DecodeAutopilotAltitude(DecodeContext& c) {
  const double feet = Int(ReadU16(c.At(0x07D6)) * kFeetPerMetre);
  c.out.AutopilotAltitude = CLng(feet / 100) * 100.0;
}

const Row kRows[] = {
    {12357, Field<0x30F0, Read::UnsignedWord, &S::FlapsAngle>},  // degrees x 256
    {12376, Field<0x0BD0, Read::UnsignedWord, &S::SpoilerPosition>},
    {12395, Field<0x0354, Read::UnsignedWord, &S::Transponder>},  // four BCD digits
    // Runs after the transponder although its step number is lower.
    {12331, Field<0x07E2, Read::UnsignedWord, &S::AutopilotAirspeed>, 12396},
    {12440, Field<0x034E, Read::UnsignedWord, &S::Com1>},  // BCD without the leading 1
    {12490, Field<0x3118, Read::UnsignedWord, &S::Com2>},
    {12540, DecodeNav1Frequency},
    {12580, Field<0x0D0C, Read::ByteValue, &S::Lights>},
    {12890, DecodeIlsRunwayHeading},
    // The whole metres of the ground altitude, kept at 0x0020 as metres x 256.
    {13010, Times<0x0021, Read::SignedWord, kFeetPerMetre, &S::GroundAltitude>},
    {13100, DecodeIndicatedAltitude},
    // The low word of the whole metres above sea level.
    {13330, Times<0x0574, Read::SignedWord, kFeetPerMetre, &S::Altitude>},
    {13411, Times<0x02B6, Read::UnsignedWord, 1.9438, &S::GroundSpeed>},  // metres per second
    {13470, Field<0x057A, Read::AttitudeAngle, &S::Pitch>},  // positive nose up
    {13600, Field<0x057E, Read::AttitudeAngle, &S::Bank>},
    {13730, Field<0x0582, Read::HeadingAngle, &S::TrueHeading>},
    {13810, DecodeMagneticVariation},
    {13875, RepeatPlacement},
    {13880, DecodeMagneticHeading},
    {13940, Times<0x31E6, Read::UnsignedWord, kFeetPerMetre, &S::RadioAltitude>},
    {13981, DecodeAutopilotAltitude},
    {13990, Field<0x3364, Read::ByteValue, &S::NotReadyToFly>},
    {14000, Field<0x3365, Read::ByteValue, &S::InMenuOrDialog>},
    {14010, Field<0x31E8, Read::ByteValue, &S::GroundSurfaceType>},  // 2 is water
    {14015, Field<0x0366, Read::ByteValue, &S::OnGround>},
    {14020, Field<0x036E, Read::SignedByte, &S::TurnCoordinatorBall>},
};

}  // namespace

std::span<const Row> RadioAttitudeAltitudeRows() { return kRows; }

}  // namespace vantorra::fields
