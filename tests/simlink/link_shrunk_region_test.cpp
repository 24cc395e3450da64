// A peer that shrinks the program's shared region between the message and the answer: the batch
// fails as bad data, the program goes on, and its region is made anew at the next open.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "support/standin.h"
#include "platform/link_transport.h"
#include "platform/link_wire.h"
#include "simlink/sim_link.h"

namespace vantorra {
namespace {

using platform::LinkAnswerFrame;
using platform::LinkRequestFrame;
using testsupport::FastLinkTimings;
using testsupport::SimFolder;

// Listens as the simulator. The first `handshakeBatches` batches are answered as a current peer
// answers the handshake (its two reads at their places in the batch); every later one has the
// region cut to `shrinkTo` bytes before the answer 1 goes back.
class ShrinkingPeer {
 public:
  ShrinkingPeer(const SimFolder& folder, off_t shrinkTo, int handshakeBatches)
      : shrinkTo_(shrinkTo), handshakeBatches_(handshakeBatches) {
    path_ = folder.path() + "/" + platform::kCurrentWindowClass;
    const std::string& path = path_;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    listenFd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(listenFd_, 4), 0);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ShrinkingPeer() {
    stop_ = true;
    thread_.join();
    close(listenFd_);
    unlink(path_.c_str());
  }

 private:
  void Serve() {
    int batches = 0;
    int fd = -1;
    while (!stop_) {
      pollfd waiting{fd < 0 ? listenFd_ : fd, POLLIN, 0};
      if (poll(&waiting, 1, 20) != 1) continue;
      if (fd < 0) {
        fd = accept(listenFd_, nullptr, nullptr);
        continue;
      }
      LinkRequestFrame frame;
      if (recv(fd, &frame, sizeof(frame), MSG_WAITALL) != sizeof(frame)) {
        close(fd);
        fd = -1;
        continue;
      }
      const std::string name = platform::LinkRegionObjectName(std::string(frame.name, strnlen(frame.name, sizeof(frame.name))));
      const int region = shm_open(name.c_str(), O_RDWR, 0);
      if (region >= 0) {
        if (++batches <= handshakeBatches_) {
          const uint32_t version = 0x49740000, simulator = 0xFADE0008;
          EXPECT_EQ(pwrite(region, &version, 4, 16), 4);
          EXPECT_EQ(pwrite(region, &simulator, 4, 36), 4);
        } else {
          EXPECT_EQ(ftruncate(region, shrinkTo_), 0);
        }
        close(region);
      }
      LinkAnswerFrame answer;
      answer.seq = frame.seq;
      answer.answer = 1;
      EXPECT_EQ(send(fd, &answer, sizeof(answer), MSG_NOSIGNAL), static_cast<ssize_t>(sizeof(answer)));
    }
    if (fd >= 0) close(fd);
  }

  std::string path_;
  off_t shrinkTo_;
  int handshakeBatches_;
  int listenFd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class ShrunkRegionTest : public ::testing::Test {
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
  static bool RegionExists() {
    char name[40];
    std::snprintf(name, sizeof(name), "/FSASMLIB:IPC:%X:1", static_cast<unsigned>(getpid()));
    const int fd = shm_open(name, O_RDONLY, 0);
    if (fd >= 0) close(fd);
    return fd >= 0;
  }
  SimFolder folder;
};

constexpr off_t kShrunkSizes[] = {0, 4, 0x7FFF};

TEST_F(ShrunkRegionTest, ShrunkDuringTheHandshakeFailsTheOpenAsBadData) {
  for (off_t size : kShrunkSizes) {
    SCOPED_TRACE(size);
    ShrinkingPeer peer(folder, size, 0);
    Long result = -1;
    EXPECT_FALSE(OpenSimLink(0, result));
    EXPECT_EQ(result, simlink::BadData);
    EXPECT_FALSE(RegionExists());
  }
}

TEST_F(ShrunkRegionTest, ShrunkAfterTheOpenFailsEveryBatchUntilTheLinkIsOpenedAgain) {
  for (off_t size : kShrunkSizes) {
    SCOPED_TRACE(size);
    {
      ShrinkingPeer peer(folder, size, 1);
      Long result = -1;
      ASSERT_TRUE(OpenSimLink(0, result)) << result;
      for (int batch = 0; batch < 3; ++batch) {
        uint32_t value = 0xFFFFFFFF;
        ASSERT_TRUE(QueueSimRead(0x0238, 4, &value, result));
        EXPECT_FALSE(ProcessSimRequests(result));
        EXPECT_EQ(result, simlink::BadData);
        EXPECT_EQ(value, 0xFFFFFFFFu);  // nothing copied from a region that is gone
      }
      CloseSimLink();
      EXPECT_FALSE(RegionExists());
    }
    // The next open makes a whole region again and works with a well-behaved simulator.
    auto server = testsupport::StartServer(folder);
    Long result = -1;
    ASSERT_TRUE(OpenSimLink(0, result)) << result;
    server->Set<uint32_t>(0x0238, 1234);
    uint32_t value = 0;
    ASSERT_TRUE(QueueSimRead(0x0238, 4, &value, result));
    EXPECT_TRUE(ProcessSimRequests(result)) << result;
    EXPECT_EQ(value, 1234u);
    CloseSimLink();
  }
}

}  // namespace
}  // namespace vantorra
