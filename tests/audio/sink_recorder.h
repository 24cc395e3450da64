#pragma once
// Records the null sink's monitor as unsigned 8-bit mono at 11,025 Hz: one byte a sample, so the
// bytes recorded count the sink's own time, however late a busy machine lets the test read them.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vantorra::testsupport {

class SinkRecorder {
 public:
  static constexpr int kSamplesPerSecond = 11025;

  // Returns once the first samples have come: the recording runs.
  SinkRecorder() {
    recorder_.start("parec", {"-d", "vantorra.monitor", "--raw", "--format=u8", "--channels=1", "--rate=11025",
                              "--latency-msec=20"});
    recorder_.waitForStarted(kLimitMs);
    AwaitSamples(1);
  }
  // Records `ms` more of the sink's time, then stops; everything recorded.
  QByteArray StopAfter(int ms) {
    AwaitSamples(recorder_.bytesAvailable() + static_cast<qint64>(ms) * kSamplesPerSecond / 1000);
    recorder_.terminate();
    recorder_.waitForFinished(kLimitMs);
    return recorder_.readAllStandardOutput();
  }
  // Samples further than `tolerance` from the middle.
  static long Loud(const QByteArray& samples, int tolerance) {
    return std::count_if(samples.begin(), samples.end(),
                         [&](char c) { return std::abs(static_cast<uint8_t>(c) - 128) > tolerance; });
  }

 private:
  // Only keeps a recorder that stopped delivering from hanging the run.
  static constexpr int kLimitMs = 60000;

  void AwaitSamples(qint64 count) {
    const QDeadlineTimer deadline(kLimitMs);
    while (recorder_.bytesAvailable() < count && recorder_.state() == QProcess::Running && !deadline.hasExpired())
      recorder_.waitForReadyRead(100);
  }

  QProcess recorder_;
};

}  // namespace vantorra::testsupport
