#pragma once
// The value types every subsystem shares. Records and globals keep the widths the program's
// files and the simulator's offsets are defined in; Boolean is a 16-bit -1/0 value.
#include <cstdint>
#include <string>

namespace vantorra {

using Integer = int16_t;
using Long = int32_t;
using Byte = uint8_t;
using Boolean = int16_t;

constexpr Boolean True = -1;
constexpr Boolean False = 0;

inline Boolean ToBoolean(bool value) { return value ? True : False; }

// A stored Boolean counts as true when it is not 0 (not only -1).
inline bool IsTrue(Boolean value) { return value != 0; }

// A flag read from the simulator counts as true when it is above 0.
template <class T>
Boolean SimFlag(T value) {
  return value > 0 ? True : False;
}

}  // namespace vantorra
