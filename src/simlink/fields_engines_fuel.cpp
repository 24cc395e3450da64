// Engine levers and switches, hydraulics, primer, fuel tank levels and capacities, fuel density
// and the zero-fuel weight (with the ground-traffic spacing it implies).
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

// Tank levels are kept as percent x 128 x 65536; this divisor is that factor over 100, cut to a
// whole number, so a full tank reads a little over 100.
constexpr double kLevelPerPercent = 83886;

void DecodeFuelTotalCapacity(DecodeContext& c) {
  c.out.FuelTotalCapacity =
      CheckedAdd(CheckedAdd(c.out.TankLeftMainCapacity, c.out.TankCentreCapacity), c.out.TankRightMainCapacity);
}

const Row kRows[] = {
    {12590, Field<0x3590, Read::UnsignedWord, &S::FuelValve1State>},  // 1 open, 0 closed
    {12620, Field<0x3594, Read::UnsignedWord, &S::FuelValve2State>},
    {12632, Field<0x0892, Read::UnsignedWord, &S::Magnetos1>},  // 3 = both
    {12642, Field<0x092A, Read::UnsignedWord, &S::Magnetos2>},
    {12652, Field<0x09C2, Read::UnsignedWord, &S::Magnetos3>},
    {12662, Field<0x0A5A, Read::UnsignedWord, &S::Magnetos4>},
    {12690, Field<0x0890, Read::UnsignedWord, &S::Mixture1>},
    {12740, Field<0x0928, Read::UnsignedWord, &S::Mixture2>},
    {12790, Field<0x09C0, Read::UnsignedWord, &S::Mixture3>},
    {12840, Field<0x0A58, Read::UnsignedWord, &S::Mixture4>},
    {12880, Over<0x0AF4, Read::UnsignedWord, 256.0, &S::FuelWeightPerGallon>},
    // The zero-fuel weight is kept as pounds x 256 in four bytes at 0x3BFC.
    {12960, Field<0x3BFE, Read::UnsignedWord, &S::ZeroFuelWeightHigh>},  // units of 256 lb
    {13001, Field<0x3BFD, Read::ThreeBytes, &S::ZeroFuelWeight>},        // whole pounds
    {13372, Over<0x08D8, Read::UnsignedWord, 4.0, &S::HydraulicPressure1>},  // psi x 4
    {13382, Over<0x0970, Read::UnsignedWord, 4.0, &S::HydraulicPressure2>},
    {13431, Field<0x0B78, Read::ThreeBytes, &S::TankCentreCapacity>},  // US gallons
    {13441, Field<0x0B80, Read::ThreeBytes, &S::TankLeftMainCapacity>},
    {13451, Field<0x0B98, Read::ThreeBytes, &S::TankRightMainCapacity>},
    {13457, DecodeFuelTotalCapacity},
    {14013, Field<0x3872, Read::ByteValue, &S::PrimerPosition>},
    {14090, Field<0x088C, Read::UnsignedWord, &S::Throttle1>},  // forward 0..16384, reverse above 32768
    {14131, Field<0x0924, Read::UnsignedWord, &S::Throttle2>},
    {14140, Over<0x0B74, Read::ThreeBytes, kLevelPerPercent, &S::TankCentrePercent>},
    {14440, Over<0x0B7C, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftMainPercent>},
    {14500, Over<0x0B84, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftAuxPercent>},
    {14560, Over<0x0B8C, Read::ThreeBytes, kLevelPerPercent, &S::TankLeftTipPercent>},
    {14620, Over<0x0B94, Read::ThreeBytes, kLevelPerPercent, &S::TankRightMainPercent>},
};

}  // namespace

std::span<const Row> EngineFuelWeightRows() { return kRows; }

}  // namespace vantorra::fields
