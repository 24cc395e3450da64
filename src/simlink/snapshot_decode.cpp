#include "simlink/snapshot_decode.h"

#include <algorithm>
#include <vector>

#include "core/trap.h"
#include "simlink/fields_rows.h"

namespace vantorra {
namespace fields {
namespace {

template <class T>
void StoreNumber(T& field, double value) {
  if constexpr (std::is_same_v<T, double>) {
    field = value;
  } else if constexpr (std::is_same_v<T, Currency>) {
    field = CCur(value);
  } else {
    field = RoundTo<T>(value);
  }
}

// Every row of every table, in the order the decode runs them.
const std::vector<const Row*>& DecodeOrder() {
  static const std::vector<const Row*> order = [] {
    std::vector<const Row*> rows;
    for (auto table : {FailureAndStateRows(), ClockNavigationSpeedRows(), WeatherAndControlRows(),
                       RadioAttitudeAltitudeRows(), EngineFuelWeightRows(), TrafficRows(), PositionSystemsFuelRows()})
      for (const Row& row : table) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->RunsAt() < b->RunsAt(); });
    return rows;
  }();
  return order;
}

}  // namespace

double ReadValue(Read read, const Byte* b) {
  switch (read) {
    case Read::ByteValue:
      return b[0];
    case Read::Flag:
      return b[0] > 0 ? True : False;
    case Read::FlagAbove10:
      return b[0] > 10 ? True : False;
    case Read::UnsignedWord:
      return ReadU16(b);
    case Read::ClampedWord:
      return std::min<uint32_t>(ReadU16(b), 32767);
    case Read::SignedByte:
      return static_cast<int8_t>(b[0]);
    case Read::SignedWord:
      return ReadS16(b);
    case Read::NegatedSignedWord:
      return std::min(-ReadS16(b), 32767);
    case Read::ThreeBytes:
      return ReadU24(b);
    case Read::AttitudeAngle:
    case Read::HeadingAngle: {
      // Two roundings one after the other, as the angle has always been read.
      const Long turned = CheckedMul<Long>(static_cast<Long>(ReadU16(b)), 360);
      const Long x = CLng(CLng(turned / 256.0) / 256.0);
      if (read == Read::HeadingAngle) return x;
      return x < 180 ? -x : 360 - x;
    }
    case Read::Text:
      break;
  }
  RaiseInvalidCall();
}

Long TurnWordDegrees(const Byte* word) { return CLng(ReadU16(word) * kDegreesPerTurnWord); }

Long MagneticVariationOf(const DecodeContext& context) { return TurnWordDegrees(context.At(0x02A0)); }

std::string ReadText(const DecodeContext& context, Long offset) {
  return Trap("GetByteBuffer", [&] { return ReadImageText(context.fsuipc, kFsuipcBlockSize, offset - kFsuipcBlockOffset); });
}

std::string ReadTcasText(const DecodeContext& context, Long offset) {
  return Trap("GetByteBufferTCAS", [&] { return ReadImageText(context.tcas, kTcasBlockSize, offset - kTcasBlockOffset); });
}

void DecodeRow(const Row& row, DecodeContext& context) {
  if (row.read == Read::Text) {
    context.out.*std::get<std::string SimSnapshot::*>(row.target) = ReadText(context, row.offset);
    return;
  }
  double value = ReadValue(row.read, context.At(row.offset));
  if (row.scale == Scale::Times) value *= row.factor;
  if (row.scale == Scale::Over) value /= row.factor;
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(context.out.*member)>;
        if constexpr (std::is_same_v<T, std::string>) {
          RaiseInvalidCall();
        } else {
          StoreNumber(context.out.*member, value);
        }
      },
      row.target);
}

}  // namespace fields

void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out, DecodeHooks& hooks, int& step) {
  fields::DecodeContext context{fsuipcBlock, tcasBlock, out, hooks, step};
  for (const fields::Row* row : fields::DecodeOrder()) {
    step = row->step;
    if (row->custom)
      row->custom(context);
    else
      fields::DecodeRow(*row, context);
  }
}

void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out) {
  DecodeHooks none;
  int step = 0;
  DecodeSnapshot(fsuipcBlock, tcasBlock, out, none, step);
}

Currency GroundSpacingFor(Currency zeroFuelWeightHigh) {
  struct Rung {
    int64_t below;  // units of 256 lb
    int64_t spacing;  // ft
  };
  static constexpr Rung kLadder[] = {{10, 150}, {25, 150}, {50, 150}, {75, 150},
                                     {100, 175}, {250, 200}, {500, 250}, {3000, 350}};
  for (const Rung& rung : kLadder)
    if (zeroFuelWeightHigh < Currency::FromRaw(rung.below * 10000)) return Currency::FromRaw(rung.spacing * 10000);
  return Currency::FromRaw(150 * 10000);
}

Boolean HeavyAircraftFor(Currency zeroFuelWeightHigh) {
  return ToBoolean(zeroFuelWeightHigh > Currency::FromRaw(100 * 10000));
}

}  // namespace vantorra
