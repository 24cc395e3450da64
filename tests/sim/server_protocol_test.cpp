// The stand-in's server spoken to frame by frame: what it accepts, what it refuses, and that
// a repeated message is answered without applying its batch again.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>

#include "platform/link_wire.h"
#include "raw_peer.h"
#include "server.h"
#include "support/standin.h"
#include "support/temp_folder.h"

namespace vantorra::sim {
namespace {

using platform::LinkRequestFrame;
using testing::RawPeer;

class ServerProtocolTest : public ::testing::Test {
 protected:
  testsupport::SimFolder folder;
  std::unique_ptr<SimServer> server = testsupport::StartServer(folder);
};

TEST_F(ServerProtocolTest, AppliesABatchInOrder) {
  RawPeer peer(server->SocketPath());
  peer.Put(0, {2, 0x0600, 4, 0xAABBCCDD});   // write
  peer.Put(16, {1, 0x0600, 4, 0, 0});        // read it back
  peer.Put(36, {1, 0x3308, 4, 0, 0});        // the simulator word
  peer.Put(56, {0});
  EXPECT_EQ(peer.Send(1), 1);
  EXPECT_EQ(peer.Word(32), 0xAABBCCDDu);
  EXPECT_EQ(peer.Word(52), 0xFADE0008u);
  EXPECT_EQ(server->Get<uint32_t>(0x0600), 0xAABBCCDDu);
}

// A world whose link goes down on request, on a clock the test reads.
class DroppingWorld final : public World {
 public:
  void BeforeBatch(OffsetSpace&) override { ++batches; }
  void AfterWrite(OffsetSpace&, uint32_t, uint32_t) override {}
  bool LinkDown() const override { return down; }
  bool down = false;
  int batches = 0;
};

TEST_F(ServerProtocolTest, WhileTheLinkIsDownBatchesAreAnswered0AndNothingIsApplied) {
  DroppingWorld world;
  server->SetWorld(&world);
  RawPeer peer(server->SocketPath());
  peer.Put(0, {2, 0x0600, 4, 0x11223344});
  peer.Put(16, {0});
  world.down = true;
  EXPECT_EQ(peer.Send(1), 0);
  EXPECT_EQ(server->Get<uint32_t>(0x0600), 0u);
  world.down = false;
  EXPECT_EQ(peer.Send(2), 1);
  EXPECT_EQ(server->Get<uint32_t>(0x0600), 0x11223344u);
  EXPECT_EQ(server->BatchesDropped(), 1u);
  EXPECT_EQ(server->BatchesHandled(), 2u);
  server->SetWorld(nullptr);
}

TEST(ServerWriteLog, EachAppliedWriteIsOneLineOfBatchOffsetSizeAndBytes) {
  testsupport::SimFolder folder;
  testsupport::TempFolder logs{"vwritelog"};
  ServerOptions options;
  options.writeLog = logs.Folder() + "writes.log";
  auto server = testsupport::StartServer(folder, options);
  {
    RawPeer peer(server->SocketPath());
    peer.Put(0, {1, 0x0600, 4, 0, 0});
    peer.Put(20, {0});
    EXPECT_EQ(peer.Send(1), 1);
    peer.Put(0, {2, 0x0262, 2, 0x00000001});
    peer.Put(14, {2, 0x0BC8, 1, 0xFF});
    peer.Put(27, {0});
    EXPECT_EQ(peer.Send(2), 1);
  }
  server->Stop();
  std::ifstream in(options.writeLog);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "2 0x0262 2 0100\n2 0x0BC8 1 FF\n");
}

TEST_F(ServerProtocolTest, BadBatchesAreRefusedWhole) {
  struct Case {
    const char* what;
    std::initializer_list<uint32_t> bad;  // placed after a good write of 0x600
  };
  const Case cases[] = {
      {"unknown id", {3, 0x0600, 4, 0}},
      {"read beyond the offset space", {1, 0x1FFFE, 4, 0}},
      {"write whose offset wraps around", {2, 0xFFFFFFF0, 0x20, 0}},
      {"record crossing the batch limit", {2, 0x0700, 0x7F00, 0}},
      {"no terminator inside the limit", {2, 0x0700, 0x7F00 - 16 - 12, 0}},
  };
  RawPeer peer(server->SocketPath());
  uint32_t seq = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(peer.region(), 0, 0x8000);
    for (uint32_t at = 16 + 12; at < 0x8000; at += 4) peer.Put(at, {0x11111111});  // no stray terminator
    peer.Put(0, {2, 0x0600, 4, 0x12345678});
    peer.Put(16, c.bad);
    const uint64_t refused = server->BatchesRefused();
    EXPECT_EQ(peer.Send(seq++), 0);
    EXPECT_EQ(server->BatchesRefused(), refused + 1);
    EXPECT_EQ(server->Get<uint32_t>(0x0600), 0u);  // the good write before it was not applied
  }
}

