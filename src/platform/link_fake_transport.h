#pragma once
// A scripted link transport for tests: an in-memory region, switches for each failure of the
// open, and a peer function that plays the simulator's part for every message.
#include <functional>
#include <vector>

#include "platform/link_transport.h"

namespace vantorra::platform {

class FakeLinkTransport final : public LinkTransport {
 public:
  // The simulator's part: sees the region as the message finds it and says what came back.
  using Peer = std::function<LinkSendOutcome(uint8_t* region, uint32_t seq)>;

  LinkWindowFound FindWindow() override;
  void ForgetWindow(intptr_t window) override;
  uint32_t RegisterMessage() override;
  uint16_t AddAtom(const std::string& name) override;
  void DeleteAtom(uint16_t atom) override;
  intptr_t CreateMapping(const std::string& name) override;
  uint8_t* MapView(intptr_t mapping) override;
  void UnmapView(uint8_t* view) override;
  void CloseMapping(intptr_t mapping) override;
  LinkSendOutcome Send(intptr_t window, uint32_t message, int32_t atom, uint32_t seq, int timeoutMs) override;
  uint32_t ProcessId() override { return processId; }
  void Sleep(int ms) override { sleptMs.push_back(ms); }

  // Switches.
  LinkWindowClass windowClass = LinkWindowClass::Current;
  bool messageFails = false;
  bool atomFails = false;
  bool mappingFails = false;
  bool viewFails = false;
  uint32_t processId = 0x1A2B;
  Peer peer;  // when empty, every message is answered 1 and the region left as it is

  // What happened.
  struct Message {
    std::vector<uint8_t> region;  // the region's bytes as sent
    uint32_t seq;
    int32_t atom;
    int timeoutMs;
  };
  std::vector<Message> messages;
  std::vector<int> sleptMs;
  std::vector<std::string> mappingNames;
  std::vector<uint8_t> region = std::vector<uint8_t>(kLinkRegionSize, 0xCD);
  bool mappingOpen = false;
  int viewsMapped = 0;
  int windowsForgotten = 0;
  int atomsDeleted = 0;
};

}  // namespace vantorra::platform
