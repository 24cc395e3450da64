#pragma once
// The platform side of the simulator link: finding the simulator's window, the named shared
// region that carries a batch of requests, and the one message per batch. The link logic above
// it (request records, handshake, result codes) lives in simlink.
#include <cstdint>
#include <string>

#include "platform/link_wire.h"

namespace vantorra::platform {

// Which window class the simulator was found under.
enum class LinkWindowClass {
  None,
  Current,  // "UIPCMAIN"
  Older,    // "FS98MAIN"
};

struct LinkWindowFound {
  LinkWindowClass windowClass = LinkWindowClass::None;
  intptr_t window = 0;  // 0: not found
};

struct LinkSendOutcome {
  bool delivered = false;  // an answer to this message came back in time
  int32_t answer = 0;      // the simulator's answer value (1 = processed)
  int32_t lastError = 0;   // when not delivered: the system's error code, 0 for a plain time-out
  bool regionLost = false; // the shared region no longer had its size: the batch went nowhere
};

class LinkTransport {
 public:
  virtual ~LinkTransport() = default;

  // The first window of the class "UIPCMAIN", else of "FS98MAIN".
  virtual LinkWindowFound FindWindow() = 0;
  // Lets go of a window found before (nothing is sent to it any more).
  virtual void ForgetWindow(intptr_t window) = 0;

  // Id of the link's registered message; 0 on failure.
  virtual uint32_t RegisterMessage() = 0;
  // A global atom naming the region; 0 on failure.
  virtual uint16_t AddAtom(const std::string& name) = 0;
  virtual void DeleteAtom(uint16_t atom) = 0;

  // Creates the named region of kLinkRegionSize bytes, readable and writable by this user only.
  // Returns 0 when it cannot be created or one of that name exists already.
  virtual intptr_t CreateMapping(const std::string& name) = 0;
  // The region's bytes as the program queues into them (kLinkRegionSize); nullptr on failure.
  virtual uint8_t* MapView(intptr_t mapping) = 0;
  virtual void UnmapView(uint8_t* view) = 0;
  // Closes the region and removes its name.
  virtual void CloseMapping(intptr_t mapping) = 0;

  // Sends one message (the batch in the region named by the atom) and waits up to timeoutMs
  // for the answer carrying the same sequence number; answers to other messages are dropped.
  // The region's bytes are the answer's once it came back, unless regionLost is set.
  virtual LinkSendOutcome Send(intptr_t window, uint32_t message, int32_t atom, uint32_t seq, int timeoutMs) = 0;

  virtual uint32_t ProcessId() = 0;
  virtual void Sleep(int ms) = 0;
};

// The transport in use: the system's own unless a test installed another.
LinkTransport& CurrentLinkTransport();
void InstallLinkTransport(LinkTransport* transport);  // nullptr restores the system's

}  // namespace vantorra::platform
