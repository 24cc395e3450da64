/*
 * Serves one Unix socket on a thread of its own. Start binds the socket and launches Serve, which
 * polls a wake pipe, the listening socket and every connection. For each whole request frame,
 * HandleFrame either repeats the answer for a resent sequence number or has ApplyBatch copy the
 * named shared region into batch_, check it with WalkBatch, and apply its reads and writes to the
 * offset space under spaceMutex_ before writing the batch back. Answers queue in each connection's
 * unsent buffer and leave through Flush. Stop wakes the thread through the pipe, joins it, then
 * closes every descriptor and removes the socket file.
 */
#include "server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/link_transport.h"
#include "platform/link_wire.h"

namespace vantorra::sim {
namespace {

using platform::kLinkBatchLimit;
using platform::kLinkReadHeaderSize;
using platform::kLinkReadId;
using platform::kLinkRegionSize;
using platform::kLinkWriteHeaderSize;
using platform::kLinkWriteId;
using platform::LinkAnswerFrame;
using platform::LinkRequestFrame;
using platform::ReadLinkWord;
using platform::WriteLinkWord;

// One request of a batch as WalkBatch found it: where it starts in the batch, its id, the offset
// range it touches and how many data bytes follow its header.
struct Record {
  uint32_t position;
  uint32_t id;
  uint32_t offset;
  uint32_t size;
};

// Walks the whole batch before anything is applied: known ids only, every record and the
// terminator inside the batch limit, every offset range inside the offset space.
bool WalkBatch(const std::vector<uint8_t>& batch, std::vector<Record>& records) {
  records.clear();
  uint64_t position = 0;
  for (;;) {
    // Position is 64-bit, so position + header + size cannot wrap even for a size word near 2^32;
    // each check comes before the bytes it guards are read, and batch_ is kLinkBatchLimit long.
    // Example: a size of 0xFFFFFFFF at position 0 fails the check below rather than wrapping to a
    // small end.
    if (position + platform::kLinkTerminatorSize > kLinkBatchLimit) return false;
    const auto at = static_cast<uint32_t>(position);
    const uint32_t id = ReadLinkWord(&batch[at]);
    // A zero id is the terminator; a batch that is only a terminator gives no records and still
    // counts as good.
    if (id == 0) return true;
    if (id != kLinkReadId && id != kLinkWriteId) return false;
    const uint32_t header = id == kLinkReadId ? kLinkReadHeaderSize : kLinkWriteHeaderSize;
    if (position + header > kLinkBatchLimit) return false;
    // Both header layouts carry the offset at +4 and the size at +8, which is why they are read
    // before the id is told apart any further.
    const uint32_t offset = ReadLinkWord(&batch[at + 4]);
    const uint32_t size = ReadLinkWord(&batch[at + 8]);
    if (position + header + size > kLinkBatchLimit) return false;
    if (!OffsetSpace::Contains(offset, size)) return false;
    records.push_back({at, id, offset, size});
    // The next record starts right after this one's data; for a read record that data area is
    // where the offset space's bytes are copied.
    position += header + size;
  }
}

// Bytes of the batch up to its terminator's end.
uint32_t BatchEnd(const std::vector<Record>& records) {
  // An empty batch is only its terminator.
  if (records.empty()) return platform::kLinkTerminatorSize;
  const Record& last = records.back();
  const uint32_t header = last.id == kLinkReadId ? kLinkReadHeaderSize : kLinkWriteHeaderSize;
  // Example: a single write record at 0 with 4 data bytes ends at kLinkWriteHeaderSize + 4 +
  // kLinkTerminatorSize.
  return last.position + header + last.size + platform::kLinkTerminatorSize;
}

// Keeps only peers running under this process's user id; a failing getsockopt counts as a
// different user.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof(peer);
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

// Answers a client has not taken yet are kept up to this many bytes; a client that lets more pile
// up does not read its answers and is dropped, so it cannot hold up the others.
constexpr size_t kUnsentAnswerLimit = 64 * 1024;

// How long accepting pauses when the process has no descriptor left for a new connection.
constexpr int kAcceptPauseMs = 100;

// These errors mean no descriptor or kernel memory is left for a new connection; Accept reports
// them so Serve pauses accepting rather than spinning on a listening socket that stays readable.
bool OutOfDescriptors(int error) { return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM; }

// True when something accepts connections at the path.
bool SocketAnswers(const std::string& path) {
  // Used only to tell a live listener from a leftover file; Start has already checked that the
  // path fits sun_path.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return answers;
}

}  // namespace

// Per-client state. pending holds a partial frame between reads; answeredBefore, lastSeq and
// lastAnswer let a resent frame get the same answer without its batch being applied twice;
// regionFd stays open across batches while the client names the same region.
struct SimServer::Connection {
  int fd = -1;
  std::vector<uint8_t> pending;  // bytes of a frame not yet complete
  std::vector<uint8_t> unsent;   // answers the client has not taken yet
  bool answeredBefore = false;
  uint32_t lastSeq = 0;
  int32_t lastAnswer = 0;
  std::string regionName;
  int regionFd = -1;
};

// The atomics start from the options, and later setter calls override them; batch_ is sized to the
// limit once, so WalkBatch and the region read can use it without growing it.
SimServer::SimServer(ServerOptions options) : options_(std::move(options)) {
  answerMode_.store(options_.answer);
  rewriteHeaders_.store(options_.rewriteHeaders);
  batch_.resize(kLinkBatchLimit);
  RestoreHandshakeWords();
}

SimServer::~SimServer() {
  Stop();
  if (writeLog_) std::fclose(writeLog_);
}

void SimServer::SetWorld(World* world) {
  std::lock_guard lock(spaceMutex_);
  world_ = world;
}

// ApplyBatch holds the same mutex for the whole of its reads and writes, so fn never sees a batch
// half applied.
void SimServer::WithSpace(const std::function<void(OffsetSpace&)>& fn) {
  std::lock_guard lock(spaceMutex_);
  fn(*space_);
}

// Called again after every batch, so a client write to these offsets never sticks.
void SimServer::RestoreHandshakeWords() {
  space_->Set<uint32_t>(platform::kLinkVersionOffset, options_.fsuipcVersion);
  space_->Set<uint16_t>(platform::kLinkSimulatorOffset, options_.simulatorCode);
  space_->Set<uint16_t>(platform::kLinkTagOffset, options_.simulatorTag);
}

bool SimServer::Start(std::string& error) {
  // A second Start while serving does nothing and reports success.
  if (running_.load()) return true;
  const std::string folder = options_.simDir.empty() ? platform::LinkFolder() : options_.simDir;
  if (auto problem = platform::PrepareLinkFolder(folder)) {
    error = *problem;
    return false;
  }
  if (!options_.writeLog.empty() && !writeLog_) {
    writeLog_ = std::fopen(options_.writeLog.c_str(), "w");
    if (!writeLog_) {
      error = "cannot write " + options_.writeLog + ": " + std::strerror(errno);
      return false;
    }
  }
  socketPath_ = folder + "/" + (options_.olderPeer ? platform::kOlderWindowClass : platform::kCurrentWindowClass);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must hold the path and its terminating zero, so a path exactly sizeof(sun_path) long
  // is refused.
  if (socketPath_.size() >= sizeof(address.sun_path)) {
    error = "socket path too long: " + socketPath_;
    return false;
  }
  std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);

