// The stand-in ends on SIGTERM at once, whatever it is doing: while a batch holds the world, and
// after a peer has placed it at a speed no aircraft flies at, free-running or in lock-step. Each
// waits on the process's end, failing only when it still runs a minute after the signal (a bound
// no busy machine comes near), and prints how long it took.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "encoder.h"
#include "placement_support.h"
#include "platform/link_transport.h"
#include "raw_peer.h"
#include "server.h"
#include "simlink/sim_link.h"
#include "stop_signals.h"
#include "support/standin.h"
#include "support/temp_folder.h"
#include "world.h"

namespace vantorra::sim {
namespace {

constexpr std::chrono::seconds kEndBound{60};

void ExpectEndedOnItsOwn(const testsupport::ProcessEnd& end, const std::string& what) {
  std::printf("%s: the stand-in ended %.3f s after SIGTERM\n", what.c_str(), end.seconds);
  ASSERT_TRUE(end.ended) << "still running " << kEndBound.count() << " s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(end.status)) << "wait status " << end.status;
  EXPECT_EQ(WEXITSTATUS(end.status), 0);
}

// A world whose first batch never ends: it says so on a pipe and holds the server's lock, as a
// computation that takes minutes would.
class HeldWorld final : public World {
 public:
  explicit HeldWorld(int enteredFd) : enteredFd_(enteredFd) {}
  void BeforeBatch(OffsetSpace&) override {
    const char entered = 1;
    [[maybe_unused]] const ssize_t written = write(enteredFd_, &entered, 1);
    for (;;) pause();
  }
  void AfterWrite(OffsetSpace&, uint32_t, uint32_t) override {}

 private:
  int enteredFd_;
};

TEST(StandInStop, SigtermEndsItWhileABatchHoldsTheWorld) {
  testsupport::SimFolder folder;
  int entered[2];
  ASSERT_EQ(pipe(entered), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The stand-in's own start and end (as its main has them), over the held world.
    const sigset_t stopSignals = BlockStopSignals();
    HeldWorld world(entered[1]);
    ServerOptions options;
    options.simDir = folder.path();
    SimServer server(options);
    server.SetWorld(&world);
    std::string error;
    if (!server.Start(error)) _exit(3);
    EndOnStopSignal(stopSignals, server);
  }
  close(entered[1]);
  const std::string socketPath = folder.path() + "/UIPCMAIN";
  ASSERT_TRUE(testsupport::WaitFor([&] { return testsupport::Answers(socketPath); }));
  testing::RawPeer peer(socketPath);
  peer.Put(0, {0});
  ASSERT_TRUE(peer.Post(1));
  char byte = 0;
  ASSERT_EQ(read(entered[0], &byte, 1), 1) << "the batch never reached the world";
  close(entered[0]);

  ExpectEndedOnItsOwn(testsupport::SignalAndAwaitEnd(pid, SIGTERM, kEndBound), "a batch holding the world");
  EXPECT_FALSE(std::filesystem::exists(socketPath)) << "the socket file is left";
}

// The built stand-in with its scenery list, placed through the program's link on final to KGRB 06
// at 2^31 - 1 knots (0x0558) or knots x 128 (0x02BC): it answers the batches that fly the
// placement as ever, and ends on SIGTERM.
TEST(StandInStop, AfterASpeedNoAircraftFliesAtItAnswersAndEndsOnSigterm) {
  const struct {
    const char* what;
    bool lockstep;
    uint32_t offset;
  } cases[] = {
      {"free-running, 0x0558", false, 0x0558},
      {"free-running, 0x02BC", false, 0x02BC},
      {"lock-step, 0x0558", true, 0x0558},
      {"lock-step, 0x02BC", true, 0x02BC},
  };
  auto placed = std::make_unique<OffsetSpace>();
  EncodeAircraft(testing::Place(DefaultAircraft(), {"KGRB", "06", testing::Start::StraightIn, 4}), *placed);
  const int32_t speed = std::numeric_limits<int32_t>::max();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::SimFolder folder;
    testsupport::TempFolder simulator("vsim-folder");
    std::vector<std::string> args = {"--sim-folder", (simulator.Root() / "FSX").string()};
    if (c.lockstep) args.push_back("--lockstep");
    testsupport::StandInProcess standIn(folder, args);
    ASSERT_TRUE(standIn.WaitUntilListening());
    platform::InstallLinkTransport(nullptr);
    ResetSimLinkState();
    testsupport::FastLinkTimings();

    Long result = -1;
    ASSERT_TRUE(OpenSimLink(0, result)) << result;
    ASSERT_TRUE(QueueSimWrite(c.offset, 4, &speed, result));
    ASSERT_TRUE(QueueSimWrite(0x0580, 4, placed->data() + 0x0580, result));    // heading
    ASSERT_TRUE(QueueSimWrite(0x0560, 0x18, placed->data() + 0x0560, result));  // latitude, longitude, altitude
    ASSERT_TRUE(ProcessSimRequests(result)) << result;
    int32_t airspeed = 0;
    for (int batch = 0; batch < 3; ++batch) {
      ASSERT_TRUE(QueueSimRead(0x02BC, 4, &airspeed, result));
      ASSERT_TRUE(ProcessSimRequests(result)) << "batch " << batch << ": " << result;
    }
    EXPECT_EQ(airspeed, speed);  // knots x 128, held to the offset's range

    ExpectEndedOnItsOwn(standIn.Stop(SIGTERM, kEndBound), c.what);
    CloseSimLink();
  }
  SetSimLinkTimingsForTest({});
}

}  // namespace
}  // namespace vantorra::sim
