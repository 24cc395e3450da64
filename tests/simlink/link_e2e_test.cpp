// The link against the stand-in, over the real shared region and socket: every failure the
// program must survive, each with its own simulator folder.
#include <fcntl.h>
#include <sys/mman.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/standin.h"
#include "core/program_end.h"
#include "platform/link_leftovers.h"
#include "platform/link_transport.h"
#include "platform/stop_signals.h"
#include "simlink/sim_link.h"

namespace vantorra {
namespace {

using sim::AnswerMode;
using sim::OffsetSpace;
using testsupport::FastLinkTimings;
using testsupport::SimFolder;
using testsupport::StartServer;

class LinkEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallLinkTransport(nullptr);
    ResetSimLinkState();
    FastLinkTimings();
  }
  void TearDown() override {
    CloseSimLink();
    SetSimLinkTimingsForTest({});
  }
  Long Open() {
    Long result = -1;
    OpenSimLink(0, result);
    return result;
  }
  // One read of four bytes; the batch's result code.
  Long ReadWord(uint32_t offset, uint32_t& value) {
    Long result = -1;
    if (!QueueSimRead(static_cast<Long>(offset), 4, &value, result)) return result;
    ProcessSimRequests(result);
    return result;
  }

  SimFolder folder;
};

TEST_F(LinkEndToEndTest, NoStandInRunning) { EXPECT_EQ(Open(), simlink::NoSimulator); }

// A region left by an earlier process with this process's id (one that was killed) does not
// keep the link from opening.
TEST_F(LinkEndToEndTest, LeftoverRegionOfAnEndedProcessWithTheSameIdIsCleared) {
  auto server = StartServer(folder);
  char name[40];
  std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(getpid()));
  const int leftover = shm_open(name, O_CREAT | O_EXCL | O_RDWR, 0600);
  ASSERT_GE(leftover, 0);
  close(leftover);
  EXPECT_EQ(Open(), simlink::Okay);
  uint32_t version = 0;
  EXPECT_EQ(ReadWord(0x3304, version), simlink::Okay);
  EXPECT_NE(version, 0u);
}

// Regions of this user whose makers are gone (killed, crashed) are removed at the next start;
// a region whose maker still runs stays.
TEST_F(LinkEndToEndTest, LeftoverRegionsOfGoneProcessesAreRemoved) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  auto regionOf = [](pid_t pid) {
    char name[40];
    std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(pid));
    return std::string(name);
  };
  auto exists = [](const std::string& name) {
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
  };
  for (pid_t maker : {gone, getpid()}) {
    const int fd = shm_open(regionOf(maker).c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
  }
  EXPECT_GE(platform::RemoveLeftoverLinkRegions(), 1);
  EXPECT_FALSE(exists(regionOf(gone)));
  EXPECT_TRUE(exists(regionOf(getpid())));
  shm_unlink(regionOf(getpid()).c_str());
}

// A simulator socket whose queue of connections is full is given up on after the send's limit
// (2000 ms), not waited on for ever. The upper bound only has to tell the limit from a wait far
// longer, so it leaves room for a busy machine.
TEST_F(LinkEndToEndTest, ASimulatorThatAcceptsNoConnectionIsGivenUpOn) {
  ASSERT_FALSE(platform::PrepareLinkFolder(folder.path()));
  const std::string path = folder.path() + "/UIPCMAIN";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  std::vector<int> waiting;  // connections that fill the queue, never accepted
  for (int i = 0; i < 16; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      close(fd);
      break;
    }
    waiting.push_back(fd);
  }
  const auto started = std::chrono::steady_clock::now();
  auto found = std::async(std::launch::async, [] { return platform::CurrentLinkTransport().FindWindow(); });
  const bool ended = found.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  const auto took = std::chrono::steady_clock::now() - started;
  close(listener);  // lets a connect that still waits go
  EXPECT_TRUE(ended);
  EXPECT_EQ(found.get().window, 0);
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_GE(took, std::chrono::milliseconds(1900));
  for (int fd : waiting) close(fd);
}

