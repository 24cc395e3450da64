// The two AI-traffic tables. Each poll decodes one: the ground table while the aircraft is on
// the ground, the air table while it is not; the other keeps what this slot last held.
//
// Each table of 96 slots of 40 bytes is preceded by a word holding the simulator offset of its
// last slot in use. Element i is read 40 bytes before the table plus 40 x i, so elements 1 to 95
// hold the table's slots 0 to 94.
#include "simlink/fields_rows.h"

namespace vantorra::fields {
namespace {

constexpr Long kSlotBytes = 40;

struct TrafficLayout {
  Long table;  // simulator offset of the table's first slot
  bool onGround;
  TrafficTable SimSnapshot::*field;
  // Step numbers; 0 for a part this table does not read.
  int check, count, latitude, longitude, altitude, groundSpeed, verticalSpeed, atcId, state;
};

constexpr TrafficLayout kGround{0xE080, true, &SimSnapshot::GroundTraffic,
                                14025, 14027, 14043, 14044, 0, 14060, 0, 14068, 14072};
constexpr TrafficLayout kAir{0xF080, false, &SimSnapshot::AirTraffic,
                             14960, 15032, 15043, 15044, 15048, 15060, 15064, 15081, 15082};

// Nothing past the slot count can fail (every element lies inside the image and every single
// converts, out of range as 0), so the numbers of all elements are read in one pass and the
// idents in a second; the step ends where the element-by-element reading would leave it.
template <const TrafficLayout& layout>
void DecodeTraffic(DecodeContext& c) {
  c.step = layout.check;
  if ((c.out.OnGround != 0) != layout.onGround) return;
  TrafficTable& table = c.out.*layout.field;

  c.step = layout.count;
  const auto lastSlot = static_cast<Long>(ReadU16(c.TcasAt(layout.table - 2)));
  table.SlotCount = CLng(CheckedSub(lastSlot, layout.table) / double(kSlotBytes) + 1);

  const Byte* first = c.TcasAt(layout.table - kSlotBytes);
  c.step = layout.latitude;
  for (int i = 0; i < kTrafficElements; ++i) {
    const Byte* slot = first + kSlotBytes * i;
    table.Latitude[i] = SingleToCurrency(ReadSingle(slot + 4));
    table.Longitude[i] = SingleToCurrency(ReadSingle(slot + 8));
    if constexpr (layout.altitude != 0) table.Altitude[i] = SingleToCurrency(ReadSingle(slot + 12));
    table.GroundSpeed[i] = static_cast<Long>(ReadU16(slot + 18));
    if constexpr (layout.verticalSpeed != 0) table.VerticalSpeed[i] = ReadS16(slot + 20);
    table.State[i] = slot[37];
  }

  c.step = layout.atcId;
  // One trap for all the idents: a failure is reported as for a single one.
  Trap("GetByteBufferTCAS", [&] {
    for (int i = 0; i < kTrafficElements; ++i)
      ReadImageText(table.AtcId[i], c.tcas, kTcasBlockSize, layout.table - kSlotBytes + kSlotBytes * i + 22 - kTcasBlockOffset);
  });
  c.step = layout.state;
}

const Row kRows[] = {
    {kGround.check, DecodeTraffic<kGround>},
    // After the wind angle to the OBS, which records the same step number.
    {kAir.check, DecodeTraffic<kAir>, kAir.check + 1},
};

}  // namespace

std::span<const Row> TrafficRows() { return kRows; }

}  // namespace vantorra::fields