TEST_F(ServerProtocolTest, RegionsItWillNotUse) {
  {
    RawPeer small(server->SocketPath(), 0x4000, 11);
    small.Put(0, {0});
    EXPECT_EQ(small.Send(1), 0);
  }
  RawPeer peer(server->SocketPath());
  peer.Put(0, {0});
  EXPECT_EQ(peer.Send(2, "FSASMLIB:IPC:nothex:1"), 0);
  EXPECT_EQ(peer.Send(3, "../../dev/shm/x"), 0);
  EXPECT_EQ(peer.Send(4), 1);
}

TEST_F(ServerProtocolTest, RepeatedSequenceIsAnsweredWithoutApplyingAgain) {
  RawPeer peer(server->SocketPath());
  peer.Put(0, {2, 0x0610, 4, 1, 0});
  EXPECT_EQ(peer.Send(7), 1);
  const uint64_t applied = server->BatchesApplied();
  peer.Put(0, {2, 0x0610, 4, 2, 0});  // different content, same message
  EXPECT_EQ(peer.Send(7), 1);
  EXPECT_EQ(server->BatchesApplied(), applied);
  EXPECT_EQ(server->Get<uint32_t>(0x0610), 1u);
  EXPECT_EQ(peer.Send(8), 1);
  EXPECT_EQ(server->Get<uint32_t>(0x0610), 2u);
}

TEST_F(ServerProtocolTest, HandshakeWordsComeBackAfterEveryBatch) {
  RawPeer peer(server->SocketPath());
  peer.Put(0, {2, 0x3304, 8, 0, 0, 0});
  EXPECT_EQ(peer.Send(1), 1);
  EXPECT_EQ(server->Get<uint32_t>(0x3304), 0x49740000u);
  EXPECT_EQ(server->Get<uint16_t>(0x3308), 8);
  EXPECT_EQ(server->Get<uint16_t>(0x330A), 0xFADE);
}

TEST_F(ServerProtocolTest, AFrameWithoutTheMagicEndsTheConnection) {
  RawPeer peer(server->SocketPath());
  peer.Put(0, {0});
  EXPECT_EQ(peer.Send(1, {}, 0x12345678), std::nullopt);
  RawPeer another(server->SocketPath(), 0x8000, 12);
  another.Put(0, {0});
  EXPECT_EQ(another.Send(1), 1);  // the server itself goes on
}

TEST(ServerStart, RefusesASecondServerOnTheSameSocketAndReplacesAStaleOne) {
  testsupport::SimFolder folder;
  auto first = testsupport::StartServer(folder);
  ServerOptions options;
  options.simDir = folder.path();
  SimServer second(options);
  std::string error;
  EXPECT_FALSE(second.Start(error));
  EXPECT_NE(error.find("already"), std::string::npos);
  first->Stop();
  // A socket file nobody listens on any more is replaced.
  ASSERT_EQ(::close(::open((folder.path() + "/UIPCMAIN").c_str(), O_CREAT | O_WRONLY, 0600)), 0);
  EXPECT_TRUE(second.Start(error)) << error;
}

