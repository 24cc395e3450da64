#pragma once
// The link on Linux: the simulator's window is a Unix stream socket in the link folder, the
// shared region is POSIX shared memory, and a message is one request frame answered by one
// answer frame.
#include <map>
#include <string>
#include <vector>

#include "platform/link_transport.h"

namespace vantorra::platform {

class PosixLinkTransport final : public LinkTransport {
 public:
  ~PosixLinkTransport() override;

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
  uint32_t ProcessId() override;
  void Sleep(int ms) override;

 private:
  bool HoldsRegion(const std::string& objectName) const;
  // Bytes of answer frames received but not yet taken, per connection.
  std::map<int, std::vector<uint8_t>> received_;
  std::map<uint16_t, std::string> atoms_;
  uint16_t nextAtom_ = 0xC000;
  std::map<int, std::string> mappings_;  // descriptor -> shared-memory object name
};

}  // namespace vantorra::platform
