#pragma once
// The link's wire format (the shared region's batch, the handshake words and the message
// frames) and the folder holding the simulator's socket, shared by the program and the simulator
// stand-in. All values are little-endian.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace vantorra::platform {

// Size of the shared region that carries one batch, and the part of it a batch may use
// (terminator included).
constexpr uint32_t kLinkRegionSize = 0x8000;
constexpr uint32_t kLinkBatchLimit = 0x7F00;

// The batch: records one after another from the start of the region, ended by a zero id. A read
// record is id, offset, size and a destination word, followed by room for the answer; a write
// record is id, offset and size, followed by the bytes to write.
constexpr uint32_t kLinkReadId = 1;
constexpr uint32_t kLinkWriteId = 2;
constexpr uint32_t kLinkReadHeaderSize = 16;
constexpr uint32_t kLinkWriteHeaderSize = 12;
constexpr uint32_t kLinkTerminatorSize = 4;

// A word of the batch as it stands in the region (the region need not keep words aligned).
inline uint32_t ReadLinkWord(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
inline void WriteLinkWord(uint8_t* at, uint32_t value) { std::memcpy(at, &value, sizeof value); }

// Handshake offsets: the link module's version word and the simulator word (code in the low
// half, the tag in the high half).
constexpr uint32_t kLinkVersionOffset = 0x3304;
constexpr uint32_t kLinkSimulatorOffset = 0x3308;
constexpr uint32_t kLinkTagOffset = 0x330A;
constexpr uint16_t kLinkSimulatorTag = 0xFADE;

constexpr uint32_t kLinkFrameMagic = 0x4D495346;  // "FSIM"
constexpr size_t kLinkNameSize = 24;

// Program to simulator: a batch is waiting in the region named `name`.
struct LinkRequestFrame {
  uint32_t magic = kLinkFrameMagic;
  uint32_t seq = 0;
  char name[kLinkNameSize] = {};
};
static_assert(sizeof(LinkRequestFrame) == 32);

// Simulator to program: the answer to the batch with the same seq (1 = processed).
struct LinkAnswerFrame {
  uint32_t magic = kLinkFrameMagic;
  uint32_t seq = 0;
  int32_t answer = 0;
};
static_assert(sizeof(LinkAnswerFrame) == 12);

// Socket file names: the simulator's window classes.
inline constexpr const char* kCurrentWindowClass = "UIPCMAIN";
inline constexpr const char* kOlderWindowClass = "FS98MAIN";

// The folder of the simulator's socket: $VANTORRA_SIM_DIR, else $XDG_RUNTIME_DIR/vantorra-sim,
// else /tmp/vantorra-sim-<uid>.
std::string LinkFolder();

// True when the folder is a real directory owned by this user that nobody else can write to;
// the program only talks to a socket in such a folder.
bool LinkFolderIsPrivate(const std::string& folder);

// Creates the folder (mode 0700) when missing and tightens it when it is ours; fails when it
// belongs to someone else or is not a directory. On failure returns the reason.
std::optional<std::string> PrepareLinkFolder(const std::string& folder);

// The region name as carried in a frame ("FSASMLIB:IPC:<hex pid>:<n>"), checked so that it can
// only name such a region: nothing else is accepted as a shared-memory name.
bool IsLinkRegionName(const std::string& name);

// The shared-memory object name of a region name.
inline std::string LinkRegionObjectName(const std::string& name) { return "/" + name; }

// The region through its descriptor, never mapped: whoever holds the name can shrink it, and a
// mapped page past the new end faults the process that touches it, where a read or write through
// the descriptor only comes up short.
// True while the region has exactly kLinkRegionSize bytes.
bool LinkRegionWhole(int fd);
// The first `size` bytes; false when the region ends before (or the size is not the region's).
bool ReadLinkRegion(int fd, uint8_t* bytes, size_t size);
bool WriteLinkRegion(int fd, const uint8_t* bytes, size_t size);

}  // namespace vantorra::platform
