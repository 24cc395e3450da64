#pragma once
// The decode as data: one row per field, in tables by topic (fields_*.cpp). A row gives its step
// number and its decode: for a field that follows one idiom, the source offset, how its bytes
// are read, an optional scaling and the field it lands in; a field with logic of its own names a
// small function instead.
#include <algorithm>
#include <span>
#include <string>
#include <type_traits>

#include "core/checked.h"
#include "core/trap.h"
#include "core/types.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot.h"
#include "simlink/snapshot_decode.h"

namespace vantorra::fields {

// What the decode of one poll works on.
struct DecodeContext {
  const Byte* fsuipc;
  const Byte* tcas;
  SimSnapshot& out;
  DecodeHooks& hooks;
  int& step;

  // The bytes from a simulator offset on, in the image that holds it.
  const Byte* At(Long offset) const { return fsuipc + (offset - kFsuipcBlockOffset); }
  const Byte* TcasAt(Long offset) const { return tcas + (offset - kTcasBlockOffset); }
};

// How a row reads its bytes (least significant first).
enum class Read : uint8_t {
  ByteValue,          // b0
  Flag,               // -1 when b0 is above 0, else 0
  FlagAbove10,        // -1 when b0 is above 10, else 0
  UnsignedWord,       // 0 to 65535
  ClampedWord,        // the unsigned word held to 32767, for fields that count in 16 bits
  SignedByte,         // -128 to 127
  SignedWord,         // -32768 to 32767
  NegatedSignedWord,  // minus the signed word, held to 32767 (the raw -32768 gives 32767)
  ThreeBytes,         // 0 to 16777215
  Text,               // zero-terminated, at most 255 characters
  AttitudeAngle,      // pitch or bank in whole degrees from the high word of the angle
  HeadingAngle,       // heading 0 to 360 from the high word of the angle
};

using Decode = void (*)(DecodeContext&);

// One step of the decode: its step number and what it does.
struct Row {
  Long step;
  Decode decode;
  Long order = 0;  // where the row runs when that differs from its step number
  Long RunsAt() const { return order != 0 ? order : step; }
};

constexpr double kDegreesPerTurnWord = 360.0 / 65536;

// The value of the bytes as a row reads them; always a whole number.
template <Read How>
double ReadAs(const Byte* b) {
  if constexpr (How == Read::ByteValue) return b[0];
  if constexpr (How == Read::Flag) return b[0] > 0 ? True : False;
  if constexpr (How == Read::FlagAbove10) return b[0] > 10 ? True : False;
  if constexpr (How == Read::UnsignedWord) return ReadU16(b);
  if constexpr (How == Read::ClampedWord) return std::min<uint32_t>(ReadU16(b), 32767);
  if constexpr (How == Read::SignedByte) return static_cast<int8_t>(b[0]);
  if constexpr (How == Read::SignedWord) return ReadS16(b);
  if constexpr (How == Read::NegatedSignedWord) return std::min(-ReadS16(b), 32767);
  if constexpr (How == Read::ThreeBytes) return ReadU24(b);
  if constexpr (How == Read::AttitudeAngle || How == Read::HeadingAngle) {
    // Two roundings one after the other, as the angle has always been read.
    const Long turned = static_cast<Long>(ReadU16(b)) * 360;
    const Long x = CLng(CLng(turned / 256.0) / 256.0);
    if constexpr (How == Read::HeadingAngle) return x;
    return x < 180 ? -x : 360 - x;
  }
}

// Stores a value into a field of the record: rounded half to even into a whole or fixed-point
// field unless it is whole already; out of the field's range is an Overflow fault.
template <class T>
void Store(T& field, double value, bool whole) {
  if constexpr (std::is_same_v<T, double>) {
    field = value;
  } else if constexpr (std::is_same_v<T, Currency>) {
    field = whole ? Currency::FromRaw(static_cast<int64_t>(value) * 10000) : CCur(value);
  } else {
    field = whole ? Narrow<T>(static_cast<int64_t>(value)) : RoundTo<T>(value);
  }
}

// The zero-terminated text at a simulator offset of either image, into a field; a failure is
// reported under the text helper's own name and ends the program.
inline void ReadText(std::string& into, const DecodeContext& context, Long offset) {
  Trap("GetByteBuffer", [&] { ReadImageText(into, context.fsuipc, kFsuipcBlockSize, offset - kFsuipcBlockOffset); });
}

inline void ReadTcasText(std::string& into, const DecodeContext& context, Long offset) {
  Trap("GetByteBufferTCAS", [&] { ReadImageText(into, context.tcas, kTcasBlockSize, offset - kTcasBlockOffset); });
}

// The row kinds: the bytes at an offset read one way, stored as they are, multiplied or divided.
template <Long Offset, Read How, auto Member>
void Field(DecodeContext& c) {
  if constexpr (How == Read::Text)
    ReadText(c.out.*Member, c, Offset);
  else
    Store(c.out.*Member, ReadAs<How>(c.At(Offset)), true);
}

template <Long Offset, Read How, double Factor, auto Member>
void Times(DecodeContext& c) {
  Store(c.out.*Member, ReadAs<How>(c.At(Offset)) * Factor, false);
}

template <Long Offset, Read How, double Divisor, auto Member>
void Over(DecodeContext& c) {
  Store(c.out.*Member, ReadAs<How>(c.At(Offset)) / Divisor, false);
}

// The tables by topic.
std::span<const Row> FailureAndStateRows();       // failures, switches and state flags
std::span<const Row> ClockNavigationSpeedRows();  // clock, radio navigation, engines and speeds
std::span<const Row> WeatherAndControlRows();     // wind, visibility, clouds and control inputs
std::span<const Row> RadioAttitudeAltitudeRows(); // radios, autopilot, attitude, heading, altitudes
std::span<const Row> EngineFuelWeightRows();      // engine levers, fuel tanks and weights
std::span<const Row> TrafficRows();               // the ground and air traffic tables
std::span<const Row> PositionSystemsFuelRows();   // position, texts, systems, fuel totals

// Whole degrees from a word that counts 65536 per turn, rounded.
Long TurnWordDegrees(const Byte* word);

// This poll's magnetic variation, 0 to 360 (a westerly variation w reads 360 - w).
Long MagneticVariationOf(const DecodeContext& context);

}  // namespace vantorra::fields
