#pragma once
// The encoder as data: a row puts one member of a state record at a simulator offset, in one
// of the simulator's value forms, after multiplying by a scale:
//
//   {0x02BC, Put::S32, 128, &AircraftState::indicatedAirspeedKt}   // knots x 128
//   {0x3D00, Put::Text, 1, &AircraftState::title, 256} The same row read backwards
// takes a value the program wrote back into the state (Absorb).
//
// Numbers are rounded half to even and held to the range of their form, as a simulator clamps
// its own values; angles wrap to one turn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <span>
#include <string>
#include <variant>

#include "offset_space.h"

namespace vantorra::sim {

enum class Put : uint8_t {
  U8,
  S8,
  U16,
  S16,
  U32,
  S32,
  S64,
  F32,
  F64,
  Angle16,        // degrees, 65536 per turn; reads back as 0 to 360
  SignedAngle16,  // the same; reads back as -180 to 180
  Angle32,        // degrees, 2^32 per turn; reads back as 0 to 360
  SignedAngle32,  // the same; reads back as -180 to 180
  BcdFrequency,   // MHz as four BCD digits without the leading 1 (121.50 -> 0x2150)
  Bcd,            // a whole number's four decimal digits as BCD (7700 -> 0x7700)
  Text,           // zero-terminated, in a field of `size` bytes
};

// Bytes a value form takes (Text: the row's own size).
uint32_t PutSize(Put put);

template <class S>
struct Row {
  using Member = std::variant<double S::*, int S::*, bool S::*, std::string S::*>;
  uint32_t offset;
  Put put;
  double scale;
  Member member;
  uint32_t size = 0;  // Text only

  uint32_t Size() const { return put == Put::Text ? size : PutSize(put); }
};

// One number in a value form at an offset, and back.
void PutNumber(OffsetSpace& space, uint32_t offset, Put put, double value);
double TakeNumber(const OffsetSpace& space, uint32_t offset, Put put);
void PutText(OffsetSpace& space, uint32_t offset, uint32_t size, const std::string& text);
std::string TakeText(const OffsetSpace& space, uint32_t offset, uint32_t size);

template <class S>
void EncodeRows(std::span<const Row<S>> rows, const S& state, OffsetSpace& space, uint32_t base = 0) {
  for (const Row<S>& row : rows) {
    const uint32_t offset = base + row.offset;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(state.*member)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            PutText(space, offset, row.size, state.*member);
          } else {
            PutNumber(space, offset, row.put, static_cast<double>(state.*member) * row.scale);
          }
        },
        row.member);
  }
}

// Takes back every row that the written bytes [offset, offset + size) touch.
template <class S>
bool AbsorbRows(std::span<const Row<S>> rows, S& state, const OffsetSpace& space, uint32_t writeOffset,
                uint32_t writeSize, uint32_t base = 0) {
  bool touched = false;
  for (const Row<S>& row : rows) {
    const uint32_t offset = base + row.offset;
    if (writeOffset >= offset + row.Size() || offset >= writeOffset + writeSize) continue;
    touched = true;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(state.*member)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            state.*member = TakeText(space, offset, row.size);
          } else {
            const double value = TakeNumber(space, offset, row.put) / row.scale;
            if constexpr (std::is_same_v<Value, bool>) {
              state.*member = value != 0;
            } else if constexpr (std::is_same_v<Value, int>) {
              state.*member = static_cast<int>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
            } else {
              state.*member = value;
            }
          }
        },
        row.member);
  }
  return touched;
}

}  // namespace vantorra::sim
