#pragma once
// The two byte images every monitored poll reads from the simulator, and the small helpers
// that turn their bytes into texts and numbers.
//
// FsuipcBlock index i holds simulator offset 0x20 + i; TcasBlock index i holds 0xE020 + i. Each
// has one entry more than a poll fills: that last entry stays 0, so every text scan that starts
// inside an image ends there at the latest.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/checked.h"
#include "core/runtime_fault.h"
#include "core/types.h"

namespace vantorra {

inline constexpr Long kFsuipcBlockOffset = 0x0020;
inline constexpr Long kFsuipcBlockSize = 0x4000;
inline constexpr Long kTcasBlockOffset = 0xE020;
inline constexpr Long kTcasBlockSize = 0x2000;

// Control bytes of the simulator's traffic area, written when the flight state is reset and
// after every monitored poll.
struct TrafficControlByte {
  Long offset;
  Byte value;
};
inline constexpr std::array<TrafficControlByte, 3> kTrafficControlBytes = {{{0xE06A, 5}, {0xF06A, 5}, {0xF068, 8}}};

// Global: the link copies a batch's answers into them, which stay put from the read to its answer.
extern std::array<Byte, kFsuipcBlockSize + 1> FsuipcBlock;
extern std::array<Byte, kTcasBlockSize + 1> TcasBlock;

// The zero-terminated text from an index of FsuipcBlock (TcasBlock), at most 255 characters.
// A start beyond the image is reported under the helper's own name and ends the program.
std::string GetByteBuffer(Long index);
std::string GetByteBufferTCAS(Long index);

// The same scan over any image of imageSize bytes: the byte at imageSize counts as the image's
// terminating zero; needing a byte beyond it is a SubscriptOutOfRange fault for the caller.
std::string ReadImageText(const Byte* image, Long imageSize, Long index);
// The same, into an existing text (keeping its storage); below.
inline void ReadImageText(std::string& into, const Byte* image, Long imageSize, Long index);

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
#if defined(__SSE2__)
  // The traffic tables convert three singles per element at every poll, so this takes no
  // branch: the processor's conversion rounds half to even (the default rounding mode, as CCur
  // rounds) and gives its one "indefinite" value, the lowest 64-bit number, for NaN and for
  // anything outside the range; that value itself is outside the fixed-point range too.
  const int64_t raw = _mm_cvtsd_si64(_mm_set_sd(scaled));
  return Currency::FromRaw(raw == std::numeric_limits<int64_t>::min() ? 0 : raw);
#else
  if (!(scaled > -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) return Currency{};  // NaN too
  return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(scaled)));
#endif
}

namespace detail {

inline constexpr int kMaxTextLength = 255;

// The index of the first zero among the first `room` bytes, `room` when there is none.
inline size_t TextLength(const char* start, size_t room) {
  // Most texts (the traffic idents above all) are short: the first 16 bytes are looked at a
  // word at a time, the rest with memchr.
  size_t length = 0;
  constexpr bool kLittleEndian = std::endian::native == std::endian::little;
  for (; kLittleEndian && length < 16 && length + 8 <= room; length += 8) {
    uint64_t word;
    std::memcpy(&word, start + length, sizeof word);
    // A high bit in a byte of `zeros` marks a zero byte; the lowest such mark is exact.
    const uint64_t zeros = (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
    if (zeros != 0) return length + static_cast<size_t>(__builtin_ctzll(zeros)) / 8;
  }
  if (length < 16) {
    while (length < room && start[length] != 0) ++length;
    return length;
  }
  const auto* zero = static_cast<const char*>(std::memchr(start + length, 0, room - length));
  return zero ? static_cast<size_t>(zero - start) : room;
}

}  // namespace detail

inline void ReadImageText(std::string& into, const Byte* image, Long imageSize, Long index) {
  // Only a start beyond the terminating entry needs a byte the image does not have.
  if (index < 0 || index > imageSize) RaiseSubscriptOutOfRange();
  const auto room = static_cast<size_t>(std::min<Long>(detail::kMaxTextLength, imageSize - index));
  const auto* start = reinterpret_cast<const char*>(image + index);
  const size_t length = detail::TextLength(start, room);
  // A text of the same length or shorter (the usual case from one poll to the next) is
  // rewritten in place.
  if (length <= into.size()) {
    into.resize(length);
    std::memcpy(into.data(), start, length);
  } else {
    into.assign(start, length);
  }
}

}  // namespace vantorra