// A client that sends message after message and never reads an answer does not hold up the
// server: another client is still answered at once.
TEST_F(ServerProtocolTest, AClientThatReadsNoAnswersDoesNotHoldUpTheOthers) {
  RawPeer flooder(server->SocketPath());
  flooder.Put(0, {0});
  ASSERT_EQ(flooder.Send(1), 1);
  // The same message again and again (answered from the last answer), far more answers than a
  // socket holds, sent without ever waiting on a full socket.
  std::vector<LinkRequestFrame> frames(100);
  for (auto& frame : frames) {
    frame.seq = 1;
    std::memcpy(frame.name, flooder.Name().data(), flooder.Name().size());
  }
  size_t sent = 0;
  for (int round = 0; round < 400; ++round) {
    const ssize_t n = ::send(flooder.fd(), frames.data(), frames.size() * sizeof(LinkRequestFrame), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ASSERT_GT(sent, 2000 * sizeof(LinkRequestFrame));
  // The server works through the flood (far enough to have filled the client's socket) first.
  EXPECT_TRUE(testsupport::WaitFor([&] { return server->FramesReceived() > 1000; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  RawPeer another(server->SocketPath(), 0x8000, 12);
  another.Put(0, {0});
  EXPECT_EQ(another.Send(1), 1);
  EXPECT_EQ(another.Send(2), 1);
}

// CPU time (user and system) the process has used so far, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// The descriptor numbers below `limit` the process has open: a process whose descriptor limit is
// `limit` has none left for a new connection once it has them all. Descriptors it inherited above
// the limit do not count.
rlim_t DescriptorsInUseBelow(pid_t pid, rlim_t limit) {
  std::error_code error;
  rlim_t used = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string name = entry.path().filename().string();
    if (std::all_of(name.begin(), name.end(), ::isdigit) && std::stoul(name) < limit) ++used;
  }
  return used;
}

// The stand-in with only 64 descriptors and 100 clients: it runs out of descriptors for new
// connections, waits instead of spinning, and takes the next client once others have left.
TEST(ServerDescriptors, RunningOutOfDescriptorsPausesAcceptingInsteadOfSpinning) {
  constexpr rlim_t kDescriptors = 64;
  testsupport::SimFolder folder;
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const rlimit limit{kDescriptors, kDescriptors};
    setrlimit(RLIMIT_NOFILE, &limit);
    execl(VANTORRA_SIM_BINARY, VANTORRA_SIM_BINARY, "--sim-dir", folder.path().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::string socketPath = folder.path() + "/UIPCMAIN";
  ASSERT_TRUE(testsupport::WaitFor([&] { return testsupport::Answers(socketPath); }));

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  std::vector<int> clients;  // accepted, and waiting in the listening socket's queue once it accepts no more
  for (int i = 0; i < 100; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // A full queue takes a client once the stand-in has accepted one from it, unless the stand-in
    // has no descriptor left for it. Its descriptors are counted before the try: counted after a
    // refusal, they could be the ones it took for the whole queue in the meantime.
    bool connected = false;
    testsupport::WaitFor([&] {
      const bool outOfDescriptors = DescriptorsInUseBelow(pid, kDescriptors) >= kDescriptors;
      connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
      return connected || outOfDescriptors;
    });
    if (!connected) {
      close(fd);
      break;
    }
    clients.push_back(fd);
  }
  EXPECT_GT(clients.size(), 60u);

  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long before = CpuTicks(pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const long used = CpuTicks(pid) - before;
  EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 4) << "ticks of CPU in one second";

  for (int fd : clients) close(fd);
  // Once the others are gone a new client is served.
  bool served = testsupport::WaitFor([&] {
    RawPeer peer(socketPath, 0x8000, 13);
    peer.Put(0, {0});
    return peer.Send(1) == 1;
  });
  EXPECT_TRUE(served);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace
}  // namespace vantorra::sim
