#pragma once
// The stand-in's offset space: the simulator's memory as the link module exposes it,
// 0x20000 bytes, little-endian values.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vantorra::sim {

class OffsetSpace {
 public:
  static constexpr uint32_t kSize = 0x20000;

  OffsetSpace() { bytes_.fill(0); }

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }

  // True when [offset, offset + size) lies inside the space.
  static bool Contains(uint32_t offset, uint32_t size) {
    return offset <= kSize && size <= kSize - offset;
  }

  // Reads and writes outside the space are clipped to it; the server checks bounds
  // before it applies anything, so clipping only guards the model's own calls.
  void Write(uint32_t offset, const void* bytes, uint32_t size) {
    if (offset >= kSize) return;
    if (size > kSize - offset) size = kSize - offset;
    std::memcpy(bytes_.data() + offset, bytes, size);
  }

  void Read(uint32_t offset, void* out, uint32_t size) const {
    std::memset(out, 0, size);
    if (offset >= kSize) return;
    if (size > kSize - offset) size = kSize - offset;
    std::memcpy(out, bytes_.data() + offset, size);
  }

  template <class T>
  T Get(uint32_t offset) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    Read(offset, &value, sizeof(T));  // the host is little-endian, as the link is
    return value;
  }

  template <class T>
  void Set(uint32_t offset, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Write(offset, &value, sizeof(T));
  }

 private:
  std::array<uint8_t, kSize> bytes_;
};

static_assert(std::endian::native == std::endian::little, "the link speaks little-endian");

}  // namespace vantorra::sim
