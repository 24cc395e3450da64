#pragma once
// A well-behaved simulator for the scripted transport: answers the batch in place from a plain
// offset image, as the link module does.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/link_fake_transport.h"

namespace vantorra::testsupport {

class FakeOffsets {
 public:
  FakeOffsets() : bytes_(0x20000, 0) {}
  template <class T>
  void Set(uint32_t offset, T value) {
    std::memcpy(&bytes_[offset], &value, sizeof(T));
  }
  template <class T>
  T Get(uint32_t offset) const {
    T value;
    std::memcpy(&value, &bytes_[offset], sizeof(T));
    return value;
  }
  // Handshake words of an accepted peer: version word, simulator code and the tag.
  void Handshake(uint32_t version, uint16_t simulator, uint16_t tag = 0xFADE) {
    Set<uint32_t>(0x3304, version);
    Set<uint16_t>(0x3308, simulator);
    Set<uint16_t>(0x330A, tag);
  }
  // The batch applied in order; the tag is put back afterwards, as the module does.
  platform::LinkSendOutcome Serve(uint8_t* region) {
    const uint16_t tag = Get<uint16_t>(0x330A);
    for (uint32_t at = 0;;) {
      uint32_t id, offset, size;
      std::memcpy(&id, region + at, 4);
      if (id == 0) break;
      std::memcpy(&offset, region + at + 4, 4);
      std::memcpy(&size, region + at + 8, 4);
      if (id == 1) {
        std::memcpy(region + at + 16, &bytes_[offset], size);
        at += 16 + size;
      } else {
        std::memcpy(&bytes_[offset], region + at + 12, size);
        at += 12 + size;
      }
    }
    Set<uint16_t>(0x330A, tag);
    return {true, 1, 0};
  }
  platform::FakeLinkTransport::Peer AsPeer() {
    return [this](uint8_t* region, uint32_t) { return Serve(region); };
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace vantorra::testsupport
