#pragma once
// The two byte images every monitored poll reads from the simulator, and the small helpers
// that turn their bytes into texts and numbers.
//
// FsuipcBlock index i holds simulator offset 0x20 + i; TcasBlock index i holds 0xE020 + i. Each
// has one entry more than a poll fills: that last entry stays 0, so every text scan that starts
// inside an image ends there at the latest.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

inline constexpr Long kFsuipcBlockOffset = 0x0020;
inline constexpr Long kFsuipcBlockSize = 0x4000;
inline constexpr Long kTcasBlockOffset = 0xE020;
inline constexpr Long kTcasBlockSize = 0x2000;

extern std::array<Byte, kFsuipcBlockSize + 1> FsuipcBlock;
extern std::array<Byte, kTcasBlockSize + 1> TcasBlock;

// The zero-terminated text from an index of FsuipcBlock (TcasBlock), at most 255 characters.
// A start beyond the image is reported under the helper's own name and ends the program.
std::string GetByteBuffer(Long index);
std::string GetByteBufferTCAS(Long index);

// The same scan over any image of imageSize bytes: the byte at imageSize counts as the image's
// terminating zero; needing a byte beyond it is a SubscriptOutOfRange fault for the caller.
std::string ReadImageText(const Byte* image, Long imageSize, Long index);
// The same, into an existing text (keeping its storage).
void ReadImageText(std::string& into, const Byte* image, Long imageSize, Long index);

// The binary-digit route from raw bytes to floating-point numbers ("0"/"1" texts, most
// significant bit first). SingleToCurrency is below.
std::string LongToBinaryString(Long value, Integer length);
Byte BinaryStringToByte(std::string_view bits);      // a sum above 255 is an Overflow fault
float BinaryStringToSingle(std::string_view bits);   // 0 on any failure
double BinaryStringToDouble(std::string_view bits);  // a byte that fails stays 0

// Direct little-endian reads; the same values the binary-digit route gives.
inline uint32_t ReadU16(const Byte* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
inline uint32_t ReadU24(const Byte* p) { return ReadU16(p) | static_cast<uint32_t>(p[2]) << 16; }
inline int32_t ReadS16(const Byte* p) { return static_cast<int16_t>(ReadU16(p)); }
inline int32_t ReadS32(const Byte* p) { return static_cast<int32_t>(ReadU24(p) | static_cast<uint32_t>(p[3]) << 24); }
inline int64_t ReadS64(const Byte* p) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
  return static_cast<int64_t>(bits);
}
inline float ReadSingle(const Byte* p) {
  const uint32_t bits = ReadU24(p) | static_cast<uint32_t>(p[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline double ReadDouble(const Byte* p) {
  const auto bits = static_cast<uint64_t>(ReadS64(p));
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A single rounded to four decimals; 0 when out of the fixed-point range.
inline Currency SingleToCurrency(float value) {
  const double scaled = static_cast<double>(value) * 10000.0;  // exact for every single
  if (!(scaled > -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) return Currency{};  // NaN too
  // The traffic tables convert three singles per element at every poll, so the rounding to four
  // decimals is done here without a library call: adding and taking away 2^52 rounds a smaller
  // value to a whole number, an exact half to the even neighbour (the default rounding mode),
  // as CCur does. Larger values are whole already.
  constexpr double kTwoTo52 = 4503599627370496.0;
  double whole = scaled;
  if (scaled >= 0 && scaled < kTwoTo52) whole = (scaled + kTwoTo52) - kTwoTo52;
  if (scaled < 0 && scaled > -kTwoTo52) whole = (scaled - kTwoTo52) + kTwoTo52;
  return Currency::FromRaw(static_cast<int64_t>(whole));
}

}  // namespace vantorra