  struct stat st {};
  // An existing file is removed only when nothing answers on it, so a second server cannot take
  // over a live one's path.
  if (lstat(socketPath_.c_str(), &st) == 0) {
    if (SocketAnswers(socketPath_)) {
      error = "a simulator already listens at " + socketPath_;
      return false;
    }
    unlink(socketPath_.c_str());  // left over from a stand-in that did not end cleanly
  }

  listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listenFd_, 8) != 0 || pipe2(wakeFds_, O_CLOEXEC) != 0) {
    error = "cannot listen at " + socketPath_ + ": " + std::strerror(errno);
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  // running_ is set before the thread starts, so a Stop right after Start still finds it running.
  running_.store(true);
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void SimServer::Stop() {
  // The exchange makes a second Stop return at once; the pipe byte wakes both Serve's poll and any
  // Pause in progress.
  if (!running_.exchange(false)) return;
  const char wake = 1;
  [[maybe_unused]] ssize_t ignored = write(wakeFds_[1], &wake, 1);
  thread_.join();
  // Connections are closed only after the join, because the serving thread alone touches
  // connections_ while it runs.
  for (auto& [fd, connection] : connections_) CloseConnection(*connection);
  connections_.clear();
  close(listenFd_);
  listenFd_ = -1;
  unlink(socketPath_.c_str());
  close(wakeFds_[0]);
  close(wakeFds_[1]);
  wakeFds_[0] = wakeFds_[1] = -1;
}

void SimServer::Serve() {
  std::vector<pollfd> watched;
  using Clock = std::chrono::steady_clock;
  Clock::time_point acceptPausedUntil{};
  for (;;) {
    const auto now = Clock::now();
    const bool accepting = now >= acceptPausedUntil;
    watched.clear();
    watched.push_back({wakeFds_[0], POLLIN, 0});
    // poll ignores a negative descriptor, so the listening socket simply drops out of the set
    // while accepting is paused.
    watched.push_back({accepting ? listenFd_ : -1, POLLIN, 0});
    for (auto& [fd, connection] : connections_)
      watched.push_back({fd, static_cast<short>(POLLIN | (connection->unsent.empty() ? 0 : POLLOUT)), 0});
    // Rounded up so the loop wakes after the pause has ended: a pause 40.3 ms away gives a 41 ms
    // timeout.
    const int timeout =
        accepting ? -1
                  : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(acceptPausedUntil - now).count());
    if (poll(watched.data(), watched.size(), timeout) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Any event on the wake pipe ends serving; Stop has already cleared running_.
    if (watched[0].revents) return;
    if ((watched[1].revents & POLLIN) && !Accept())
      acceptPausedUntil = Clock::now() + std::chrono::milliseconds(kAcceptPauseMs);
    for (size_t i = 2; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      auto found = connections_.find(watched[i].fd);
      if (found == connections_.end()) continue;
      if (!running_.load()) return;
      Connection& connection = *found->second;
      bool keep = true;
      // Queued answers go out before new frames are read; a failed Flush closes the connection
      // without reading.
      if (watched[i].revents & POLLOUT) keep = Flush(connection);
      if (keep && (watched[i].revents & (POLLIN | POLLHUP | POLLERR))) keep = Receive(connection);
      if (!keep) {
        CloseConnection(connection);
        connections_.erase(found);
      }
    }
  }
}

bool SimServer::Accept() {
  // Nonblocking, so neither Flush nor Receive can stall the one serving thread. An accept failure
  // other than running out of descriptors returns true and accepting goes on.
  const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return !OutOfDescriptors(errno);
  // A peer of another user is closed without notice and still counts as a successful accept.
  if (!PeerIsThisUser(fd)) {
    close(fd);
    return true;
  }
  auto connection = std::make_unique<Connection>();
  connection->fd = fd;
  connections_[fd] = std::move(connection);
  return true;
}

bool SimServer::Flush(Connection& connection) {
  while (!connection.unsent.empty()) {
    const ssize_t sent = send(connection.fd, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      // EAGAIN means the socket is full: the rest stays queued and POLLOUT brings Flush back; any
      // other error drops the connection.
      return errno == EAGAIN;
    }
    connection.unsent.erase(connection.unsent.begin(), connection.unsent.begin() + sent);
  }
  return true;
}

bool SimServer::Receive(Connection& connection) {
  uint8_t buffer[512];
  const ssize_t got = recv(connection.fd, buffer, sizeof(buffer), 0);
  // At most 512 bytes are read per call; anything left makes poll report the socket again.
  if (got < 0) return errno == EINTR || errno == EAGAIN;
  // Zero bytes means the client closed its end.
  if (got == 0) return false;
  connection.pending.insert(connection.pending.end(), buffer, buffer + got);
  size_t taken = 0;
  bool keep = true;
  // Frames are fixed-size and handled in order; a trailing partial frame stays in pending.
  // Example: 2 frames plus 3 bytes handles two and keeps 3. A frame that returns false stops the
  // loop, and it is still taken.
  while (keep && connection.pending.size() - taken >= sizeof(LinkRequestFrame)) {
    keep = HandleFrame(connection, connection.pending.data() + taken);
    taken += sizeof(LinkRequestFrame);
  }
  connection.pending.erase(connection.pending.begin(), connection.pending.begin() + static_cast<long>(taken));
  return keep;
}

bool SimServer::HandleFrame(Connection& connection, const uint8_t* bytes) {
  LinkRequestFrame frame;
  std::memcpy(&frame, bytes, sizeof(frame));
  ++received_;
  // A frame with the wrong magic closes the connection.
  if (frame.magic != platform::kLinkFrameMagic) return false;

  LinkAnswerFrame answer;
  answer.seq = frame.seq;
  // answeredBefore keeps a first frame with sequence 0 from matching the initial lastSeq of 0.
  if (connection.answeredBefore && frame.seq == connection.lastSeq) {
    // A retry of a batch already handled: the same answer, nothing applied again.
    answer.answer = connection.lastAnswer;
  } else {
    const AnswerMode mode = answerMode_.load();
    // In this mode nothing is queued and nothing is recorded, so a resent frame is treated as new.
    if (mode == AnswerMode::None) return true;
    // The name field may be full with no terminating zero; strnlen keeps the copy inside it.
    const std::string name(frame.name, strnlen(frame.name, sizeof(frame.name)));
    answer.answer = mode == AnswerMode::Zero ? 0 : ApplyBatch(connection, name);
    connection.answeredBefore = true;
    connection.lastSeq = frame.seq;
    connection.lastAnswer = answer.answer;
    // The delay runs on the serving thread, so every connection waits through it; Stop cuts it
    // short.
    Pause(options_.answerDelayMs);
  }
  const auto* answerBytes = reinterpret_cast<const uint8_t*>(&answer);
  connection.unsent.insert(connection.unsent.end(), answerBytes, answerBytes + sizeof(answer));
  // answered_ counts answers queued with the connection kept, whether or not all their bytes have
  // gone out yet.
  if (!Flush(connection) || connection.unsent.size() > kUnsentAnswerLimit) return false;
  ++answered_;
  return true;
}

bool SimServer::OpenRegion(Connection& connection, const std::string& regionName) {
  // The descriptor is kept while the name stays the same; a new name closes the old one first, so
  // a failed open leaves no region open.
  if (connection.regionFd >= 0 && connection.regionName == regionName) return true;
  if (connection.regionFd >= 0) close(connection.regionFd);
  connection.regionFd = -1;
  connection.regionName.clear();
  if (!platform::IsLinkRegionName(regionName)) return false;

  // Opened read-write for the read of the batch and its write-back, and only after the name has
  // passed IsLinkRegionName.
  const int fd = shm_open(platform::LinkRegionObjectName(regionName).c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return false;
  struct stat st {};
  // A region owned by another user is refused.
  if (fstat(fd, &st) != 0 || st.st_uid != getuid()) {
    close(fd);
    return false;
  }
  connection.regionFd = fd;
  connection.regionName = regionName;
  return true;
}

int32_t SimServer::ApplyBatch(Connection& connection, const std::string& regionName) {
  std::vector<Record> records;
  // The batch is read into a private copy through the region's descriptor, checked and applied
  // there, and the answers written back the same way. The region is never mapped: a client that
  // shrinks it gets a short read or write and answer 0, where a mapped page would have faulted.
  if (!OpenRegion(connection, regionName) || !platform::LinkRegionWhole(connection.regionFd) ||
      !platform::ReadLinkRegion(connection.regionFd, batch_.data(), kLinkBatchLimit) || !WalkBatch(batch_, records)) {
    ++refused_;
    return 0;
  }
  uint8_t* batch = batch_.data();
  {
    std::lock_guard lock(spaceMutex_);
    // world_ may be null; the batch then changes only the offset space.
    if (world_) world_->BeforeBatch(*space_);
    // A down link counts as dropped, not refused: answer 0, and the region is not written back.
    if (world_ && world_->LinkDown()) {
      ++dropped_;
      return 0;
    }
    // Records are applied in batch order, so a read after a write to the same offsets sees the
    // written bytes.
    for (const Record& r : records) {
      if (r.id == kLinkReadId) {
        space_->Read(r.offset, batch + r.position + kLinkReadHeaderSize, r.size);
      } else {
        const uint8_t* bytes = batch + r.position + kLinkWriteHeaderSize;
        // applied_ + 1 is the number this batch takes if it succeeds, so the log groups writes by
        // batch.
        LogWrite(applied_.load() + 1, r.offset, bytes, r.size);
        space_->Write(r.offset, bytes, r.size);
        if (world_) world_->AfterWrite(*space_, r.offset, r.size);
      }
    }
    RestoreHandshakeWords();
  }
  if (rewriteHeaders_.load()) {
    // A hostile peer: sizes and destinations that point anywhere.
    for (const Record& r : records) {
      WriteLinkWord(batch + r.position + 8, 0x7FFFFFF0);
      if (r.id == kLinkReadId) WriteLinkWord(batch + r.position + 12, 0x41414141);
    }
  }
  // The region's size is checked again before the write-back, which covers the batch only up to
  // its terminator's end.
  if (!platform::LinkRegionWhole(connection.regionFd) || !platform::WriteLinkRegion(connection.regionFd, batch, BatchEnd(records))) {
    ++refused_;
    return 0;
  }
  // applied_ grows only once the batch has been written back to the region.
  ++applied_;
  return 1;
}

void SimServer::LogWrite(uint64_t batch, uint32_t offset, const uint8_t* bytes, uint32_t size) {
  if (!writeLog_) return;
  // One line per write: batch number, offset in hex, size, then the bytes in hex, flushed so the
  // log is complete whenever the process ends.
  std::fprintf(writeLog_, "%llu 0x%04X %u ", static_cast<unsigned long long>(batch), offset, size);
  for (uint32_t i = 0; i < size; ++i) std::fprintf(writeLog_, "%02X", bytes[i]);
  std::fputc('\n', writeLog_);
  std::fflush(writeLog_);
}

void SimServer::Pause(int ms) {
  if (ms <= 0) return;
  // The byte Stop writes is not read here, so it stays in the pipe for Serve to see.
  pollfd wake{wakeFds_[0], POLLIN, 0};
  poll(&wake, 1, ms);
}

void SimServer::CloseConnection(Connection& connection) {
  // The region descriptor is closed only when one was opened; both descriptors are then marked -1.
  if (connection.regionFd >= 0) close(connection.regionFd);
  close(connection.fd);
  connection.regionFd = connection.fd = -1;
}

}  // namespace vantorra::sim
