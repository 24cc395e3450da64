#pragma once
// Poll images for decode tests: exactly the bytes a poll reads (so a read past an image is caught
// under AddressSanitizer), written by simulator offset, and a decode into a snapshot.
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "simlink/poll_image.h"
#include "simlink/snapshot.h"
#include "simlink/snapshot_decode.h"

namespace vantorra::testsupport {

struct PollImages {
  std::vector<Byte> fsuipc = std::vector<Byte>(kFsuipcBlockSize);
  std::vector<Byte> tcas = std::vector<Byte>(kTcasBlockSize);

  // Writes by simulator offset; offsets from 0xE020 on go into the traffic image.
  void Bytes(Long offset, const std::vector<Byte>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) At(offset + static_cast<Long>(i)) = bytes[i];
  }
  void U8(Long offset, Byte value) { At(offset) = value; }
  void U16(Long offset, uint32_t value) { Little(offset, value, 2); }
  void U24(Long offset, uint32_t value) { Little(offset, value, 3); }
  void U32(Long offset, uint32_t value) { Little(offset, value, 4); }
  void S64(Long offset, int64_t value) { Little(offset, static_cast<uint64_t>(value), 8); }
  void Single(Long offset, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    U32(offset, bits);
  }
  void Double(Long offset, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    Little(offset, bits, 8);
  }
  void Text(Long offset, const std::string& text) {  // with its terminating zero
    for (size_t i = 0; i <= text.size(); ++i) At(offset + static_cast<Long>(i)) = i < text.size() ? Byte(text[i]) : 0;
  }

  Byte& At(Long offset) {
    if (offset >= kTcasBlockOffset) return tcas.at(static_cast<size_t>(offset - kTcasBlockOffset));
    return fsuipc.at(static_cast<size_t>(offset - kFsuipcBlockOffset));
  }

  // Decodes into a copy of `into` (the slot as it stood before this poll).
  SimSnapshot Decode(SimSnapshot into = {}) const {
    DecodeSnapshot(fsuipc.data(), tcas.data(), into);
    return into;
  }
  SimSnapshot Decode(DecodeHooks& hooks, SimSnapshot into = {}) const {
    int step = 0;
    DecodeSnapshot(fsuipc.data(), tcas.data(), into, hooks, step);
    return into;
  }

 private:
  void Little(Long offset, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) At(offset + i) = static_cast<Byte>(value >> (8 * i));
  }
};

// Any numeric field of the record, read as a double (Currency as its value).
using NumericField = std::variant<Integer SimSnapshot::*, Long SimSnapshot::*, Byte SimSnapshot::*,
                                  Currency SimSnapshot::*, double SimSnapshot::*>;

inline double ValueOf(const SimSnapshot& s, NumericField field) {
  return std::visit(
      [&](auto member) -> double {
        const auto& value = s.*member;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Currency>)
          return value.ToDouble();
        else
          return static_cast<double>(value);
      },
      field);
}

// The record with one field set back to another record's value, so that a test can check that
// a byte changed that field and nothing else.
inline SimSnapshot WithFieldOf(SimSnapshot s, const SimSnapshot& from, NumericField field) {
  std::visit([&](auto member) { s.*member = from.*member; }, field);
  return s;
}

}  // namespace vantorra::testsupport