// A stop signal ends a wait for a silent simulator at once: the signal goes once the stand-in has
// the message, so the link is waiting for its answer, and each try would wait far longer than
// the bound on the time from the signal to the end.
TEST_F(LinkEndToEndTest, AStopRequestEndsTheWaitForAnAnswer) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  server->SetAnswerMode(AnswerMode::None);
  SetSimLinkTimingsForTest({testsupport::kPatientAnswerMs, 100, 100});  // minutes of tries
  platform::WatchStopSignals();
  const uint64_t framesBefore = server->FramesReceived();
  std::chrono::steady_clock::time_point signalled;
  std::thread signaller([&] {
    EXPECT_TRUE(testsupport::WaitFor([&] { return server->FramesReceived() > framesBefore; }));
    signalled = std::chrono::steady_clock::now();
    kill(getpid(), SIGTERM);
  });
  uint32_t value = 0;
  EXPECT_NE(ReadWord(0x0200, value), simlink::Okay);
  const auto ended = std::chrono::steady_clock::now();
  signaller.join();
  EXPECT_TRUE(platform::StopRequested());
  platform::ClearStopRequest();
  EXPECT_LT(ended - signalled, std::chrono::seconds(10));
}

// The region is this user's alone and its name goes with the link, also when the program
// ends at once.
TEST_F(LinkEndToEndTest, RegionIsPrivateAndRemovedOnCloseAndAtProgramEnd) {
  auto server = StartServer(folder);
  char name[40];
  std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(getpid()));
  auto exists = [&] {
    const int fd = shm_open(name, O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
  };
  ASSERT_EQ(Open(), simlink::Okay);
  struct stat st {};
  const int fd = shm_open(name, O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fstat(fd, &st), 0);
  close(fd);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0x8000);
  CloseSimLink();
  EXPECT_FALSE(exists());

  ASSERT_EQ(Open(), simlink::Okay);
  RunEndHooks();
  EXPECT_FALSE(exists());
  EXPECT_EQ(LinkState().LinkView, nullptr);
}

TEST_F(LinkEndToEndTest, SocketInAFolderOthersCanWriteIsNotTrusted) {
  auto server = StartServer(folder);
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  EXPECT_EQ(Open(), simlink::NoSimulator);
  ASSERT_EQ(chmod(folder.path().c_str(), 0700), 0);
  EXPECT_EQ(Open(), simlink::Okay);
}

TEST_F(LinkEndToEndTest, HandshakeOutcomes) {
  struct Case {
    const char* what;
    uint32_t version;
    uint16_t tag;
    bool olderPeer;
    Long code;
  };
  const Case cases[] = {
      {"current peer", 0x49740000, 0xFADE, false, simlink::Okay},
      {"version below the minimum", 0x19980004, 0xFADE, false, simlink::WrongVersion},
      {"wrong tag", 0x49740000, 0xBEEF, false, simlink::WrongVersion},
      {"older peer, failed handshake", 0x19980004, 0xFADE, true, simlink::WrongVersionOlderPeer},
      {"older peer, good handshake", 0x32200000, 0xFADE, true, simlink::Okay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::ServerOptions options;
    options.fsuipcVersion = c.version;
    options.simulatorTag = c.tag;
    options.olderPeer = c.olderPeer;
    auto server = StartServer(folder, options);
    EXPECT_EQ(Open(), c.code);
    EXPECT_EQ(LinkState().LinkView != nullptr, c.code == simlink::Okay);
    CloseSimLink();
    server->Stop();
  }
}

TEST_F(LinkEndToEndTest, WritesReachTheStandInAndReadBack) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  Long result = -1;
  const uint32_t first = 0x11111111, second = 0x22222222;
  uint32_t readBetween = 0, readAfter = 0;
  ASSERT_TRUE(QueueSimWrite(0x0BC0, 4, &first, result));
  ASSERT_TRUE(QueueSimRead(0x0BC0, 4, &readBetween, result));
  ASSERT_TRUE(QueueSimWrite(0x0BC0, 4, &second, result));
  ASSERT_TRUE(QueueSimRead(0x0BC0, 4, &readAfter, result));
  ASSERT_TRUE(ProcessSimRequests(result)) << result;
  EXPECT_EQ(readBetween, first);  // applied in order
  EXPECT_EQ(readAfter, second);
  EXPECT_EQ(server->Get<uint32_t>(0x0BC0), second);
  // The handshake words are the stand-in's own again after every batch.
  const uint32_t scribble = 0;
  ASSERT_TRUE(QueueSimWrite(0x3304, 4, &scribble, result));
  ASSERT_TRUE(ProcessSimRequests(result));
  EXPECT_EQ(server->Get<uint32_t>(0x3304), 0x49740000u);
  EXPECT_EQ(server->Get<uint16_t>(0x330A), 0xFADE);
}

