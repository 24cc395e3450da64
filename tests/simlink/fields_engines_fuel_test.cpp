// Engine levers and switches, hydraulics, primer, tanks, fuel density and zero-fuel weight.
#include <gtest/gtest.h>

#include "simlink/snapshot_field_case.h"

namespace vantorra {
namespace {

using testsupport::ExpectFieldCases;
using testsupport::PollImages;
using S = SimSnapshot;

TEST(EngineFuelWeightFields, OffsetsAndConversions) {
  // Two-byte fields read both bytes, so the valve bytes {0, 1} give 256. Hydraulic pressure is raw
  // / 4 rounded half to even: 6 → 1.5 → 2, and 10 → 2.5 → 2. Capacities and tank levels read three
  // bytes only. That is why 0x01000000 ("200 percent") wraps to 0, and why the capacity's top 0xFF
  // byte is ignored. Levels are raw / 83886, and the integer aux field rounds this to exactly 100.
  ExpectFieldCases({
      {"FuelValve1State", 0x3590, {1, 0}, &S::FuelValve1State, 1},
      {"FuelValve2State", 0x3594, {0, 1}, &S::FuelValve2State, 256},
      {"Magnetos1", 0x0892, {3, 0}, &S::Magnetos1, 3},
      {"Magnetos2", 0x092A, {2, 0}, &S::Magnetos2, 2},
      {"Magnetos3", 0x09C2, {1, 0}, &S::Magnetos3, 1},
      {"Magnetos4", 0x0A5A, {4, 0}, &S::Magnetos4, 4},
      {"Mixture1", 0x0890, {0x48, 0x3F}, &S::Mixture1, 16200},
      {"Mixture2", 0x0928, {0x00, 0x40}, &S::Mixture2, 16384},
      {"Mixture3", 0x09C0, {0x01, 0x00}, &S::Mixture3, 1},
      {"Mixture4", 0x0A58, {0xFF, 0xFF}, &S::Mixture4, 65535},
      {"FuelWeightPerGallon", 0x0AF4, {0x66, 0x06}, &S::FuelWeightPerGallon, 1638.0 / 256},
      {"HydraulicPressure1 1.5 to even", 0x08D8, {6, 0}, &S::HydraulicPressure1, 2},
      {"HydraulicPressure1 2.5 to even", 0x08D8, {10, 0}, &S::HydraulicPressure1, 2},
      {"HydraulicPressure2", 0x0970, {0x40, 0x2E}, &S::HydraulicPressure2, 2960},  // 11840 / 4
      {"TankCentreCapacity", 0x0B78, {0x10, 0x27, 0x00, 0xFF}, &S::TankCentreCapacity, 10000},  // top byte not read
      {"TankLeftMainCapacity", 0x0B80, {26, 0, 0}, &S::TankLeftMainCapacity, 26},
      {"TankRightMainCapacity", 0x0B98, {0xFF, 0xFF, 0xFF}, &S::TankRightMainCapacity, 16777215},
      {"PrimerPosition", 0x3872, {11}, &S::PrimerPosition, 11},
      {"Throttle1", 0x088C, {0x00, 0x40}, &S::Throttle1, 16384},
      {"Throttle2 reverse", 0x0924, {0x00, 0xF0}, &S::Throttle2, 61440},
      {"TankCentrePercent full", 0x0B74, {0x00, 0x00, 0x80}, &S::TankCentrePercent, 8388608.0 / 83886},
      {"TankLeftMainPercent half", 0x0B7C, {0x00, 0x00, 0x40}, &S::TankLeftMainPercent, 4194304.0 / 83886},
      {"TankLeftAuxPercent full", 0x0B84, {0x00, 0x00, 0x80}, &S::TankLeftAuxPercent, 100},
      {"TankLeftTipPercent", 0x0B8C, {0x00, 0x00, 0x20}, &S::TankLeftTipPercent, 25},
      {"TankRightMainPercent", 0x0B94, {0x00, 0x00, 0x80}, &S::TankRightMainPercent, 8388608.0 / 83886},
      {"Tank level of 200 percent wraps", 0x0B94, {0x00, 0x00, 0x00, 0x01}, &S::TankRightMainPercent, 0},
  });
}

TEST(EngineFuelWeightFields, FullTankReadsALittleOverOneHundredAsADouble) {
  PollImages images;
  images.U32(0x0B74, 8388608);
  // 8388608 / 83886 = 100.0000954…, just over 100 before any rounding.
  EXPECT_NEAR(images.Decode().TankCentrePercent, 100.0000954, 1e-7);
}

TEST(EngineFuelWeightFields, ZeroFuelWeightFromTheThreeHighBytes) {
  PollImages images;
  // Stored little-endian, the word is 0x00271080. Its three high bytes, 0x002710, give 10000 lb
  // once the low byte 0x80 is dropped. Its top 16 bits, 0x0027, give the high value 39.
  images.Bytes(0x3BFC, {0x80, 0x10, 0x27, 0x00});
  const SimSnapshot s = images.Decode();
  EXPECT_EQ(s.ZeroFuelWeight, 10000);
  EXPECT_EQ(s.ZeroFuelWeightHigh, CCur(39));
}

TEST(EngineFuelWeightFields, FuelTotalCapacityCountsTheThreeMainTanks) {
  PollImages images;
  images.U24(0x0B78, 100);
  images.U24(0x0B80, 26);
  images.U24(0x0B98, 24);
  // 100 + 26 + 24 = 150. The 500 written at the aux offset is left out.
  images.U24(0x0B84, 500);  // the auxiliary tank is not counted
  EXPECT_EQ(images.Decode().FuelTotalCapacity, 150);
}

TEST(EngineFuelWeightFields, GroundSpacingLadderByZeroFuelWeight) {
  struct Case {
    uint32_t pounds;
    double spacing;
  };
  const Case cases[] = {
      {0, 150},       {19199, 150},   {19200, 175},  {25599, 175},  {25600, 200},   {63999, 200},
      {64000, 250},   {127999, 250},  {128000, 350}, {767999, 350}, {768000, 150},  {4000000, 150},
  };
  // Writing pounds × 256 makes the high 16 bits equal pounds / 256, so the ladder steps at 75,
  // 100, 250, 500 and 3000 units of 256 lb. For example, 19199 gives 74 (150), while 19200 gives
  // 75 (175). At 768000 (3000 units) the value falls back to 150.
  for (const Case& c : cases) {
    PollImages images;
    images.U32(0x3BFC, c.pounds * 256);
    EXPECT_EQ(GroundSpacingFor(images.Decode().ZeroFuelWeightHigh), CCur(c.spacing)) << c.pounds;
    // Integer division matches the decoded high word, so both routes must give the same spacing.
    EXPECT_EQ(GroundSpacingFor(CCur(c.pounds / 256)), CCur(c.spacing)) << c.pounds;
  }
}

TEST(EngineFuelWeightFields, HeavyAircraftAboveOneHundredUnitsOf256Pounds) {
  // The high word is written directly. Only values above 100 count as heavy, so 100 and 0 do not.
  for (auto [high, heavy] : {std::pair{100u, False}, std::pair{101u, True}, std::pair{0u, False}}) {
    PollImages images;
    images.U16(0x3BFE, high);
    EXPECT_EQ(HeavyAircraftFor(images.Decode().ZeroFuelWeightHigh), heavy) << high;
  }
}

}  // namespace
}  // namespace vantorra
