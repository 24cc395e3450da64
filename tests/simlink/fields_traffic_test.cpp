// The ground and air traffic tables.
#include <gtest/gtest.h>

#include "simlink/snapshot_images.h"

namespace vantorra {
namespace {

using testsupport::PollImages;

// The word 2 bytes below each table base holds the offset of the last slot in use.
constexpr Long kGroundTable = 0xE080;
constexpr Long kAirTable = 0xF080;

// The start of the 40 bytes element i is read from.
Long ElementStart(Long table, int i) { return table - 40 + 40 * i; }

// Fills one 40-byte element: floats at +4, +8 and +12, an unsigned speed word at +18, and the
// vertical speed at +20 as a 16-bit two's-complement word. The identifier text starts at +22 and
// the state byte is at +37.
void PutTraffic(PollImages& images, Long start, float latitude, float longitude, float altitude, uint32_t speed,
                int32_t verticalSpeed, const std::string& id, Byte state) {
  images.Single(start + 4, latitude);
  images.Single(start + 8, longitude);
  images.Single(start + 12, altitude);
  images.U16(start + 18, speed);
  images.U16(start + 20, static_cast<uint32_t>(verticalSpeed));
  images.Text(start + 22, id);
  images.U8(start + 37, state);
}

// The byte at 0x0366 is the OnGround flag; the ground table is decoded only on polls where it is
// set.
PollImages OnGround() {
  PollImages images;
  images.U8(0x0366, 1);
  return images;
}

// The count is (word - base)/40 + 1, rounded to the nearest whole number. 0xE094 is 20 bytes past
// the base, giving 1.5, which becomes 2. A zero word gives -57472/40 + 1 = -1435.8, which becomes
// -1436, so the count is not held at zero. 0xEF30 gives 3760/40 + 1 = 95.
TEST(TrafficTables, GroundSlotCountFromTheOffsetOfTheLastSlotInUse) {
  struct Case {
    uint32_t word;
    Long count;
  };
  for (const Case& c : {Case{0xE080, 1}, Case{0xE0A8, 2}, Case{0xE094, 2}, Case{0, -1436}, Case{0xEF30, 95}}) {
    PollImages images = OnGround();
    images.U16(kGroundTable - 2, c.word);
    EXPECT_EQ(images.Decode().GroundTraffic.SlotCount, c.count) << std::hex << c.word;
  }
}

// This uses the same formula on the air base, without setting the on-ground byte. A zero word
// gives -61568/40 + 1 = -1538.2, which becomes -1538.
TEST(TrafficTables, AirSlotCountFromTheOffsetOfTheLastSlotInUse) {
  struct Case {
    uint32_t word;
    Long count;
  };
  for (const Case& c : {Case{0xF080, 1}, Case{0xF0A8, 2}, Case{0xF094, 2}, Case{0, -1538}}) {
    PollImages images;
    images.U16(kAirTable - 2, c.word);
    EXPECT_EQ(images.Decode().AirTraffic.SlotCount, c.count) << std::hex << c.word;
  }
}

// Element i is read from base - 40 + 40i, so element 1 is the slot at the table base and element
// 95 at 0xEF30 is the last one read. The 77 written into the slot at 0xEF58 must show up in no
// element.
TEST(TrafficTables, GroundElementsHoldTheTablesSlotsOneOn) {
  PollImages images = OnGround();
  PutTraffic(images, ElementStart(kGroundTable, 1), 51.5f, -0.25f, 999.0f, 15, -300, "BAW12", 138);
  PutTraffic(images, ElementStart(kGroundTable, 95), -33.75f, 151.125f, 0, 3, 0, "QFA1", 4);
  ASSERT_EQ(ElementStart(kGroundTable, 95), 0xEF30);
  images.U8(0xEF58 + 37, 77);  // the table's 96th slot is not read

  const TrafficTable& t = images.Decode().GroundTraffic;
  EXPECT_EQ(t.Latitude[1], CCur(51.5));
  EXPECT_EQ(t.Longitude[1], CCur(-0.25));
  EXPECT_EQ(t.GroundSpeed[1], 15);
  EXPECT_EQ(t.AtcId[1], "BAW12");
  EXPECT_EQ(t.State[1], 138);
  // The ground decode reads neither altitude nor vertical speed.
  EXPECT_EQ(t.Altitude[1], Currency{});
  EXPECT_EQ(t.VerticalSpeed[1], 0);
  EXPECT_EQ(t.Latitude[95], CCur(-33.75));
  EXPECT_EQ(t.Longitude[95], CCur(151.125));
  EXPECT_EQ(t.AtcId[95], "QFA1");
  EXPECT_EQ(t.State[95], 4);
  for (int i = 0; i < kTrafficElements; ++i) EXPECT_NE(t.State[i], 77) << i;
}

// Element 0 starts 40 bytes in front of the base. Its state and identifier therefore come from
// whatever bytes precede the table.
TEST(TrafficTables, ElementZeroHoldsTheBytesInFrontOfTheTable) {
  PollImages images = OnGround();
  images.U16(kGroundTable - 2, 0xE080);  // the last-slot word is byte 38 of element 0
  images.U8(kGroundTable - 40 + 37, 9);
  images.Text(kGroundTable - 40 + 22, "X");
  const TrafficTable& t = images.Decode().GroundTraffic;
  EXPECT_EQ(t.State[0], 9);
  EXPECT_EQ(t.AtcId[0], "X");
}

// -100 is stored as the word 0xFF9C and must come back as -100. -32768 (0x8000) checks the lower
// end, and 500 a positive value.
TEST(TrafficTables, AirElementsReadAltitudeAndSignedVerticalSpeed) {
  PollImages images;
  PutTraffic(images, ElementStart(kAirTable, 1), 40.25f, -73.5f, 3500.5f, 180, -100, "DAL7", 2);
  PutTraffic(images, ElementStart(kAirTable, 2), 0, 0, 0, 0, 500, "", 0);
  PutTraffic(images, ElementStart(kAirTable, 3), 0, 0, 0, 0, -32768, "", 0);
  PutTraffic(images, ElementStart(kAirTable, 95), 1, 2, 3, 4, 5, "LAST", 6);
  // 0xF080 - 40 + 40*95 = 0xFF30, so the last air element ends at 0xFF58.
  ASSERT_EQ(ElementStart(kAirTable, 95), 0xFF30);

  const TrafficTable& t = images.Decode().AirTraffic;
  EXPECT_EQ(t.Latitude[1], CCur(40.25));
  EXPECT_EQ(t.Longitude[1], CCur(-73.5));
  EXPECT_EQ(t.Altitude[1], CCur(3500.5));
  EXPECT_EQ(t.GroundSpeed[1], 180);
  EXPECT_EQ(t.VerticalSpeed[1], -100);
  EXPECT_EQ(t.AtcId[1], "DAL7");
  EXPECT_EQ(t.State[1], 2);
  EXPECT_EQ(t.VerticalSpeed[2], 500);
  EXPECT_EQ(t.VerticalSpeed[3], -32768);
  EXPECT_EQ(t.Altitude[95], CCur(3));
  EXPECT_EQ(t.AtcId[95], "LAST");
}

// 1e30 is beyond the fixed-point range, and NaN and negative infinity have no fixed-point value.
// Each yields a default Currency rather than failing the decode.
TEST(TrafficTables, CoordinatesThatCannotBecomeFixedPointAreZero) {
  PollImages images;
  PutTraffic(images, ElementStart(kAirTable, 1), 1e30f, std::numeric_limits<float>::quiet_NaN(),
             -std::numeric_limits<float>::infinity(), 0, 0, "", 0);
  const TrafficTable& t = images.Decode().AirTraffic;
  EXPECT_EQ(t.Latitude[1], Currency{});
  EXPECT_EQ(t.Longitude[1], Currency{});
  EXPECT_EQ(t.Altitude[1], Currency{});
}

// The 15 'A' bytes fill +22 to +36, leaving no terminator before the state byte at +37. The
// identifier read therefore takes in 'S' and 'T' and stops at the zero at +39.
TEST(TrafficTables, AnUnterminatedIdentifierRunsOnToTheNextZeroByte) {
  PollImages images = OnGround();
  const Long start = ElementStart(kGroundTable, 1);
  images.Bytes(start + 22, std::vector<Byte>(15, 'A'));
  images.U8(start + 37, 'S');
  images.U8(start + 38, 'T');
  images.U8(start + 39, 0);
  EXPECT_EQ(images.Decode().GroundTraffic.AtcId[1], std::string(15, 'A') + "ST");
}

// Every byte from the last element's identifier to the end of the image is 'Z' with no zero. The
// identifier's length must equal the number of bytes left in the image.
TEST(TrafficTables, TheLastAirIdentifierStopsAtTheEndOfTheImage) {
  PollImages images;
  for (Long offset = ElementStart(kAirTable, 95) + 22; offset < kTcasBlockOffset + kTcasBlockSize; ++offset)
    images.U8(offset, 'Z');
  const std::string id = images.Decode().AirTraffic.AtcId[95];
  EXPECT_EQ(id, std::string(kTcasBlockOffset + kTcasBlockSize - (ElementStart(kAirTable, 95) + 22), 'Z'));
}

// The on-ground byte selects the table decoded on each poll. The other table keeps whatever the
// slot passed to Decode already held, even when the image has changed.
TEST(TrafficTables, EachPollDecodesOnlyTheTableOfItsPhaseOfFlight) {
  PollImages air;
  PutTraffic(air, ElementStart(kAirTable, 1), 1, 1, 1, 1, 1, "AIR", 1);
  PutTraffic(air, ElementStart(kGroundTable, 1), 2, 2, 2, 2, 2, "GROUND", 2);
  // ground is a copy of air plus the on-ground byte, so both images start with identical tables.
  PollImages ground = air;
  ground.U8(0x0366, 1);

  SimSnapshot slot = ground.Decode();
  EXPECT_EQ(slot.GroundTraffic.AtcId[1], "GROUND");
  EXPECT_EQ(slot.AirTraffic, TrafficTable{});

  // Airborne: the air table is decoded, the ground table keeps what the slot held.
  PutTraffic(air, ElementStart(kGroundTable, 1), 3, 3, 3, 3, 3, "CHANGED", 3);
  const TrafficTable groundBefore = slot.GroundTraffic;
  slot = air.Decode(slot);
  EXPECT_EQ(slot.GroundTraffic, groundBefore);
  EXPECT_EQ(slot.AirTraffic.AtcId[1], "AIR");

  // On the ground again: the air table keeps what the slot held.
  const TrafficTable airBefore = slot.AirTraffic;
  PutTraffic(ground, ElementStart(kAirTable, 1), 4, 4, 4, 4, 4, "CHANGED", 4);
  slot = ground.Decode(slot);
  EXPECT_EQ(slot.AirTraffic, airBefore);
}

// The slot count says one slot is in use, yet element 50 is decoded. The stale "OLD" in element 60
// is overwritten with an empty text, so every element is rewritten whatever the count says.
TEST(TrafficTables, TheWholeTableIsDecodedWhateverTheSlotCountSays) {
  PollImages images;
  images.U16(kAirTable - 2, kAirTable);  // one slot in use
  PutTraffic(images, ElementStart(kAirTable, 50), 5, 5, 5, 5, 5, "FIFTY", 5);
  SimSnapshot stale;
  stale.AirTraffic.AtcId[60] = "OLD";
  const SimSnapshot s = images.Decode(stale);
  EXPECT_EQ(s.AirTraffic.AtcId[50], "FIFTY");
  EXPECT_EQ(s.AirTraffic.AtcId[60], "");
}

}  // namespace
}  // namespace vantorra
