#pragma once
// The two byte images every monitored poll reads from the simulator, and the small helpers
// that turn their bytes into texts and numbers.
//
// FsuipcBlock index i holds simulator offset 0x20 + i; TcasBlock index i holds 0xE020 + i. Each
// has one entry more than a poll fills: that last entry stays 0, so every text scan that starts
// inside an image ends there at the latest.
#include <array>
#include <cstdint>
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

// The binary-digit route from raw bytes to floating-point numbers ("0"/"1" texts, most
// significant bit first).
std::string LongToBinaryString(Long value, Integer length);
Byte BinaryStringToByte(std::string_view bits);      // a sum above 255 is an Overflow fault
float BinaryStringToSingle(std::string_view bits);   // 0 on any failure
double BinaryStringToDouble(std::string_view bits);  // a byte that fails stays 0
Currency SingleToCurrency(float value);              // 0 when out of the fixed-point range

// Direct little-endian reads; the same values the binary-digit route gives.
inline uint32_t ReadU16(const Byte* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
inline uint32_t ReadU24(const Byte* p) { return ReadU16(p) | static_cast<uint32_t>(p[2]) << 16; }
inline int32_t ReadS16(const Byte* p) { return static_cast<int16_t>(ReadU16(p)); }
inline int32_t ReadS32(const Byte* p) { return static_cast<int32_t>(ReadU24(p) | static_cast<uint32_t>(p[3]) << 24); }
int64_t ReadS64(const Byte* p);
float ReadSingle(const Byte* p);
double ReadDouble(const Byte* p);

}  // namespace vantorra
