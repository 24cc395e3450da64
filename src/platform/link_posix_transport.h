#pragma once
// The link on Linux: the simulator's window is a Unix stream socket in the link folder, the
// shared region is POSIX shared memory, and a message is one request frame answered by one
// answer frame.
//
// The program never maps the shared region itself: anyone holding its name can shrink it, and
// touching a mapped page past the new end faults the process. The view is the program's own copy;
// Send writes it into the region before the message and reads the region back after the answer,
// with the region's size checked both times, so a shrunk region is a failed batch, never a fault.
#include <map>
#include <memory>
#include <optional>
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
  struct Region {
    std::string objectName;
    std::unique_ptr<uint8_t[]> view;  // the program's copy, while mapped
    std::optional<uint32_t> sentSeq;  // the message whose batch the region holds
  };
  bool HoldsRegion(const std::string& objectName) const;
  // The region the atom names, when it is mapped; its descriptor in fd.
  Region* RegionOfAtom(int32_t atom, int& fd);

  // Bytes of answer frames received but not yet taken, per connection.
  std::map<int, std::vector<uint8_t>> received_;
  std::map<uint16_t, std::string> atoms_;
  uint16_t nextAtom_ = 0xC000;
  std::map<int, Region> mappings_;  // by descriptor
};

}  // namespace vantorra::platform
