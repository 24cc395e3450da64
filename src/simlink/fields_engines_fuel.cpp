// Engine levers and switches, hydraulics, primer, fuel tank levels and capacities, fuel density
// and the zero-fuel weight (with the ground-traffic spacing it implies).
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

// Tank levels are kept as percent x 128 x 65536; this divisor is that factor over 100, cut to a
// whole number, so a full tank reads a little over 100.
constexpr double kLevelPerPercent = 83886;

void DecodeGroundSpacing(DecodeContext& c) { c.hooks.SetGroundSpacing(GroundSpacingFor(c.out.ZeroFuelWeightHigh)); }

void DecodeFuelTotalCapacity(DecodeContext& c) {
  c.out.FuelTotalCapacity =
      CheckedAdd(CheckedAdd(c.out.TankLeftMainCapacity, c.out.TankCentreCapacity), c.out.TankRightMainCapacity);
}

const Row kRows[] = {
    Field(12590, 0x3590, Read::UnsignedWord, &S::FuelValve1State),  // 1 open, 0 closed
    Field(12620, 0x3594, Read::UnsignedWord, &S::FuelValve2State),
    Field(12632, 0x0892, Read::UnsignedWord, &S::Magnetos1),  // 3 = both
    Field(12642, 0x092A, Read::UnsignedWord, &S::Magnetos2),
    Field(12652, 0x09C2, Read::UnsignedWord, &S::Magnetos3),
    Field(12662, 0x0A5A, Read::UnsignedWord, &S::Magnetos4),
    Field(12690, 0x0890, Read::UnsignedWord, &S::Mixture1),
    Field(12740, 0x0928, Read::UnsignedWord, &S::Mixture2),
    Field(12790, 0x09C0, Read::UnsignedWord, &S::Mixture3),
    Field(12840, 0x0A58, Read::UnsignedWord, &S::Mixture4),
    Over(12880, 0x0AF4, Read::UnsignedWord, 256, &S::FuelWeightPerGallon),
    // The zero-fuel weight is kept as pounds x 256 in four bytes at 0x3BFC.
    Field(12960, 0x3BFE, Read::UnsignedWord, &S::ZeroFuelWeightHigh),  // units of 256 lb
    Field(13001, 0x3BFD, Read::ThreeBytes, &S::ZeroFuelWeight),        // whole pounds
    Custom(13007, DecodeGroundSpacing),
    Over(13372, 0x08D8, Read::UnsignedWord, 4, &S::HydraulicPressure1),  // psi x 4
    Over(13382, 0x0970, Read::UnsignedWord, 4, &S::HydraulicPressure2),
    Field(13431, 0x0B78, Read::ThreeBytes, &S::TankCentreCapacity),  // US gallons
    Field(13441, 0x0B80, Read::ThreeBytes, &S::TankLeftMainCapacity),
    Field(13451, 0x0B98, Read::ThreeBytes, &S::TankRightMainCapacity),
    Custom(13457, DecodeFuelTotalCapacity),
    Field(14013, 0x3872, Read::ByteValue, &S::PrimerPosition),
    Field(14090, 0x088C, Read::UnsignedWord, &S::Throttle1),  // forward 0..16384, reverse above 32768
    Field(14131, 0x0924, Read::UnsignedWord, &S::Throttle2),
    Over(14140, 0x0B74, Read::ThreeBytes, kLevelPerPercent, &S::TankCentrePercent),
    Over(14440, 0x0B7C, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftMainPercent),
    Over(14500, 0x0B84, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftAuxPercent),
    Over(14560, 0x0B8C, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftTipPercent),
    Over(14620, 0x0B94, Read::ThreeBytes, kLevelPerPercent, &S::TankRightMainPercent),
};

}  // namespace

std::span<const Row> EngineFuelWeightRows() { return kRows; }

}  // namespace vantorra::fields