TEST_F(LinkEndToEndTest, MonitoredPollCarriesBothBlocks) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  server->Set<uint32_t>(0x0020, 0xA1A2A3A4);
  server->Set<uint32_t>(0x401C, 0xB1B2B3B4);
  server->Set<uint32_t>(0xE020, 0xC1C2C3C4);
  server->Set<uint32_t>(0x1001C, 0xD1D2D3D4);
  std::vector<uint8_t> fsuipcBlock(0x4000), tcasBlock(0x2000);
  Long result = -1;
  ASSERT_TRUE(QueueSimRead(0x0020, 0x4000, fsuipcBlock.data(), result));
  ASSERT_TRUE(QueueSimRead(0xE020, 0x2000, tcasBlock.data(), result));
  ASSERT_TRUE(ProcessSimRequests(result)) << result;
  auto word = [](const std::vector<uint8_t>& block, size_t at) {
    uint32_t w;
    std::memcpy(&w, &block[at], 4);
    return w;
  };
  EXPECT_EQ(word(fsuipcBlock, 0), 0xA1A2A3A4u);
  EXPECT_EQ(word(fsuipcBlock, 0x3FFC), 0xB1B2B3B4u);
  EXPECT_EQ(word(tcasBlock, 0), 0xC1C2C3C4u);
  EXPECT_EQ(word(tcasBlock, 0x1FFC), 0xD1D2D3D4u);
}

TEST_F(LinkEndToEndTest, NoAnswerTimesOutAndAnswerZeroIsBadData) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  FastLinkTimings(20);  // the stand-in never answers: any answer time runs out
  uint32_t value = 0;
  server->SetAnswerMode(AnswerMode::None);
  EXPECT_EQ(ReadWord(0x0200, value), simlink::TimedOut);
  FastLinkTimings();
  server->SetAnswerMode(AnswerMode::Zero);
  EXPECT_EQ(ReadWord(0x0200, value), simlink::BadData);
  server->SetAnswerMode(AnswerMode::Normal);
  server->Set<uint32_t>(0x0200, 42);
  EXPECT_EQ(ReadWord(0x0200, value), simlink::Okay);  // the link goes on working
  EXPECT_EQ(value, 42u);
}

TEST_F(LinkEndToEndTest, OpenAgainstASilentStandInTimesOut) {
  sim::ServerOptions options;
  options.answer = AnswerMode::None;
  auto server = StartServer(folder, options);
  FastLinkTimings(10);
  EXPECT_EQ(Open(), simlink::TimedOut);
  EXPECT_EQ(LinkState().LinkView, nullptr);
}

TEST_F(LinkEndToEndTest, RequestThatDoesNotFitKeepsTheQueue) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  server->Set<uint32_t>(0x0020, 0x600DF00D);
  std::vector<uint8_t> block(0x4000), tcas(0x2000), tooBig(0x2000);
  Long result = -1;
  ASSERT_TRUE(QueueSimRead(0x0020, 0x4000, block.data(), result));
  ASSERT_TRUE(QueueSimRead(0xE020, 0x2000, tcas.data(), result));
  EXPECT_FALSE(QueueSimWrite(0x5000, 0x2000, tooBig.data(), result));
  EXPECT_EQ(result, simlink::RegionFull);
  ASSERT_TRUE(ProcessSimRequests(result)) << result;
  uint32_t word;
  std::memcpy(&word, block.data(), 4);
  EXPECT_EQ(word, 0x600DF00Du);
  EXPECT_EQ(server->Get<uint8_t>(0x5000), 0);  // the refused write never went
}

