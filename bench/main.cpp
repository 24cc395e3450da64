// The benchmarks' own main. The Qt application that the window benchmarks draw with lives on
// this stack for exactly the run: one kept in a static object would be torn down after Qt's own
// globals at exit and crash after the results are written. The run ends with 1 when any
// benchmark stopped with an error, so that a script or test running them sees it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <vector>

namespace {

// The display the command line chooses, noting whether any run reported an error.
class ErrorNotingDisplay final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
    display_->ReportRuns(runs);
  }
  void Finalize() override { display_->Finalize(); }
  bool Failed() const { return failed_; }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_{benchmark::CreateDefaultDisplayReporter()};
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ErrorNotingDisplay display;
  benchmark::RunSpecifiedBenchmarks(&display);
  benchmark::Shutdown();
  return display.Failed() ? 1 : 0;
}
