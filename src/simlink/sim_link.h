#pragma once
// The program's end of the simulator link: requests are queued as records in a shared region
// and sent to the simulator as one batch with one message; the answers to the reads are copied
// back into the buffers the reads were queued for.
//
// Every operation but CloseSimLink and ResetSimLinkState returns true on success and sets a
// result code (SimLinkErrorText holds its text). Only the user-interface thread calls them.
#include <cstdint>
#include <optional>

#include "core/types.h"

namespace vantorra {

// Result codes of the link operations.
namespace simlink {
constexpr Long Okay = 0;
constexpr Long AlreadyOpen = 1;
constexpr Long NoSimulator = 2;
constexpr Long MessageNotRegistered = 3;
constexpr Long AtomNotCreated = 4;
constexpr Long MappingNotCreated = 5;
constexpr Long ViewNotMapped = 6;
constexpr Long WrongVersion = 7;
constexpr Long WrongSimulator = 8;
constexpr Long LinkNotOpen = 9;
constexpr Long NothingQueued = 10;
constexpr Long TimedOut = 11;
constexpr Long SendFailed = 12;
constexpr Long BadData = 13;
constexpr Long WrongVersionOlderPeer = 14;
constexpr Long RegionFull = 15;

// The oldest link module version the program accepts.
constexpr Long kMinimumVersion = 0x19980005;
}  // namespace simlink

struct SimLinkState {
  // The link is open (also when its version checks then rejected it); the monitor retries while
  // it is false.
  Boolean Open = False;
  intptr_t LinkWindow = 0;
  uint32_t LinkMessage = 0;
  Long LinkAtom = 0;
  intptr_t LinkMapping = 0;
  uint8_t* LinkView = nullptr;
  uint8_t* LinkNext = nullptr;
  Long FsuipcVersion = 0;
  Long SimulatorVersion = 0;
};

// The link's one state record.
SimLinkState& LinkState();

// Forgets the handles without releasing them (once, before the first open).
void ResetSimLinkState();
// Opens the link; requestedSimulator 0 accepts any simulator.
bool OpenSimLink(Long requestedSimulator, Long& result);
// destination must stay alive and in place until the batch has been processed.
bool QueueSimRead(Long offset, Long size, void* destination, Long& result);
// The source bytes are copied at once.
bool QueueSimWrite(Long offset, Long size, const void* source, Long& result);
bool ProcessSimRequests(Long& result);
// The byte of the last one-byte write queued to offset since the last batch, if any.
std::optional<Byte> QueuedByteWrite(Long offset);
void CloseSimLink();

// How long the link waits. The program always runs with the defaults; tests may shorten them.
struct SimLinkTimings {
  int sendTimeoutMs = 2000;    // one attempt at the message
  int retryPauseMs = 100;      // pause before each of the 10 retries
  int handshakePauseMs = 100;  // pause after each handshake try
};
constexpr int kSendRetries = 10;
void SetSimLinkTimingsForTest(const SimLinkTimings& timings);
const SimLinkTimings& CurrentSimLinkTimings();

}  // namespace vantorra
