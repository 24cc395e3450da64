// Wind, visibility, cloud layers and the pilot's control inputs.
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

using S = SimSnapshot;

constexpr double kFeetPerMetre = 3.281;
constexpr double kWordPerDegree = 182;
constexpr double kWordPerEighth = 8184;

// The wind at the aircraft, magnetic: the simulator gives it true, so it is turned by this
// poll's magnetic variation, read here from its own bytes since that field decodes later.
void DecodeWindDirection(DecodeContext& c) {
  const Long trueDirection = CLng(ReadU16(c.At(0x0E92)) / kWordPerDegree);
  Long direction = CheckedSub(trueDirection, MagneticVariationOf(c));
  if (direction < 0) direction = CheckedAdd<Long>(direction, 360);
  c.out.WindDirection = direction;
}

const Row kRows[] = {
    Field(10730, 0x0E90, Read::UnsignedWord, &S::WindSpeed),
    Field(10760, 0x0EF0, Read::UnsignedWord, &S::SurfaceLayerWindSpeed),
    Over(10975, 0x0E8A, Read::UnsignedWord, 100, &S::Visibility),  // hundredths of a mile
    Over(11290, 0x0EF2, Read::UnsignedWord, kWordPerDegree, &S::SurfaceLayerWindDirection),
    Custom(11350, DecodeWindDirection),
    // The inputs arrive with their sign reversed.
    Field(11630, 0x0BB2, Read::NegatedSignedWord, &S::ElevatorInput),
    Field(11740, 0x0BB6, Read::NegatedSignedWord, &S::AileronInput),
    Field(11850, 0x0BBA, Read::NegatedSignedWord, &S::RudderInput),
    Field(12070, 0x0BC0, Read::NegatedSignedWord, &S::ElevatorTrim),
    Times(12264, 0x0F1C, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer1Top),
    Times(12274, 0x0F1E, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer1Base),
    Times(12304, 0x0F24, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer2Top),
    Times(12314, 0x0F26, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer2Base),
    Over(12324, 0x0F28, Read::UnsignedWord, kWordPerEighth, &S::CloudLayer2Cover),
    Times(12333, 0x0F2C, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer3Top),
    Times(12338, 0x0F2E, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer3Base),
    Over(12343, 0x0F30, Read::UnsignedWord, kWordPerEighth, &S::CloudLayer3Cover),
};

}  // namespace

std::span<const Row> WeatherAndControlRows() { return kRows; }

}  // namespace vantorra::fields
