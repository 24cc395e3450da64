#pragma once
// The link opened over the scripted transport, with a well-behaved simulator (FSX, a current
// link module) answering from a plain offset image, for the life of the object. Header only.
#include "platform/link_fake_transport.h"
#include "simlink/link_fake_peer.h"
#include "simlink/sim_link.h"

namespace vantorra::testsupport {

class OpenFakeLink {
 public:
  OpenFakeLink() {
    platform::InstallLinkTransport(&fake);
    ResetSimLinkState();
    SetSimLinkTimingsForTest(SimLinkTimings{});
    offsets.Handshake(0x49740000, 8);
    fake.peer = offsets.AsPeer();
    Long result = 0;
    opened = OpenSimLink(0, result);
  }
  ~OpenFakeLink() {
    CloseSimLink();
    platform::InstallLinkTransport(nullptr);
  }
  OpenFakeLink(const OpenFakeLink&) = delete;
  OpenFakeLink& operator=(const OpenFakeLink&) = delete;

  platform::FakeLinkTransport fake;
  FakeOffsets offsets;
  bool opened = false;
};

}  // namespace vantorra::testsupport
