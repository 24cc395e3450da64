// Wind, visibility, cloud layers and control inputs.
#include <gtest/gtest.h>

#include "simlink/snapshot_field_case.h"

namespace vantorra {
namespace {

using testsupport::ExpectFieldCases;
using testsupport::PollImages;
using S = SimSnapshot;

// 0x041A is 1050 hundredths, which gives 10.5. Control inputs are negated: 0x2EE0 (12000) gives
// -12000 and 0xC001 (-16383) gives 16383. Cloud heights are metres times 3.281, rounded half to
// even: 500 m is 1640.5, which goes to 1640, and 2 m is 6.562, which goes to 7. The cloud base
// word is unsigned, so 65535 stays positive. Cover is the word over 8184, rounded half to even:
// 12276 gives 1.5, which becomes 2, and 4092 gives 0.5, which becomes 0.
TEST(WeatherAndControlFields, OffsetsAndConversions) {
  ExpectFieldCases({
      {"WindSpeed", 0x0E90, {25, 0}, &S::WindSpeed, 25},
      {"SurfaceLayerWindSpeed", 0x0EF0, {12, 0}, &S::SurfaceLayerWindSpeed, 12},
      {"Visibility", 0x0E8A, {0x1A, 0x04}, &S::Visibility, 10.5},  // 1050 hundredths
      {"SurfaceLayerWindDirection", 0x0EF2, {0x00, 0x40}, &S::SurfaceLayerWindDirection, 90},  // 16384 / 182
      {"ElevatorInput up", 0x0BB2, {0xE0, 0x2E}, &S::ElevatorInput, -12000},
      {"ElevatorInput down", 0x0BB2, {0x20, 0xD1}, &S::ElevatorInput, 12000},
      {"ElevatorInput centred", 0x0BB2, {0, 0}, &S::ElevatorInput, 0},
      {"AileronInput", 0x0BB6, {0xFF, 0x3F}, &S::AileronInput, -16383},
      {"RudderInput", 0x0BBA, {0x01, 0xC0}, &S::RudderInput, 16383},
      {"ElevatorTrim", 0x0BC0, {0x01, 0x00}, &S::ElevatorTrim, -1},
      {"CloudLayer1Top", 0x0F1C, {0xE8, 0x03}, &S::CloudLayer1Top, 3281},
      {"CloudLayer1Base", 0x0F1E, {0xF4, 0x01}, &S::CloudLayer1Base, 1640},  // 1640.5 to even
      {"CloudLayer2Top", 0x0F24, {0x02, 0x00}, &S::CloudLayer2Top, 7},       // 6.562
      {"CloudLayer2Base", 0x0F26, {0xFF, 0xFF}, &S::CloudLayer2Base, 215020},  // 65535 x 3.281 = 215020.3
      {"CloudLayer2Cover 65535", 0x0F28, {0xFF, 0xFF}, &S::CloudLayer2Cover, 8},
      {"CloudLayer2Cover 1.5 to even", 0x0F28, {0xF4, 0x2F}, &S::CloudLayer2Cover, 2},  // 12276
      {"CloudLayer2Cover 0.5 to even", 0x0F28, {0xFC, 0x0F}, &S::CloudLayer2Cover, 0},  // 4092
      {"CloudLayer3Top", 0x0F2C, {0x64, 0x00}, &S::CloudLayer3Top, 328},
      {"CloudLayer3Base", 0x0F2E, {0xE8, 0x03}, &S::CloudLayer3Base, 3281},
      {"CloudLayer3Cover", 0x0F30, {0xF8, 0x5F}, &S::CloudLayer3Cover, 3},  // 24568 / 8184 = 3.002
  });
}

// 0x8000 is -32768, whose negation does not fit in 16 bits, so the input is held at 32767. The
// other three inputs are zero, so the sum equals the one input that was written.
TEST(WeatherAndControlFields, ControlInputOfMinus32768IsHeldInsteadOfEndingTheProgram) {
  for (Long offset : {0x0BB2, 0x0BB6, 0x0BBA, 0x0BC0}) {
    PollImages images;
    images.U16(offset, 0x8000);
    const SimSnapshot s = images.Decode();
    EXPECT_EQ(s.ElevatorInput + s.AileronInput + s.RudderInput + s.ElevatorTrim, 32767) << std::hex << offset;
  }
}

// Variation words for whole degrees east (a westerly w reads as 360 - w).
uint32_t VariationWord(int degrees) { return static_cast<uint32_t>(degrees * 65536.0 / 360 + 0.5); }

// The expected direction is 90 minus the variation, with 360 added when negative. 95 gives -5,
// which becomes 355, and 355 gives -265, which becomes 95. The slot's variation of 200 is ignored.
TEST(WeatherAndControlFields, WindDirectionIsTurnedByThisPollsMagneticVariation) {
  struct Case {
    int variation;
    Long expected;
  };
  for (const Case& c : {Case{10, 80}, Case{95, 355}, Case{355, 95}, Case{0, 90}}) {
    PollImages images;
    images.U16(0x0E92, 16384);  // 90 after rounding
    images.U16(0x02A0, VariationWord(c.variation));
    // The slot still holds the variation of two polls before; the new one counts.
    SimSnapshot stale;
    stale.MagneticVariation = 200;
    EXPECT_EQ(images.Decode(stale).WindDirection, c.expected) << c.variation;
  }
}

// 65535 rounds to 360 and is kept while the variation is zero. With 1 degree east, 360-1 gives
// 359. The second decode reuses the image with only the variation word added.
TEST(WeatherAndControlFields, WindDirectionKeeps360OnlyForANorthWindWithoutVariation) {
  PollImages images;
  images.U16(0x0E92, 65535);  // 360.08 rounds to 360
  EXPECT_EQ(images.Decode().WindDirection, 360);
  images.U16(0x02A0, VariationWord(1));
  EXPECT_EQ(images.Decode().WindDirection, 359);
}

}  // namespace
}  // namespace vantorra
