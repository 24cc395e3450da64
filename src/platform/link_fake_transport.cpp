/*
 * Plays each transport call against the public switches and records what happened: a failure
 * switch turns the call's result into 0 or nullptr, counters track windows forgotten, atoms
 * deleted and views mapped, and each Send keeps a copy of the region.
 */
#include "platform/link_fake_transport.h"

namespace vantorra::platform {

LinkWindowFound FakeLinkTransport::FindWindow() {
  if (windowClass == LinkWindowClass::None) return {};
  return {windowClass, 0x777};
}

void FakeLinkTransport::ForgetWindow(intptr_t) { ++windowsForgotten; }

uint32_t FakeLinkTransport::RegisterMessage() { return messageFails ? 0 : 0xC123; }

uint16_t FakeLinkTransport::AddAtom(const std::string&) { return atomFails ? 0 : 0xC042; }

void FakeLinkTransport::DeleteAtom(uint16_t) { ++atomsDeleted; }

intptr_t FakeLinkTransport::CreateMapping(const std::string& name) {
  mappingNames.push_back(name);
  // A second mapping while one is still open fails whatever its name, and the name is recorded
  // even when creation fails.
  if (mappingFails || mappingOpen) return 0;
  mappingOpen = true;
  return 0x55;
}

uint8_t* FakeLinkTransport::MapView(intptr_t) {
  if (viewFails) return nullptr;
  ++viewsMapped;
  return region.data();
}

void FakeLinkTransport::UnmapView(uint8_t*) { --viewsMapped; }

void FakeLinkTransport::CloseMapping(intptr_t) { mappingOpen = false; }

LinkSendOutcome FakeLinkTransport::Send(intptr_t, uint32_t, int32_t atom, uint32_t seq, int timeoutMs) {
  // The copy is taken before the peer runs, so a test sees the batch as queued while the peer's
  // writes to region stand as the answer's bytes.
  messages.push_back({region, seq, atom, timeoutMs});
  if (!peer) return {true, 1, 0};
  return peer(region.data(), seq);
}

}  // namespace vantorra::platform