// The stand-in's world that holds the next batch after Hold(), before it is applied, until
// Release(), and counts the writes to one offset.
class GatedWorld final : public sim::World {
 public:
  void BeforeBatch(OffsetSpace&) override {
    std::unique_lock lock(mutex_);
    if (!holdNext_) return;
    holdNext_ = false;
    released_.wait(lock, [&] { return !closed_; });
  }
  void AfterWrite(OffsetSpace&, uint32_t offset, uint32_t) override {
    if (offset == watched) ++writes;
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    holdNext_ = closed_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      closed_ = false;
    }
    released_.notify_all();
  }

  uint32_t watched = 0;
  std::atomic<int> writes{0};

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool holdNext_ = false;
  bool closed_ = false;
};

// The stand-in over a gated world; the gate opens before the server stops, also when a test
// ends early.
struct GatedStandIn {
  explicit GatedStandIn(const SimFolder& folder) : server(StartServer(folder, {}, &world)) {}
  ~GatedStandIn() { world.Release(); }
  GatedWorld world;
  std::unique_ptr<sim::SimServer> server;
};

// The system's transport, the messages of a batch counted. The first is given up on at once,
// the retries wait as long as the answer takes; `onRetry` runs as the first retry goes.
class RetryingTransport final : public platform::LinkTransport {
 public:
  explicit RetryingTransport(platform::LinkTransport& system) : system_(system) {}
  platform::LinkWindowFound FindWindow() override { return system_.FindWindow(); }
  void ForgetWindow(intptr_t window) override { system_.ForgetWindow(window); }
  uint32_t RegisterMessage() override { return system_.RegisterMessage(); }
  uint16_t AddAtom(const std::string& name) override { return system_.AddAtom(name); }
  void DeleteAtom(uint16_t atom) override { system_.DeleteAtom(atom); }
  intptr_t CreateMapping(const std::string& name) override { return system_.CreateMapping(name); }
  uint8_t* MapView(intptr_t mapping) override { return system_.MapView(mapping); }
  void UnmapView(uint8_t* view) override { system_.UnmapView(view); }
  void CloseMapping(intptr_t mapping) override { system_.CloseMapping(mapping); }
  platform::LinkSendOutcome Send(intptr_t window, uint32_t message, int32_t atom, uint32_t seq,
                                 int timeoutMs) override {
    if (++sent == 2 && onRetry) onRetry();
    return system_.Send(window, message, atom, seq, sent == 1 ? 0 : timeoutMs);
  }
  uint32_t ProcessId() override { return system_.ProcessId(); }
  void Sleep(int ms) override { system_.Sleep(ms); }

  int sent = 0;
  std::function<void()> onRetry;

 private:
  platform::LinkTransport& system_;
};

// The stand-in holds the batch's answer until the link has given up on the first message and
// sent it again, so the batch always goes twice or more; the stand-in applies it once.
TEST_F(LinkEndToEndTest, RetriedBatchIsAppliedOnce) {
  GatedStandIn standIn(folder);
  ASSERT_TRUE(standIn.server);
  sim::SimServer& server = *standIn.server;
  GatedWorld& world = standIn.world;
  world.watched = 0x0BC8;
  ASSERT_EQ(Open(), simlink::Okay);

  RetryingTransport transport(platform::CurrentLinkTransport());
  transport.onRetry = [&] { world.Release(); };
  const uint64_t appliedBefore = server.BatchesApplied();
  const uint64_t framesBefore = server.FramesReceived();
  const uint16_t value = 0x1234;
  uint32_t readBack = 0;
  Long result = -1;
  ASSERT_TRUE(QueueSimWrite(0x0BC8, 2, &value, result));
  ASSERT_TRUE(QueueSimRead(0x0BC8, 4, &readBack, result));
  world.Hold();
  platform::InstallLinkTransport(&transport);
  const bool processed = ProcessSimRequests(result);
  platform::InstallLinkTransport(nullptr);
  EXPECT_TRUE(processed) << result;
  EXPECT_EQ(readBack, 0x1234u);
  // Every message the link sent has reached the stand-in and been answered.
  EXPECT_TRUE(testsupport::WaitFor([&] {
    return server.FramesReceived() - framesBefore == static_cast<uint64_t>(transport.sent) &&
           server.AnswersSent() == server.FramesReceived();
  }));
  EXPECT_GT(server.FramesReceived() - framesBefore, 1u);
  EXPECT_EQ(server.BatchesApplied() - appliedBefore, 1u);
  EXPECT_EQ(world.writes.load(), 1);
}

