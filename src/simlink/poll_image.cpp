#include "simlink/poll_image.h"

#include <cmath>
#include <cstring>

#include "core/numbers.h"
#include "core/runtime_fault.h"
#include "core/trap.h"

namespace vantorra {

std::array<Byte, kFsuipcBlockSize + 1> FsuipcBlock{};
std::array<Byte, kTcasBlockSize + 1> TcasBlock{};

namespace {

constexpr int kMaxTextLength = 255;

// The text padded on the left with "0" to `width` characters, then its last `width`.
std::string FixedBits(std::string_view bits, size_t width) {
  if (bits.size() >= width) return std::string(bits.substr(bits.size() - width));
  return std::string(width - bits.size(), '0') + std::string(bits);
}

}  // namespace

std::string ReadImageText(const Byte* image, Long imageSize, Long index) {
  std::string text;
  for (Long k = 0; k < kMaxTextLength; ++k) {
    const int64_t at = static_cast<int64_t>(index) + k;
    if (at < 0 || at > imageSize) RaiseSubscriptOutOfRange();
    if (at == imageSize || image[at] == 0) break;
    text += static_cast<char>(image[at]);
  }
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
  if (static_cast<Long>(digits.size()) < length) digits.insert(0, static_cast<size_t>(length) - digits.size(), '0');
  return digits;
}

Byte BinaryStringToByte(std::string_view bits) {
  const std::string eight = FixedBits(bits, 8);
  Long sum = 0;
  for (int i = 0; i < 8; ++i) {
    const auto digit = static_cast<Long>(Val(std::string_view(&eight[7 - i], 1)));
    sum = CheckedAdd(sum, CheckedMul(Long{1} << i, digit));
  }
  return Narrow<Byte>(sum);
}

float BinaryStringToSingle(std::string_view bits) {
  try {
    const std::string all = FixedBits(bits, 32);
    Byte bytes[4];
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

Currency SingleToCurrency(float value) {
  // The range is checked before converting, so that a coordinate out of range costs no exception.
  const double scaled = std::nearbyint(static_cast<double>(value) * 10000.0);
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) return Currency{};
  return CCur(value);
}

int64_t ReadS64(const Byte* p) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | p[i];
  return static_cast<int64_t>(bits);
}

float ReadSingle(const Byte* p) {
  const uint32_t bits = ReadU24(p) | static_cast<uint32_t>(p[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double ReadDouble(const Byte* p) {
  const auto bits = static_cast<uint64_t>(ReadS64(p));
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace vantorra
