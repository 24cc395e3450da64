// The window's costs beside their baselines, in one run:
//  - BM_ShadedButtonProgress: the runway loader's progress bar, a 200 x 25 px shaded button
//    whose width and "NN%" caption change at each of 1,000 steps, each step redrawn at once;
//    BM_BarePainterProgress draws the same rows, frame and text with a bare QPainter into a
//    QImage.
//  - BM_PollLabels/attached: the poll's three status label writes with the main window
//    attached (and its repaints run); BM_PollLabels/headless: the same writes on the model alone.
// The Qt application is main's (bench/main.cpp).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/view/main_window.h"
#include "controls/face.h"
#include "controls/twips.h"
#include "controls/view/shaded_button.h"
#include "form/main_form.h"
#include "simlink/snapshot_state.h"
#include "simlink/status_labels.h"

namespace vantorra {
namespace {

constexpr int kSteps = 1000;
constexpr int kFullWidth = 200;
constexpr int kHeight = 25;

int StepWidth(int step) { return 1 + step * (kFullWidth - 1) / (kSteps - 1); }
QString StepCaption(int step) { return QString("%1%").arg(step * 100 / kSteps); }

void BM_ShadedButtonProgress(benchmark::State& state) {
  QWidget host;
  host.resize(kFullWidth + 20, kHeight + 20);
  controls::ShadedButton button(&host);
  button.setGeometry(10, 10, 1, kHeight);
  host.show();
  for (auto _ : state) {
    for (int step = 0; step < kSteps; ++step) {
      button.resize(StepWidth(step), kHeight);
      button.SetCaption(StepCaption(step));
      button.repaint();  // synchronous, as the loader's window shows each step
    }
  }
  state.counters["redraws_per_step"] = static_cast<double>(button.RedrawCount()) / (kSteps * state.iterations());
}

void BM_BarePainterProgress(benchmark::State& state) {
  QImage image(kFullWidth, kHeight, QImage::Format_RGB32);
  const QFont font = QApplication::font();
  const QColor border(0, 60, 116);
  for (auto _ : state) {
    for (int step = 0; step < kSteps; ++step) {
      const int width = StepWidth(step);
      QPainter painter(&image);
      const auto rows = controls::ShadeRows(controls::Scheme::Grey, controls::BaseLevel(true), kHeight);
      for (int y = 0; y < kHeight; ++y)
        painter.fillRect(0, y, width, 1, QColor(rows[y].red, rows[y].green, rows[y].blue));
      for (const auto& line : controls::BorderLines(controls::ToTwips(width), controls::ToTwips(kHeight))) {
        const auto run = controls::ToPixelRun(line);
        painter.fillRect(run.x, run.y, run.width, run.height, border);
      }
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QRect(0, 0, width, kHeight), Qt::AlignCenter, StepCaption(step));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_PollLabels(benchmark::State& state, bool attached) {
  form::MainForm form;
  form::InstallForm(&form);
  std::unique_ptr<view::MainWindow> window;
  if (attached) {
    window = std::make_unique<view::MainWindow>(form);
    form.FrameInfo.SetVisible(false);  // the livestats page, where the clock and status labels stand
    form.FrameStats.SetVisible(true);
    window->show();
    QApplication::processEvents();
  }
  SimSnapshot& now = CurrentSnapshot();
  now.AircraftTitle = "Stand-in Cessna 172";
  Long poll = 0;
  for (auto _ : state) {
    now.ClockSecond = static_cast<Integer>(poll % 60);
    now.ZuluMinute = static_cast<Integer>(poll / 60 % 60);
    ++poll;
    UpdateStats(now);
    if (attached) QApplication::processEvents();  // the repaints the writes asked for
  }
  window.reset();
  form::InstallForm(nullptr);
}

BENCHMARK(BM_ShadedButtonProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePainterProgress)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PollLabels, attached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PollLabels, headless, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorra
