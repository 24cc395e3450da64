// The stand-in ends on SIGTERM at once, whatever it is doing: while a batch holds the world, and
// after a peer has placed it at a speed no aircraft flies at, free-running or in lock-step. Each
// waits on the process's end, failing only when it still runs a minute after the signal (a bound
// no busy machine comes near), and prints how long it took. A stop that comes while it fills its
// simulator folder waits for the fill.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "encoder.h"
#include "file_text.h"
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

namespace fs = std::filesystem;

constexpr std::chrono::seconds kEndBound{60};

void ExpectEndedOnItsOwn(const testsupport::ProcessEnd& end, const std::string& what,
                         std::chrono::seconds bound = kEndBound, const char* after = "SIGTERM") {
  std::printf("%s: the stand-in ended %.3f s after %s\n", what.c_str(), end.seconds, after);
  ASSERT_TRUE(end.ended) << "still running " << bound.count() << " s after " << after;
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

// The built stand-in installed in a folder of its own, as an install lays it out (bin/vantorra-sim
// beside share/vantorra-sim), with the stand-in's own files and one more in its folder set: a
// FIFO, on which the fill waits, having opened it, until the test has written its bytes and
// closed it.
class InstallPausedOnAFifo {
 public:
  static constexpr const char* kFifoName = "paused.txt";
  static constexpr const char* kFifoBytes = "written after the stop\n";

  // Empty when it is laid out; else what failed.
  std::string LayOut() {
    const fs::path sources = fs::path(VANTORRA_SOURCE_DIR) / "sim";
    std::error_code code;
    fs::create_directories(binary_.parent_path(), code);
    if (!code) fs::create_directories(files_, code);
    if (!code) fs::copy_file(VANTORRA_SIM_BINARY, binary_, code);
    for (const char* set : {"folder", "aircraft"})
      if (!code) fs::copy(sources / set, files_ / set, fs::copy_options::recursive, code);
    if (code) return code.message();
    if (mkfifo(Fifo().c_str(), 0600) != 0) return std::strerror(errno);
    return {};
  }
  std::string Binary() const { return binary_.string(); }
  fs::path Fifo() const { return files_ / "folder" / kFifoName; }

  // Each file the stand-in fills an FSX folder with, by its place there, with its bytes.
  std::vector<std::pair<std::string, std::string>> FsxFiles() const {
    std::vector<std::pair<std::string, std::string>> files;
    const auto add = [&](const fs::path& set, const fs::path& placed) {
      for (const auto& entry : fs::recursive_directory_iterator(set)) {
        const std::string place = (placed / entry.path().lexically_relative(set)).string();
        if (entry.is_fifo()) files.emplace_back(place, kFifoBytes);
        if (entry.is_regular_file()) files.emplace_back(place, *ReadFileText(entry.path()));
      }
    };
    add(files_ / "folder", "");
    add(files_ / "aircraft", fs::path("SimObjects") / "Airplanes");
    return files;
  }

 private:
  testsupport::TempFolder root_{"vsim-install"};
  fs::path binary_ = root_.Root() / "bin" / "vantorra-sim";
  fs::path files_ = root_.Root() / "share" / "vantorra-sim";
};

// A stop (SIGTERM or SIGINT) that arrives while the stand-in fills its simulator folder, with files
// still to write, ends it only once the fill is done: every file of the folder whole, the file it
// was reading with the bytes that came after the stop, and none of the writes' temporary files
// left. The stand-in then ends as on any stop, its socket file removed.
TEST(StandInStop, AStopWhileTheFolderIsFilledEndsItOnceEveryFileIsWhole) {
  constexpr std::chrono::seconds kFillBound{60};
  for (const int stop : {SIGTERM, SIGINT}) {
    const std::string name = sigabbrev_np(stop);
    SCOPED_TRACE("SIG" + name);
    InstallPausedOnAFifo install;
    const std::string laidOut = install.LayOut();
    ASSERT_EQ(laidOut, "");
    const auto files = install.FsxFiles();
    testsupport::SimFolder folder;
    testsupport::TempFolder simulator("vsim-folder");
    const fs::path fsx = simulator.Root() / "FSX";
    testsupport::StandInProcess standIn(folder, {"--sim-folder", fsx.string()}, install.Binary());

    // The FIFO opens for writing once the stand-in has opened it to read: the fill is there.
    int fifo = -1;
    while ((fifo = open(install.Fifo().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
      ASSERT_EQ(errno, ENXIO) << std::strerror(errno);
      int status = 0;
      ASSERT_FALSE(standIn.Ended(status)) << "the stand-in ended before its fill reached the FIFO, wait status "
                                          << status;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The aircraft come after the folder's own set: they are still to be written.
    EXPECT_FALSE(fs::exists(fsx / "SimObjects" / "Airplanes" / "c172" / "aircraft.cfg"));

    standIn.Signal(stop);
    // A stand-in the stop has ended has no reader on the FIFO: the write then fails, unheard.
    struct sigaction ignore {};
    struct sigaction saved {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved);
    const std::string bytes = InstallPausedOnAFifo::kFifoBytes;
    [[maybe_unused]] const ssize_t written = write(fifo, bytes.data(), bytes.size());
    close(fifo);
    sigaction(SIGPIPE, &saved, nullptr);

    ExpectEndedOnItsOwn(standIn.AwaitEnd(kFillBound), "a stop while the folder is filled", kFillBound,
                        ("SIG" + name + " and the FIFO's bytes").c_str());
    for (const auto& [place, contents] : files)
      EXPECT_TRUE(ReadFileText(fsx / place) == contents) << place << " is missing or not whole";
    for (const auto& entry : fs::recursive_directory_iterator(fsx))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path() << " is left";
    EXPECT_FALSE(fs::exists(folder.path() + "/UIPCMAIN")) << "the socket file is left";
  }
}

}  // namespace
}  // namespace vantorra::sim
