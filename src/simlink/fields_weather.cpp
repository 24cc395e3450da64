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
    {10730, Field<0x0E90, Read::UnsignedWord, &S::WindSpeed>},
    {10760, Field<0x0EF0, Read::UnsignedWord, &S::SurfaceLayerWindSpeed>},
    {10975, Over<0x0E8A, Read::UnsignedWord, 100.0, &S::Visibility>},  // hundredths of a mile
    {11290, Over<0x0EF2, Read::UnsignedWord, kWordPerDegree, &S::SurfaceLayerWindDirection>},
    {11350, DecodeWindDirection},
    // The inputs arrive with their sign reversed.
    {11630, Field<0x0BB2, Read::NegatedSignedWord, &S::ElevatorInput>},
    {11740, Field<0x0BB6, Read::NegatedSignedWord, &S::AileronInput>},
    {11850, Field<0x0BBA, Read::NegatedSignedWord, &S::RudderInput>},
    {12070, Field<0x0BC0, Read::NegatedSignedWord, &S::ElevatorTrim>},
    {12264, Times<0x0F1C, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer1Top>},
    {12274, Times<0x0F1E, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer1Base>},
    {12304, Times<0x0F24, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer2Top>},
    {12314, Times<0x0F26, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer2Base>},
    {12324, Over<0x0F28, Read::UnsignedWord, kWordPerEighth, &S::CloudLayer2Cover>},
    {12333, Times<0x0F2C, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer3Top>},
    {12338, Times<0x0F2E, Read::UnsignedWord, kFeetPerMetre, &S::CloudLayer3Base>},
    {12343, Over<0x0F30, Read::UnsignedWord, kWordPerEighth, &S::CloudLayer3Cover>},
};

}  // namespace

std::span<const Row> WeatherAndControlRows() { return kRows; }

}  // namespace vantorra::fields