// The stand-in answers the batch only once the link has given up on it, so its answers (to the
// message and every retry) can only come late.
TEST_F(LinkEndToEndTest, LateAnswerIsNeverTakenForTheNextBatch) {
  GatedStandIn standIn(folder);
  ASSERT_TRUE(standIn.server);
  sim::SimServer& server = *standIn.server;
  ASSERT_EQ(Open(), simlink::Okay);
  FastLinkTimings(10);
  const uint64_t framesBefore = server.FramesReceived();
  standIn.world.Hold();
  uint32_t value = 0;
  EXPECT_EQ(ReadWord(0x0300, value), simlink::TimedOut);
  standIn.world.Release();
  // Every late answer (the batch's and its retries') is on its way back before the next batch goes.
  ASSERT_TRUE(testsupport::WaitFor([&] {
    return server.FramesReceived() - framesBefore == uint64_t{kSendRetries + 1} &&
           server.AnswersSent() == server.FramesReceived();
  }));
  FastLinkTimings();
  // The next batch is refused by the stand-in: taking an earlier "processed" answer for it
  // would report success.
  server.SetAnswerMode(AnswerMode::Zero);
  EXPECT_EQ(ReadWord(0x0300, value), simlink::BadData);
  server.SetAnswerMode(AnswerMode::Normal);
  server.Set<uint32_t>(0x0300, 0x0BADCAFE);
  EXPECT_EQ(ReadWord(0x0300, value), simlink::Okay);
  EXPECT_EQ(value, 0x0BADCAFEu);
}

// A peer that rewrites the headers after answering: nothing may be copied anywhere, the
// buffers stay as they were (the sanitizers watch the copies).
TEST_F(LinkEndToEndTest, PeerRewritingHeadersGetsNothingCopied) {
  auto server = StartServer(folder);
  ASSERT_EQ(Open(), simlink::Okay);
  server->SetRewriteHeaders(true);
  server->Set<uint32_t>(0x0020, 0x12345678);
  std::vector<uint8_t> block(0x4000, 0x5A), tcas(0x2000, 0x5A);
  Long result = simlink::Okay;
  ASSERT_TRUE(QueueSimRead(0x0020, 0x4000, block.data(), result));
  ASSERT_TRUE(QueueSimRead(0xE020, 0x2000, tcas.data(), result));
  EXPECT_FALSE(ProcessSimRequests(result));
  EXPECT_EQ(result, simlink::BadData);
  EXPECT_EQ(block, std::vector<uint8_t>(0x4000, 0x5A));
  EXPECT_EQ(tcas, std::vector<uint8_t>(0x2000, 0x5A));
  server->SetRewriteHeaders(false);
  uint32_t value = 0;
  EXPECT_EQ(ReadWord(0x0020, value), simlink::Okay);
  EXPECT_EQ(value, 0x12345678u);
}

TEST_F(LinkEndToEndTest, StandInKilledAndStartedAgain) {
  auto standIn = std::make_unique<testsupport::StandInProcess>(folder, std::vector<std::string>{});
  ASSERT_TRUE(standIn->WaitUntilListening());
  ASSERT_EQ(Open(), simlink::Okay);
  uint32_t value = 0;
  ASSERT_EQ(ReadWord(0x3304, value), simlink::Okay);

  standIn->Kill(SIGKILL);
  EXPECT_EQ(ReadWord(0x3304, value), simlink::SendFailed);
  CloseSimLink();
  EXPECT_EQ(Open(), simlink::NoSimulator);  // its socket file is left, but nobody listens

  standIn = std::make_unique<testsupport::StandInProcess>(folder, std::vector<std::string>{"--sim-code", "7"});
  ASSERT_TRUE(standIn->WaitUntilListening());
  CloseSimLink();
  ASSERT_EQ(Open(), simlink::Okay);
  EXPECT_EQ(LinkState().SimulatorVersion, 7);
  value = 0;
  EXPECT_EQ(ReadWord(0x3304, value), simlink::Okay);
  EXPECT_EQ(value, 0x49740000u);
}

}  // namespace
}  // namespace vantorra
