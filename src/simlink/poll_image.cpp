/*
 * Defines the two poll images and the text and binary-digit helpers. GetByteBuffer and
 * GetByteBufferTCAS run the shared text scan under Trap, so a start past an image is reported
 * under their names. The binary-digit helpers pad or cut a "0"/"1" text to its width before
 * turning it into bytes, a single or a double.
 */
#include "simlink/poll_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/numbers.h"
#include "core/runtime_fault.h"
#include "core/trap.h"

namespace vantorra {

// The extra last entry is zero-initialised and never filled by a poll, so it ends every text scan.
std::array<Byte, kFsuipcBlockSize + 1> FsuipcBlock{};
std::array<Byte, kTcasBlockSize + 1> TcasBlock{};

namespace {

// The text padded on the left with "0" to `width` characters, then its last `width`.
std::string FixedBits(std::string_view bits, size_t width) {
  // Example: "101" with width 8 gives "00000101"; "1111111100" keeps its last 8, "11111100".
  if (bits.size() >= width) return std::string(bits.substr(bits.size() - width));
  return std::string(width - bits.size(), '0') + std::string(bits);
}

}  // namespace

std::string ReadImageText(const Byte* image, Long imageSize, Long index) {
  std::string text;
  ReadImageText(text, image, imageSize, index);
  return text;
}

std::string GetByteBuffer(Long index) {
  return Trap("GetByteBuffer", [&] { return ReadImageText(FsuipcBlock.data(), kFsuipcBlockSize, index); });
}

std::string GetByteBufferTCAS(Long index) {
  return Trap("GetByteBufferTCAS", [&] { return ReadImageText(TcasBlock.data(), kTcasBlockSize, index); });
}

std::string LongToBinaryString(Long value, Integer length) {
  // A negative value shows its 32-bit pattern.
  auto bits = static_cast<uint32_t>(value);
  std::string digits;
  while (bits != 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1u)));
    bits >>= 1;
  }
  // Shorter texts are padded to length and longer ones kept whole. Example: 5 with length 8 gives
  // "00000101"; 0 with length 0 gives an empty text.
  if (static_cast<Long>(digits.size()) < length) digits.insert(0, static_cast<size_t>(length) - digits.size(), '0');
  return digits;
}

Byte BinaryStringToByte(std::string_view bits) {
  const std::string eight = FixedBits(bits, 8);
  Long sum = 0;
  for (int i = 0; i < 8; ++i) {
    // Bit i comes from character 7 - i, so the last character is the least significant.
    const auto digit = static_cast<Long>(Val(std::string_view(&eight[7 - i], 1)));
    sum = CheckedAdd(sum, CheckedMul(Long{1} << i, digit));
  }
  return Narrow<Byte>(sum);
}

float BinaryStringToSingle(std::string_view bits) {
  try {
    const std::string all = FixedBits(bits, 32);
    Byte bytes[4];
    // The first eight characters become bytes[3], the most significant byte of the little-endian
    // read.
    for (int i = 0; i < 4; ++i) bytes[3 - i] = BinaryStringToByte(std::string_view(all).substr(i * 8, 8));
    return ReadSingle(bytes);
  } catch (const RuntimeFault&) {
    return 0.0f;
  }
}

double BinaryStringToDouble(std::string_view bits) {
  const std::string all = FixedBits(bits, 64);
  Byte bytes[8] = {};
  for (int i = 0; i < 8; ++i) {
    try {
      bytes[7 - i] = BinaryStringToByte(std::string_view(all).substr(i * 8, 8));
    } catch (const RuntimeFault&) {
      bytes[7 - i] = 0;
    }
  }
  return ReadDouble(bytes);
}

}  // namespace vantorra
