#include "platform/link_posix_transport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/link_wire.h"
#include "platform/stop_signals.h"

namespace vantorra::platform {
namespace {

// The id the link's message is known by; any non-zero value serves, nothing on this side
// dispatches on it.
constexpr uint32_t kLinkMessageId = 0xC0DE;

// A connection attempt, like a message, is given up after this long.
constexpr int kConnectLimitMs = 2000;

using Clock = std::chrono::steady_clock;

enum class Waited { Ready, TimedOut, Stopped, Failed };

// Waits until fd has one of the events, the deadline passes or the program is asked to stop
// (then the stop action runs, and Stopped is returned when it comes back).
Waited AwaitDescriptor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    if (StopRequested()) {
      ActOnStopRequest();
      return Waited::Stopped;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Waited::TimedOut;
    pollfd watched[2] = {{fd, events, 0}, {StopSignalDescriptor(), POLLIN, 0}};
    const int ready = poll(watched, watched[1].fd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 1'000'000)));
    if (ready < 0 && errno != EINTR) return Waited::Failed;
    if (ready > 0 && watched[0].revents) return Waited::Ready;
  }
}

// A connection to the socket at path, made without blocking: a simulator whose queue of
// connections is full is tried again until the limit.
int ConnectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kConnectLimitMs);
  bool connected = false;
  while (!connected) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
      connected = true;
    } else if (errno == EINPROGRESS) {
      int error = 0;
      socklen_t length = sizeof(error);
      connected = AwaitDescriptor(fd, POLLOUT, deadline) == Waited::Ready &&
                  getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
      if (!connected) break;
    } else if (errno == EAGAIN) {
      // The listener's queue is full; nothing to poll on until it is read from: try again shortly.
      if (AwaitDescriptor(StopSignalDescriptor(), POLLIN, std::min(deadline, Clock::now() + std::chrono::milliseconds(20))) !=
              Waited::TimedOut ||
          Clock::now() >= deadline)
        break;
    } else if (errno != EINTR) {
      break;
    }
  }
  if (!connected) {
    close(fd);
    return -1;
  }
  // Only a simulator run by this same user is talked to.
  ucred peer{};
  socklen_t length = sizeof(peer);
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != getuid()) {
    close(fd);
    return -1;
  }
  return fd;
}

// Sends the bytes by the deadline; false with the reason in error (0 for a time-out).
bool SendAll(int fd, const void* bytes, size_t size, Clock::time_point deadline, int& error) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  while (size > 0) {
    const ssize_t sent = send(fd, p, size, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN) {
        error = errno;
        return false;
      }
      const Waited waited = AwaitDescriptor(fd, POLLOUT, deadline);
      if (waited == Waited::Ready) continue;
      error = waited == Waited::TimedOut ? 0 : waited == Waited::Stopped ? EINTR : errno;
      return false;
    }
    p += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

// Copies the program's bytes into the shared region; false when the region is not whole. A region
// shrunk while being written grew back with the write, but what its peer saw is unknown: false too.
bool PutRegion(int fd, const uint8_t* view) {
  return LinkRegionWhole(fd) && WriteLinkRegion(fd, view, kLinkRegionSize) && LinkRegionWhole(fd);
}

// Copies the shared region into the program's bytes; false when it is not whole.
bool TakeRegion(int fd, uint8_t* view) { return LinkRegionWhole(fd) && ReadLinkRegion(fd, view, kLinkRegionSize); }

}  // namespace

PosixLinkTransport::~PosixLinkTransport() {
  for (auto& [fd, unused] : received_) close(fd);
  for (auto& [fd, region] : mappings_) {
    close(fd);
    shm_unlink(region.objectName.c_str());
  }
}

LinkWindowFound PosixLinkTransport::FindWindow() {
  const std::string folder = LinkFolder();
  if (!LinkFolderIsPrivate(folder)) return {};
  for (auto [windowClass, name] : {std::pair{LinkWindowClass::Current, kCurrentWindowClass},
                                   std::pair{LinkWindowClass::Older, kOlderWindowClass}}) {
    const int fd = ConnectTo(folder + "/" + name);
    if (fd >= 0) {
      received_[fd].clear();
      return {windowClass, fd + 1};
    }
  }
  return {};
}

void PosixLinkTransport::ForgetWindow(intptr_t window) {
  const int fd = static_cast<int>(window - 1);
  if (received_.erase(fd)) close(fd);
}

uint32_t PosixLinkTransport::RegisterMessage() { return kLinkMessageId; }

uint16_t PosixLinkTransport::AddAtom(const std::string& name) {
  for (auto& [atom, atomName] : atoms_)
    if (atomName == name) return atom;
  uint16_t atom = nextAtom_;
  nextAtom_ = nextAtom_ == 0xFFFF ? 0xC000 : static_cast<uint16_t>(nextAtom_ + 1);
  atoms_[atom] = name;
  return atom;
}

bool PosixLinkTransport::HoldsRegion(const std::string& objectName) const {
  for (const auto& [fd, region] : mappings_)
    if (region.objectName == objectName) return true;
  return false;
}

