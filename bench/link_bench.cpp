// The monitored poll through the simulator link (two reads, 0x4000 bytes from 0x0020 and 0x2000
// bytes from 0xE020, one batch) against the stand-in's server, beside a bare Unix-socket
// ping-pong carrying the same bytes each way.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/link_transport.h"
#include "server.h"
#include "simlink/sim_link.h"
#include "support/standin.h"
#include "support/temp_folder.h"

namespace {

using namespace vantorra;

// Bytes of the poll batch in the region: two headers, the two blocks and the terminator.
constexpr size_t kBatchBytes =
    platform::kLinkReadHeaderSize + 0x4000 + platform::kLinkReadHeaderSize + 0x2000 + platform::kLinkTerminatorSize;

void BM_MonitoredPollThroughLink(benchmark::State& state) {
  const testsupport::TempFolder folder("vbench");
  setenv("VANTORRA_SIM_DIR", folder.Root().c_str(), 1);
  std::string error;
  const auto server = testsupport::StartStandIn(folder.Root().string(), nullptr, {}, error);
  // A failed start skips the run with its error text, and main then returns 1.
  if (!server) {
    state.SkipWithError(error.c_str());
    return;
  }
  platform::InstallLinkTransport(nullptr);
  // Link state is reset before opening, so the open starts fresh.
  ResetSimLinkState();
  Long result = 0;
  if (!OpenSimLink(0, result)) {
    state.SkipWithError("link did not open");
    return;
  }
  std::vector<uint8_t> fsuipcBlock(0x4000), tcasBlock(0x2000);
  for (auto _ : state) {
    // Both reads are queued into their buffers and sent as one batch by ProcessSimRequests.
    QueueSimRead(0x0020, 0x4000, fsuipcBlock.data(), result);
    QueueSimRead(0xE020, 0x2000, tcasBlock.data(), result);
    // SkipWithError marks the run as failed, and the loop ends at its next check.
    if (!ProcessSimRequests(result)) state.SkipWithError("batch failed");
    benchmark::DoNotOptimize(fsuipcBlock.data());
  }
  // Counts kBatchBytes once per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBatchBytes));
  CloseSimLink();
  server->Stop();
}
BENCHMARK(BM_MonitoredPollThroughLink)->UseRealTime();

// Loops because send and recv may move fewer bytes than asked; a result of 0 or less (error or
// closed peer) returns false, and MSG_NOSIGNAL avoids SIGPIPE on a closed socket.
bool Transfer(int fd, uint8_t* bytes, size_t size, bool sending) {
  while (size > 0) {
    const ssize_t n = sending ? send(fd, bytes, size, MSG_NOSIGNAL) : recv(fd, bytes, size, 0);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void BM_BareSocketPingPong(benchmark::State& state) {
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
    state.SkipWithError("socketpair failed");
    return;
  }
  // The echo reads a whole batch and sends it back, and stops once a transfer fails.
  std::thread echo([fd = fds[1]] {
    std::vector<uint8_t> buffer(kBatchBytes);
    while (Transfer(fd, buffer.data(), buffer.size(), false) && Transfer(fd, buffer.data(), buffer.size(), true)) {
    }
  });
  std::vector<uint8_t> request(kBatchBytes, 1), answer(kBatchBytes);
  for (auto _ : state) {
    Transfer(fds[0], request.data(), request.size(), true);
    Transfer(fds[0], answer.data(), answer.size(), false);
    benchmark::DoNotOptimize(answer.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBatchBytes));
  // Shutdown makes the echo's recv fail, so join returns; both ends are closed only after the
  // thread has stopped.
  shutdown(fds[0], SHUT_RDWR);
  echo.join();
  close(fds[0]);
  close(fds[1]);
}
BENCHMARK(BM_BareSocketPingPong)->UseRealTime();

}  // namespace
