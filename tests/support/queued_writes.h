#pragma once
// The writes queued in the link's region since the last batch, in order, as the simulator will
// receive them. Header only.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "simlink/sim_link.h"

namespace vantorra::testsupport {

struct QueuedWrite {
  uint32_t offset = 0;
  std::vector<uint8_t> bytes;
  // The bytes as a little-endian number: signed for 4 and 8 bytes, unsigned for 1 and 2.
  int64_t Value() const {
    uint64_t raw = 0;
    for (size_t i = 0; i < bytes.size() && i < 8; ++i) raw |= uint64_t{bytes[i]} << (8 * i);
    if (bytes.size() == 4 && (bytes.back() & 0x80)) raw |= ~uint64_t{0} << (8 * bytes.size());
    return static_cast<int64_t>(raw);
  }
};

inline std::vector<QueuedWrite> QueuedWrites() {
  std::vector<QueuedWrite> writes;
  const SimLinkState& s = LinkState();
  if (!s.LinkView) return writes;
  const uint8_t* at = s.LinkView;
  auto word = [](const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  };
  while (at < s.LinkNext) {
    const uint32_t id = word(at), offset = word(at + 4), size = word(at + 8);
    if (id == 1) {
      at += 16 + size;
      continue;
    }
    writes.push_back({offset, std::vector<uint8_t>(at + 12, at + 12 + size)});
    at += 12 + size;
  }
  return writes;
}

// "OFFSET:VALUE" for each write, the offset in upper-case hex with 4 digits.
inline std::vector<std::string> WriteList(const std::vector<QueuedWrite>& writes) {
  std::vector<std::string> list;
  for (const auto& w : writes) {
    char offset[16];
    std::snprintf(offset, sizeof offset, "%04X", w.offset);
    list.push_back(std::string(offset) + ":" + std::to_string(w.Value()));
  }
  return list;
}

}  // namespace vantorra::testsupport
