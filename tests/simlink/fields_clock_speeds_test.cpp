// Units, clock, date, NAV1 and DME, engine bytes, airspeeds, vertical speed, autopilot heading,
// simulation rate and G force.
#include <gtest/gtest.h>

#include "simlink/snapshot_field_case.h"

namespace vantorra {
namespace {

using testsupport::ExpectFieldCases;
using testsupport::PollImages;
using S = SimSnapshot;

TEST(ClockNavigationSpeedFields, OffsetsAndConversions) {
  // Several cases depend on the conversion, not the raw value. Single signed bytes give 0x81 →
  // -127 and 0xF6 → -10. NavRadioFlags keeps only the low byte, while each EngineSpeedByte keeps
  // the second byte. Airspeed is raw / 128 rounded half to even: 12864 → 100.5 → 100, and 12992 →
  // 101.5 → 102. Vertical speed is the sign-reversed metres per minute × 3.28084: -50 → 164. A
  // heading of 65535 rounds up to 360.
  ExpectFieldCases({
      {"UnitsOfMeasure", 0x0C18, {2}, &S::UnitsOfMeasure, 2},
      {"ZuluHour", 0x023B, {23}, &S::ZuluHour, 23},
      {"ZuluMinute", 0x023C, {59}, &S::ZuluMinute, 59},
      {"ClockSecond", 0x023A, {58}, &S::ClockSecond, 58},
      {"Nav1LocalizerNeedle 0x81", 0x0C48, {0x81}, &S::Nav1LocalizerNeedle, -127},
      {"Nav1LocalizerNeedle 0x7F", 0x0C48, {0x7F}, &S::Nav1LocalizerNeedle, 127},
      {"Nav1GlideslopeNeedle", 0x0C49, {0xF6}, &S::Nav1GlideslopeNeedle, -10},
      {"EngineCount", 0x0AEC, {4}, &S::EngineCount, 4},
      {"NavRadioFlags", 0x3300, {0xC4, 0x01}, &S::NavRadioFlags, 0xC4},
      {"DayOfYear 366", 0x023E, {0x6E, 0x01}, &S::DayOfYear, 366},
      {"SimulatorEditionCode", 0x3124, {101}, &S::SimulatorEditionCode, 101},
      {"Nav1ToFrom", 0x0C4B, {1}, &S::Nav1ToFrom, 1},
      {"AutoBrakeSetting", 0x2F80, {3}, &S::AutoBrakeSetting, 3},
      {"EngineSpeedByte1", 0x0898, {0x12, 0x34}, &S::EngineSpeedByte1, 0x34},
      {"EngineSpeedByte2", 0x0930, {0x12, 0x35}, &S::EngineSpeedByte2, 0x35},
      {"EngineSpeedByte3", 0x09C8, {0x12, 0x36}, &S::EngineSpeedByte3, 0x36},
      {"EngineSpeedByte4", 0x0A60, {0x12, 0x37}, &S::EngineSpeedByte4, 0x37},
      {"IndicatedAirspeed 100.5 to even", 0x02BC, {0x40, 0x32}, &S::IndicatedAirspeed, 100},  // 12864
      {"IndicatedAirspeed 101.5 to even", 0x02BC, {0xC0, 0x32}, &S::IndicatedAirspeed, 102},  // 12992
      {"MaxSpeed", 0x02C4, {0x00, 0x50}, &S::MaxSpeed, 160},                                   // 20480 / 128
      {"VerticalSpeed climbing", 0x0842, {0xCE, 0xFF}, &S::VerticalSpeed, 164},                // -50 m/min reversed
      {"VerticalSpeed descending", 0x0842, {0x32, 0x00}, &S::VerticalSpeed, -164},
      {"AutopilotHeading 65535", 0x07CC, {0xFF, 0xFF}, &S::AutopilotHeading, 360},
      {"SimulationRate", 0x0C1A, {0x00, 0x02}, &S::SimulationRate, 512},
      {"Nav1Obs", 0x0C4E, {0x0E, 0x01}, &S::Nav1Obs, 270},
      {"GForce", 0x11BA, {0x00, 0xFC}, &S::GForce, -1024},
  });
}

// Raw 0x8000 reversed would be 32768, so it is held to 32767 before scaling. DayOfYear is held the
// same way, so 32768 and 65535 both decode as 32767.
TEST(ClockNavigationSpeedFields, PeerValuesBeyondSixteenBitsAreHeldInsteadOfEndingTheProgram) {
  ExpectFieldCases({
      // 0x8000 reversed would be 32768 in 16 bits: held to 32767 before scaling.
      {"VerticalSpeed 0x8000", 0x0842, {0x00, 0x80}, &S::VerticalSpeed, 107503},  // 32767 x 3.28084 = 107503.28
      {"DayOfYear 32768", 0x023E, {0x00, 0x80}, &S::DayOfYear, 32767},
      {"DayOfYear 65535", 0x023E, {0xFF, 0xFF}, &S::DayOfYear, 32767},
      {"DayOfYear 32767", 0x023E, {0xFF, 0x7F}, &S::DayOfYear, 32767},
  });
}

// Only the number at the start of the four characters is read. "123.4" is cut to "123.", giving
// 123. "12.34" is cut to "12.3". A leading space is accepted. Text that starts with no number
// ("--.-", "ab12", or empty) gives 0.
TEST(ClockNavigationSpeedFields, DmeDistanceIsTheLeadingNumberOfFourCharacters) {
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c : {Case{"123.4", 123}, Case{"12.34", 12.3}, Case{" 5.0", 5}, Case{"--.-", 0}, Case{"ab12", 0},
                        Case{"7", 7}, Case{"", 0}}) {
    PollImages images;
    images.Text(0x0C29, c.text);  // the fifth character and beyond are not read
    // The fifth byte is overwritten with '9', so if it were read, a case such as "12.34" would
    // decode as 12.39.
    images.U8(0x0C2D, '9');
    EXPECT_DOUBLE_EQ(images.Decode().Dme1Distance.ToDouble(), c.expected) << c.text;
  }
}

TEST(ClockNavigationSpeedFields, DmeTextBeyondTheFixedPointRangeIsHeldToIt) {
  PollImages images;
  // "9E99" stands for a value far beyond the fixed-point range, and it decodes held at
  // 922337203685477 rather than failing.
  images.Bytes(0x0C29, {'9', 'E', '9', '9'});
  EXPECT_EQ(images.Decode().Dme1Distance, CCur(922337203685477.0));
}

// A hook that returns a preset answer and counts its calls, so the test can check it is asked once
// per decode.
class Cessna152 final : public DecodeHooks {
 public:
  bool IsSupportedCessna152(const SimSnapshot&) override {
    ++asked;
    return supported;
  }
  bool supported = true;
  int asked = 0;
};

// 149 applies only when the folder holding the model file contains "VT152TRAINER", ignoring case
// and with either slash, and the hook also answers yes. A match further up the path, or no folder
// at all, keeps the raw 160. The hook is asked in every case.
TEST(ClockNavigationSpeedFields, AddOnModelGetsItsFixedMaximumSpeedOnlyWhenBothTestsPass) {
  struct Case {
    const char* path;
    bool supported;
    Long maxSpeed;
  };
  const Case cases[] = {
      {"C:\\FS\\Aircraft\\vt152trainer_blue\\c152.air", true, 149},  // case ignored, part of the name
      {"C:/FS/Aircraft/VT152TRAINER/c152.air", true, 149},
      {"C:\\FS\\Aircraft\\VT152TRAINER\\c152.air", false, 160},
      {"C:\\FS\\Aircraft\\Cessna152\\c152.air", true, 160},
      {"C:\\FS\\VT152TRAINER\\Aircraft\\c152.air", true, 160},  // only the model's own folder counts
      {"c152.air", true, 160},
  };
  for (const Case& c : cases) {
    PollImages images;
    images.U16(0x02C4, 160 * 128);
    images.Text(0x3C00, c.path);
    Cessna152 identity;
    identity.supported = c.supported;
    EXPECT_EQ(images.Decode(identity).MaxSpeed, c.maxSpeed) << c.path;
    EXPECT_EQ(identity.asked, 1);
  }
}

}  // namespace
}  // namespace vantorra
