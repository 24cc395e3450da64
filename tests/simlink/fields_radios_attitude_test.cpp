// Radios, autopilot settings, levers, lights, attitude, headings, variation and altitudes.
#include <gtest/gtest.h>

#include "simlink/snapshot_field_case.h"

namespace vantorra {
namespace {

using testsupport::ExpectFieldCases;
using testsupport::PollImages;
using S = SimSnapshot;

// Com words stay in BCD. Nav1 is read as BCD digits weighted 10, 1, 0.1 and 0.01, plus 100, with
// no check on the digits: 0x100F gives 10 + 0.15 + 100 = 110.15. Lights keeps the low byte, so
// 0x0125 gives 0x25. An ILS word of 0xC000 is 270, and its inverse is 90. For ground altitude, 100
// m gives 328 even with 0x80 in the byte at 0x0020, so that byte is not used. Pitch 910 gives
// 4.998, which rounds to 5 and is negated to -5. 63772 gives 350, which becomes -350 and then 10
// after adding 360. Autopilot altitude for 381 m is 1250.06 ft, which is 1250 whole feet, and then
// 1200 after rounding hundreds half to even. The ball byte 200 reads as a signed -56.
TEST(RadioAttitudeAltitudeFields, OffsetsAndConversions) {
  ExpectFieldCases({
      {"FlapsAngle", 0x30F0, {0x00, 0x0A}, &S::FlapsAngle, 2560},
      {"SpoilerPosition", 0x0BD0, {0xFF, 0x3F}, &S::SpoilerPosition, 16383},
      {"Transponder", 0x0354, {0x00, 0x77}, &S::Transponder, 0x7700},
      {"AutopilotAirspeed", 0x07E2, {0xFA, 0x00}, &S::AutopilotAirspeed, 250},
      {"Com1", 0x034E, {0x50, 0x21}, &S::Com1, 0x2150},
      {"Com2", 0x3118, {0x90, 0x22}, &S::Com2, 0x2290},
      {"Nav1Frequency 111.30", 0x0350, {0x30, 0x11}, &S::Nav1Frequency, 111.30},
      {"Nav1Frequency 108.00", 0x0350, {0x00, 0x08}, &S::Nav1Frequency, 108.00},
      {"Nav1Frequency nibble above 9", 0x0350, {0x0F, 0x10}, &S::Nav1Frequency, 110.15},
      {"Lights", 0x0D0C, {0x25, 0x01}, &S::Lights, 0x25},
      {"IlsRunwayHeading 270 inverse", 0x0870, {0x00, 0xC0}, &S::IlsRunwayHeading, 90},
      {"IlsRunwayHeading 0 inverse", 0x0870, {0x00, 0x00}, &S::IlsRunwayHeading, 180},
      {"GroundAltitude minus one metre", 0x0020, {0x00, 0xFF, 0xFF}, &S::GroundAltitude, -3},
      {"GroundAltitude", 0x0020, {0x80, 0x64, 0x00}, &S::GroundAltitude, 328},  // 100 m
      {"Altitude", 0x0574, {0xE8, 0x03, 0x00, 0x00}, &S::Altitude, 3281},
      {"Altitude below sea level", 0x0574, {0xF6, 0xFF, 0xFF, 0xFF}, &S::Altitude, -33},
      {"GroundSpeed", 0x02B6, {0x33, 0x00}, &S::GroundSpeed, 99},  // 51 m/s x 1.9438 = 99.13
      {"Pitch 0", 0x057A, {0x00, 0x00}, &S::Pitch, 0},
      {"Pitch 32768", 0x057A, {0x00, 0x80}, &S::Pitch, 180},
      {"Pitch 65535", 0x057A, {0xFF, 0xFF}, &S::Pitch, 0},
      {"Pitch nose down 5", 0x057A, {0x8E, 0x03}, &S::Pitch, -5},  // 910
      {"Pitch two roundings", 0x057A, {0x11, 0x01}, &S::Pitch, -2},  // 273
      {"Pitch nose up 10", 0x057A, {0x1C, 0xF9}, &S::Pitch, 10},   // 63772
      {"Bank", 0x057E, {0x8E, 0x03}, &S::Bank, -5},
      {"TrueHeading 360", 0x0582, {0xFF, 0xFF}, &S::TrueHeading, 360},
      {"TrueHeading 90", 0x0582, {0x00, 0x40}, &S::TrueHeading, 90},
      {"MagneticVariation east", 0x02A0, {0x1C, 0x07}, &S::MagneticVariation, 10},   // 1820
      {"MagneticVariation west", 0x02A0, {0x72, 0xFC}, &S::MagneticVariation, 355},  // 64626
      {"RadioAltitude", 0x31E6, {0x0A, 0x00}, &S::RadioAltitude, 32.81},
      {"AutopilotAltitude", 0x07D6, {0xE8, 0x03}, &S::AutopilotAltitude, 3300},
      {"AutopilotAltitude whole feet first", 0x07D6, {0x7D, 0x01}, &S::AutopilotAltitude, 1200},  // 381 m: 1250.06 -> 1250 -> 1200
      {"AutopilotAltitude half to even up", 0x07D6, {0x3A, 0x04}, &S::AutopilotAltitude, 3600},   // 1082 m: 3550
      {"NotReadyToFly", 0x3364, {1}, &S::NotReadyToFly, 1},
      {"InMenuOrDialog", 0x3365, {2}, &S::InMenuOrDialog, 2},
      {"GroundSurfaceType", 0x31E8, {2}, &S::GroundSurfaceType, 2},
      {"OnGround", 0x0366, {1}, &S::OnGround, 1},
      {"TurnCoordinatorBall", 0x036E, {200}, &S::TurnCoordinatorBall, -56},
  });
}

// Magnetic heading is true heading minus variation, with 360 added when the result is negative.
// 10-355 = -345 gives 15, and 10-20 = -10 gives 350. 90-90 stays 0, and a true heading of 360 with
// no variation stays 360.
TEST(RadioAttitudeAltitudeFields, MagneticHeadingIsTrueHeadingLessThisPollsVariation) {
  struct Case {
    uint32_t headingWord;
    uint32_t variationWord;
    Long expected;
  };
  const Case cases[] = {
      {65535, 0, 360},         // a true heading of 360 stays 360
      {1820, 64626, 15},       // 10 true, 5 west
      {1820, 3641, 350},       // 10 true, 20 east: negative, 360 added
      {16384, 16384, 0},
  };
  for (const Case& c : cases) {
    PollImages images;
    images.U16(0x0582, c.headingWord);
    images.U16(0x02A0, c.variationWord);
    EXPECT_EQ(images.Decode().MagneticHeading, c.expected) << c.headingWord << " " << c.variationWord;
  }
}

// Units 0 and 1 read the value at 0x3324 as feet. Units 2 and 3 read it as metres times 3.281, so
// 1000 gives 3281 and -10 gives -32.81, which rounds to -33. The whole 32-bit value is read as
// signed, so 65536 and 70000 do not wrap.
TEST(RadioAttitudeAltitudeFields, AltimeterReadsInFeetOrInMetresByTheUnitsSetting) {
  struct Case {
    Byte units;
    int32_t reading;
    Long expected;
  };
  const Case cases[] = {
      {0, 1000, 1000},
      {1, 1000, 1000},
      {2, 1000, 3281},
      {3, 1000, 3281},
      // Below zero the reading is a negative height, in either unit.
      {0, -50, -50},
      {2, -10, -33},
      // A reading of 65536 ft or more does not wrap.
      {0, 70000, 70000},
      {0, 65536, 65536},
  };
  for (const Case& c : cases) {
    PollImages images;
    images.U8(0x0C18, c.units);
    images.U32(0x3324, static_cast<uint32_t>(c.reading));
    EXPECT_EQ(images.Decode().IndicatedAltitude, c.expected) << int(c.units) << " " << c.reading;
  }
}

// 0x7FFFFFFF metres times 3.281 exceeds the Long range, so the result is held at the largest Long.
// 0x80000000, the most negative value, is held at the smallest.
TEST(RadioAttitudeAltitudeFields, AltimeterInMetresBeyondTheLongRangeIsHeldToIt) {
  PollImages images;
  images.U8(0x0C18, 2);
  images.U32(0x3324, 0x7FFFFFFF);
  EXPECT_EQ(images.Decode().IndicatedAltitude, 2147483647);
  images.U32(0x3324, 0x80000000);
  EXPECT_EQ(images.Decode().IndicatedAltitude, -2147483647 - 1);
}

}  // namespace
}  // namespace vantorra
