// The simulator's value forms: whole numbers of several widths, IEEE numbers, angles in
// fractions of a turn, BCD radio frequencies and zero-terminated texts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "encoder_rows.h"

namespace vantorra::sim {
namespace {

// Steps in one turn for the 16- and 32-bit angle forms: 90 degrees is 16384 or 2^30 steps.
constexpr double kTurn16 = 65536.0;
constexpr double kTurn32 = 4294967296.0;

// Rounded half to even and held to T's range; NaN becomes 0.
template <class T>
T Clamped(double value) {
  // Without this, NaN would fail both comparisons below and reach the cast.
  if (std::isnan(value)) return 0;
  // Half to even under the default rounding mode: 2.5 becomes 2, -3.5 becomes -4.
  const double rounded = std::nearbyint(value);
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  // Comparing before the cast keeps out-of-range values from converting: 300 as uint8 gives 255,
  // and -1 as uint32 gives 0. For int64 the upper bound in double is 2^63, so anything from there
  // up takes the largest value.
  if (rounded <= lo) return std::numeric_limits<T>::min();
  if (rounded >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(rounded);
}

// Degrees into [0, 360).
double WrapTurn(double degrees) {
  // fmod keeps its input's sign, so -90 stays -90 here and the next line moves it to 270.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  return wrapped;
}

// A turn fraction rounded to `steps` per turn; a value that rounds to a whole turn is 0.
uint64_t TurnSteps(double degrees, double steps) {
  if (std::isnan(degrees)) return 0;
  // 90 degrees gives 16384 of 65536; 359.9999 degrees gives 65535.98, which rounds to 65536 and so
  // becomes 0.
  const double raw = std::nearbyint(WrapTurn(degrees) / 360.0 * steps);
  return raw >= steps ? 0 : static_cast<uint64_t>(raw);
}

// Exactly 180 stays 180; 270 becomes -90.
double SignedDegrees(double degrees) { return degrees > 180.0 ? degrees - 360.0 : degrees; }

uint16_t ToBcd(int number) {
  // Held to four digits, which go in four bits each, lowest first: 7700 gives 0x7700, 2150 gives
  // 0x2150.
  number = std::clamp(number, 0, 9999);
  uint16_t bcd = 0;
  for (int shift = 0; shift < 16; shift += 4) {
    bcd = static_cast<uint16_t>(bcd | (number % 10) << shift);
    number /= 10;
  }
  return bcd;
}

int FromBcd(uint16_t bcd) {
  int number = 0;
  // Reads the nibbles highest first, each as one decimal digit: 0x2150 gives 2150.
  for (int shift = 12; shift >= 0; shift -= 4) number = number * 10 + ((bcd >> shift) & 0xF);
  return number;
}

}  // namespace

uint32_t PutSize(Put put) {
  switch (put) {
    case Put::U8:
    case Put::S8:
      return 1;
    case Put::U16:
    case Put::S16:
    case Put::Angle16:
    case Put::SignedAngle16:
    case Put::BcdFrequency:
    case Put::Bcd:
      return 2;
    case Put::U32:
    case Put::S32:
    case Put::F32:
    case Put::Angle32:
    case Put::SignedAngle32:
      return 4;
    case Put::S64:
    case Put::F64:
      return 8;
    // Text has no fixed size; Row::Size uses the row's own size instead.
    case Put::Text:
      return 0;
  }
  return 0;
}

void PutNumber(OffsetSpace& space, uint32_t offset, Put put, double value) {
  switch (put) {
    case Put::U8: space.Set<uint8_t>(offset, Clamped<uint8_t>(value)); break;
    case Put::S8: space.Set<int8_t>(offset, Clamped<int8_t>(value)); break;
    case Put::U16: space.Set<uint16_t>(offset, Clamped<uint16_t>(value)); break;
    case Put::S16: space.Set<int16_t>(offset, Clamped<int16_t>(value)); break;
    case Put::U32: space.Set<uint32_t>(offset, Clamped<uint32_t>(value)); break;
    case Put::S32: space.Set<int32_t>(offset, Clamped<int32_t>(value)); break;
    case Put::S64: space.Set<int64_t>(offset, Clamped<int64_t>(value)); break;
    // Both floating forms are written as given, with no rounding or clamping.
    case Put::F32: space.Set<float>(offset, static_cast<float>(value)); break;
    case Put::F64: space.Set<double>(offset, value); break;
    case Put::Angle16:
    case Put::SignedAngle16: space.Set<uint16_t>(offset, static_cast<uint16_t>(TurnSteps(value, kTurn16))); break;
    case Put::Angle32:
    case Put::SignedAngle32: space.Set<uint32_t>(offset, static_cast<uint32_t>(TurnSteps(value, kTurn32))); break;
    // 121.50 MHz gives 12150, then 2150, then 0x2150; frequencies under 100 MHz go below zero and
    // are held to 0, and those above 199.99 are held to 9999.
    case Put::BcdFrequency: space.Set<uint16_t>(offset, ToBcd(Clamped<int32_t>(value * 100) - 10000)); break;
    case Put::Bcd: space.Set<uint16_t>(offset, ToBcd(Clamped<int32_t>(value))); break;
    case Put::Text: break;
  }
}

// The result is in the form's units, still times the row's scale; AbsorbRows divides the scale
// out.
double TakeNumber(const OffsetSpace& space, uint32_t offset, Put put) {
  switch (put) {
    case Put::U8: return space.Get<uint8_t>(offset);
    case Put::S8: return space.Get<int8_t>(offset);
    case Put::U16: return space.Get<uint16_t>(offset);
    case Put::S16: return space.Get<int16_t>(offset);
    case Put::U32: return space.Get<uint32_t>(offset);
    case Put::S32: return space.Get<int32_t>(offset);
    case Put::S64: return static_cast<double>(space.Get<int64_t>(offset));
    case Put::F32: return space.Get<float>(offset);
    case Put::F64: return space.Get<double>(offset);
    case Put::Angle16: return space.Get<uint16_t>(offset) * 360.0 / kTurn16;
    case Put::SignedAngle16: return SignedDegrees(space.Get<uint16_t>(offset) * 360.0 / kTurn16);
    case Put::Angle32: return space.Get<uint32_t>(offset) * 360.0 / kTurn32;
    case Put::SignedAngle32: return SignedDegrees(space.Get<uint32_t>(offset) * 360.0 / kTurn32);
    // 0x2150 gives 2150 + 10000 = 12150, then 121.5 MHz.
    case Put::BcdFrequency: return (FromBcd(space.Get<uint16_t>(offset)) + 10000) / 100.0;
    case Put::Bcd: return FromBcd(space.Get<uint16_t>(offset));
    case Put::Text: return 0;
  }
  return 0;
}

void PutText(OffsetSpace& space, uint32_t offset, uint32_t size, const std::string& text) {
  if (size == 0) return;
  // The whole field is written, so a shorter text also clears the tail of a longer one left there;
  // a longer text is cut to size - 1 bytes.
  std::string field(size, '\0');
  text.copy(field.data(), size - 1);  // the last byte always stays the terminating zero
  space.Write(offset, field.data(), size);
}

std::string TakeText(const OffsetSpace& space, uint32_t offset, uint32_t size) {
  std::string field(size, '\0');
  space.Read(offset, field.data(), size);
  // Stops at the first zero; a field with none gives all size bytes.
  return field.substr(0, field.find('\0'));
}

}  // namespace vantorra::sim
