#include "simlink/sim_link.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <optional>
#include <vector>

#include "core/program_end.h"
#include "platform/link_transport.h"
#include "platform/link_wire.h"

namespace vantorra {
namespace {

using platform::CurrentLinkTransport;
using platform::kLinkReadHeaderSize;
using platform::kLinkReadId;
using platform::kLinkWriteHeaderSize;
using platform::kLinkWriteId;
using platform::LinkWindowClass;
using platform::ReadLinkWord;
using platform::WriteLinkWord;

// What the program itself put into the region, record by record. The answers are checked
// against it and copied only where it says; the region's own headers are never trusted, since
// the peer (or anyone who opens the region) can rewrite them.
struct QueuedRecord {
  Long position;  // from the start of the region
  uint32_t id;
  Long offset;
  Long size;
  uint32_t token;     // the destination field as written: 0, or the record's number from 1
  void* destination;  // reads only
};

struct LinkModule {
  SimLinkState state;
  std::vector<QueuedRecord> queued;
  uint32_t lastSeq = 0;
  int endHook = 0;
};

LinkModule& Module() {
  static LinkModule module;
  return module;
}

SimLinkTimings& Timings() {
  static SimLinkTimings timings;
  return timings;
}

Long Used(const SimLinkState& s) { return static_cast<Long>(s.LinkNext - s.LinkView); }

// The size test of both queue operations: used bytes plus the new record plus the terminator.
bool Fits(const SimLinkState& s, Long header, Long size) {
  if (size < 0) return false;  // a negative size would run the record backwards over the queue
  return int64_t{Used(s)} + header + size + platform::kLinkTerminatorSize <= platform::kLinkBatchLimit;
}

// Queues one record's header (a read's with its destination word) and notes it; returns where
// the record's bytes go, or nullptr with the result code when the link is not open or the record
// would not fit.
uint8_t* QueueRecord(uint32_t id, Long offset, Long size, uint32_t token, void* destination, Long& result) {
  LinkModule& m = Module();
  SimLinkState& s = m.state;
  if (!s.LinkView) {
    result = simlink::LinkNotOpen;
    return nullptr;
  }
  const Long header = id == kLinkReadId ? kLinkReadHeaderSize : kLinkWriteHeaderSize;
  if (!Fits(s, header, size)) {
    result = simlink::RegionFull;
    return nullptr;
  }
  m.queued.push_back({Used(s), id, offset, size, token, destination});
  uint8_t* record = s.LinkNext;
  WriteLinkWord(record, id);
  WriteLinkWord(record + 4, static_cast<uint32_t>(offset));
  WriteLinkWord(record + 8, static_cast<uint32_t>(size));
  if (id == kLinkReadId) WriteLinkWord(record + 12, token);
  s.LinkNext += header + size;
  result = simlink::Okay;
  return record + header;
}

std::string RegionName(uint32_t processId) {
  char hex[16];
  std::snprintf(hex, sizeof(hex), "%X", processId);
  return std::string("FSASMLIB:IPC:") + hex + ":1";
}

void DropQueue(LinkModule& m) {
  m.state.LinkNext = m.state.LinkView;
  m.queued.clear();
}

// True when every header and the terminator are still as queued.
bool AnswerMatchesQueue(const uint8_t* view, const std::vector<QueuedRecord>& records, Long end) {
  for (const QueuedRecord& r : records) {
    const uint8_t* at = view + r.position;
    if (ReadLinkWord(at) != r.id || ReadLinkWord(at + 4) != static_cast<uint32_t>(r.offset) ||
        ReadLinkWord(at + 8) != static_cast<uint32_t>(r.size))
      return false;
    if (r.id == kLinkReadId && ReadLinkWord(at + 12) != r.token) return false;
  }
  return ReadLinkWord(view + end) == 0;
}

// One handshake try; nothing on success, else the failing operation's code.
std::optional<Long> HandshakeTry(SimLinkState& s, bool firstTry) {
  Long result = simlink::Okay;
  if (!QueueSimRead(platform::kLinkVersionOffset, 4, &s.FsuipcVersion, result)) return result;
  if (!QueueSimRead(platform::kLinkSimulatorOffset, 4, &s.SimulatorVersion, result)) return result;
  const Integer zero = 0;
  if (!QueueSimWrite(platform::kLinkTagOffset, 2, &zero, result) && firstTry) return result;
  if (!ProcessSimRequests(result)) return result;
  CurrentLinkTransport().Sleep(Timings().handshakePauseMs);
  return std::nullopt;
}

bool PeerAccepted(const SimLinkState& s) {
  const auto tag = static_cast<uint16_t>(static_cast<uint32_t>(s.SimulatorVersion) >> 16);
  return s.FsuipcVersion >= simlink::kMinimumVersion && tag == platform::kLinkSimulatorTag;
}

bool Fail(Long code, Long& result) {
  CloseSimLink();
  result = code;
  return false;
}

}  // namespace

SimLinkState& LinkState() { return Module().state; }

void SetSimLinkTimingsForTest(const SimLinkTimings& timings) { Timings() = timings; }
const SimLinkTimings& CurrentSimLinkTimings() { return Timings(); }

void ResetSimLinkState() {
  LinkModule& m = Module();
  SimLinkState& s = m.state;
  s.LinkWindow = 0;
  s.LinkMessage = 0;
  s.LinkAtom = 0;
  s.LinkMapping = 0;
  s.LinkView = nullptr;
  s.LinkNext = nullptr;
  m.queued.clear();
}

bool OpenSimLink(Long requestedSimulator, Long& result) {
  LinkModule& m = Module();
  SimLinkState& s = m.state;
  auto& transport = CurrentLinkTransport();
  s.FsuipcVersion = 0;
  s.SimulatorVersion = 0;
  if (s.LinkView) {
    result = simlink::AlreadyOpen;
    return false;
  }

  const platform::LinkWindowFound found = transport.FindWindow();
  if (found.window == 0) {
    result = simlink::NoSimulator;
    return false;
  }
  s.LinkWindow = found.window;
  const bool olderPeer = found.windowClass == LinkWindowClass::Older;

  s.LinkMessage = transport.RegisterMessage();
  if (s.LinkMessage == 0) {
    s.LinkWindow = 0;
    transport.ForgetWindow(found.window);
    result = simlink::MessageNotRegistered;
    return false;
  }

  const std::string name = RegionName(transport.ProcessId());
  s.LinkAtom = static_cast<int16_t>(transport.AddAtom(name));  // kept sign-extended
  if (s.LinkAtom == 0) return Fail(simlink::AtomNotCreated, result);

  s.LinkMapping = transport.CreateMapping(name);
  if (s.LinkMapping == 0) return Fail(simlink::MappingNotCreated, result);
  // Even when the program ends at once, the region's name must not outlive it.
  m.endHook = AddEndHook([] { CloseSimLink(); });

  s.LinkView = transport.MapView(s.LinkMapping);
  if (!s.LinkView) return Fail(simlink::ViewNotMapped, result);
  DropQueue(m);

  for (int tries = 0; tries < 5 && !(s.FsuipcVersion != 0 && s.SimulatorVersion != 0); ++tries) {
    if (auto failed = HandshakeTry(s, tries == 0)) return Fail(*failed, result);
  }
  if (!PeerAccepted(s)) return Fail(olderPeer ? simlink::WrongVersionOlderPeer : simlink::WrongVersion, result);

  s.SimulatorVersion &= 0xFFFF;
  if (requestedSimulator != 0 && requestedSimulator != s.SimulatorVersion)
    return Fail(simlink::WrongSimulator, result);
  result = simlink::Okay;
  return true;
}

bool QueueSimRead(Long offset, Long size, void* destination, Long& result) {
  const uint32_t token = destination ? static_cast<uint32_t>(Module().queued.size() + 1) : 0;
  uint8_t* answer = QueueRecord(kLinkReadId, offset, size, token, destination, result);
  if (!answer) return false;
  std::memset(answer, 0, static_cast<size_t>(size));
  return true;
}

bool QueueSimWrite(Long offset, Long size, const void* source, Long& result) {
  uint8_t* bytes = QueueRecord(kLinkWriteId, offset, size, 0, nullptr, result);
  if (!bytes) return false;
  if (size > 0) std::memcpy(bytes, source, static_cast<size_t>(size));
  return true;
}

std::optional<Byte> QueuedByteWrite(Long offset) {
  LinkModule& m = Module();
  if (!m.state.LinkView) return std::nullopt;
  for (auto r = m.queued.rbegin(); r != m.queued.rend(); ++r) {
    if (r->id == kLinkWriteId && r->offset == offset && r->size == 1)
      return m.state.LinkView[r->position + kLinkWriteHeaderSize];
  }
  return std::nullopt;
}

bool ProcessSimRequests(Long& result) {
  LinkModule& m = Module();
  SimLinkState& s = m.state;
  if (!s.LinkView) {
    result = simlink::LinkNotOpen;
    return false;
  }
  if (s.LinkNext == s.LinkView) {
    result = simlink::NothingQueued;
    return false;
  }
  // From here the queue is empty whatever happens: a failed batch is dropped, never resent.
  const Long end = Used(s);
  WriteLinkWord(s.LinkNext, 0);
  const std::vector<QueuedRecord> batch = std::move(m.queued);
  DropQueue(m);

  auto& transport = CurrentLinkTransport();
  const SimLinkTimings& timings = Timings();
  const uint32_t seq = ++m.lastSeq;
  platform::LinkSendOutcome outcome =
      transport.Send(s.LinkWindow, s.LinkMessage, s.LinkAtom, seq, timings.sendTimeoutMs);
  for (int retry = 0; retry < kSendRetries && !outcome.delivered && !outcome.regionLost; ++retry) {
    transport.Sleep(timings.retryPauseMs);
    outcome = transport.Send(s.LinkWindow, s.LinkMessage, s.LinkAtom, seq, timings.sendTimeoutMs);
  }
  if (!outcome.delivered && !outcome.regionLost) {
    result = outcome.lastError != 0 ? simlink::SendFailed : simlink::TimedOut;
    return false;
  }
  // A region shrunk by someone else carries no answer; the next open makes a new one.
  if (outcome.regionLost || outcome.answer != 1 || !AnswerMatchesQueue(s.LinkView, batch, end)) {
    result = simlink::BadData;
    return false;
  }
  for (const QueuedRecord& r : batch) {
    if (r.id == kLinkReadId && r.destination && r.size > 0)
      std::memcpy(r.destination, s.LinkView + r.position + kLinkReadHeaderSize, static_cast<size_t>(r.size));
  }
  result = simlink::Okay;
  return true;
}

void CloseSimLink() {
  LinkModule& m = Module();
  SimLinkState& s = m.state;
  auto& transport = CurrentLinkTransport();
  if (s.LinkWindow) transport.ForgetWindow(s.LinkWindow);
  s.LinkWindow = 0;
  s.LinkMessage = 0;
  s.LinkNext = nullptr;
  m.queued.clear();
  if (s.LinkAtom != 0) {
    transport.DeleteAtom(static_cast<uint16_t>(s.LinkAtom));
    s.LinkAtom = 0;
  }
  if (s.LinkView) {
    transport.UnmapView(s.LinkView);
    s.LinkView = nullptr;
  }
  if (s.LinkMapping) {
    transport.CloseMapping(s.LinkMapping);
    s.LinkMapping = 0;
  }
  if (m.endHook) {
    RemoveEndHook(m.endHook);
    m.endHook = 0;
  }
}

}  // namespace vantorra