PosixLinkTransport::Region* PosixLinkTransport::RegionOfAtom(int32_t atom, int& fd) {
  const auto name = atoms_.find(static_cast<uint16_t>(atom));
  if (name == atoms_.end()) return nullptr;
  const std::string objectName = LinkRegionObjectName(name->second);
  for (auto& [descriptor, region] : mappings_) {
    if (region.objectName == objectName && region.view) {
      fd = descriptor;
      return &region;
    }
  }
  return nullptr;
}

void PosixLinkTransport::DeleteAtom(uint16_t atom) { atoms_.erase(atom); }

intptr_t PosixLinkTransport::CreateMapping(const std::string& name) {
  const std::string objectName = LinkRegionObjectName(name);
  int fd = shm_open(objectName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST && !HoldsRegion(objectName)) {
    // The name carries this process's id, so a region of that name that this process does not
    // hold was left by an earlier process with the same id that ended without closing its link
    // (killed, or crashed). Unlike a window-system mapping it outlives its maker: clear it.
    shm_unlink(objectName.c_str());
    fd = shm_open(objectName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
  }
  if (fd < 0) return 0;
  if (ftruncate(fd, kLinkRegionSize) != 0) {
    close(fd);
    shm_unlink(objectName.c_str());
    return 0;
  }
  mappings_[fd] = Region{objectName, nullptr, std::nullopt};
  return fd + 1;
}

uint8_t* PosixLinkTransport::MapView(intptr_t mapping) {
  auto found = mappings_.find(static_cast<int>(mapping - 1));
  if (found == mappings_.end()) return nullptr;
  Region& region = found->second;
  if (!region.view) {
    region.view = std::make_unique<uint8_t[]>(kLinkRegionSize);
    if (!TakeRegion(found->first, region.view.get())) return nullptr;
  }
  return region.view.get();
}

void PosixLinkTransport::UnmapView(uint8_t* view) {
  for (auto& [fd, region] : mappings_)
    if (region.view.get() == view) region.view.reset();
}

void PosixLinkTransport::CloseMapping(intptr_t mapping) {
  const int fd = static_cast<int>(mapping - 1);
  auto found = mappings_.find(fd);
  if (found == mappings_.end()) return;
  shm_unlink(found->second.objectName.c_str());
  close(fd);
  mappings_.erase(found);
}

LinkSendOutcome PosixLinkTransport::Send(intptr_t window, uint32_t, int32_t atom, uint32_t seq, int timeoutMs) {
  const int fd = static_cast<int>(window - 1);
  auto connection = received_.find(fd);
  if (connection == received_.end()) return {false, 0, EBADF};
  std::vector<uint8_t>& pending = connection->second;

  LinkRequestFrame request;
  request.seq = seq;
  if (auto name = atoms_.find(static_cast<uint16_t>(atom)); name != atoms_.end())
    std::memcpy(request.name, name->second.data(), std::min(name->second.size(), kLinkNameSize));
  int regionFd = -1;
  Region* region = RegionOfAtom(atom, regionFd);
  // A retry leaves the region alone: the simulator may be writing the answers into it already.
  if (region && region->sentSeq != seq) {
    region->sentSeq = seq;
    if (!PutRegion(regionFd, region->view.get())) return {false, 0, 0, true};
  }
  // The answer's bytes, or a failed batch when the region was shrunk in the meantime.
  auto answered = [&](int32_t value) -> LinkSendOutcome {
    if (region && !TakeRegion(regionFd, region->view.get())) return {true, value, 0, true};
    return {true, value, 0};
  };

  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int error = 0;
  if (!SendAll(fd, &request, sizeof(request), deadline, error)) return {false, 0, error};

  for (;;) {
    // Take whole answer frames; an answer to another message (one given up on) is dropped.
    while (pending.size() >= sizeof(LinkAnswerFrame)) {
      LinkAnswerFrame answer;
      std::memcpy(&answer, pending.data(), sizeof(answer));
      pending.erase(pending.begin(), pending.begin() + sizeof(answer));
      if (answer.magic != kLinkFrameMagic) {
        pending.clear();
        return {false, 0, EPROTO};
      }
      if (answer.seq == seq) return answered(answer.answer);
    }
    const Waited waited = AwaitDescriptor(fd, POLLIN, deadline);
    if (waited == Waited::TimedOut) return {false, 0, 0};
    if (waited == Waited::Stopped) return {false, 0, EINTR};
    if (waited == Waited::Failed) return {false, 0, errno};
    uint8_t buffer[256];
    const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return {false, 0, errno};
    }
    if (got == 0) return {false, 0, ECONNRESET};
    pending.insert(pending.end(), buffer, buffer + got);
  }
}

uint32_t PosixLinkTransport::ProcessId() { return static_cast<uint32_t>(getpid()); }

void PosixLinkTransport::Sleep(int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  const int stop = StopSignalDescriptor();
  if (stop < 0) {
    std::this_thread::sleep_for(until - Clock::now());
    return;
  }
  AwaitDescriptor(stop, POLLIN, until);
}

}  // namespace vantorra::platform
