// AircraftChanged on a 10,000-line Aircraft.dat with all fifteen per-aircraft options changing
// (each change rewrites the file), beside one bare read and atomic replace of the same file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "aircraft/aircraft_options.h"
#include "form/main_form.h"
#include "core/files.h"
#include "core/globals.h"
#include "support/temp_folder.h"

namespace {

using namespace vantorra;

// Filler lines that come before the two aircraft blocks; each filler key names an "Other aircraft"
// title, so none of them match A or B.
constexpr int kOtherLines = 10000 - 30;

// Two aircraft whose options differ in every one of the fifteen, among many other lines.
std::string AircraftDat() {
  std::string text;
  // i % 5 cycles through the MonitorLights0 to 4 prefixes, so the filler shares key prefixes with
  // the real options; for example, i = 7 gives "MonitorLights2-Other aircraft 7=1".
  for (int i = 0; i < kOtherLines; ++i) text += "MonitorLights" + std::to_string(i % 5) + "-Other aircraft " + std::to_string(i) + "=1\r\n";
  // A has every option on (1, volume 4) and B has every option off (0, volume 0), so switching
  // between them changes every value.
  for (const auto& [title, on] : {std::pair{"A", 1}, std::pair{"B", 0}}) {
    text += std::string("InstructorVolume-") + title + "=" + (on ? "4" : "0") + "\r\n";
    text += std::string("InstructorGPWS-") + title + "=" + std::to_string(on) + "\r\n";
    text += std::string("MonitorEngines-") + title + "=" + std::to_string(on) + "\r\n";
    for (int n = 0; n <= 4; ++n) text += "MonitorLights" + std::to_string(n) + "-" + title + "=" + std::to_string(on) + "\r\n";
    for (int n : {0, 1, 2, 3, 4, 5, 6, 11}) text += "chkOption" + std::to_string(n) + "-" + title + "=" + std::to_string(on) + "\r\n";
  }
  return text;
}

// The temp folder is declared before the window, so it is built first and destroyed last; the
// constructor points ProgramFolder at it before writing Aircraft.dat and installing the form.
struct Setup {
  testsupport::TempFolder folder{"vbench-aircraft"};
  std::unique_ptr<form::MainForm> window = std::make_unique<form::MainForm>();
  Setup() {
    ProgramFolder = folder.Folder();
    DecimalSeparator = ".";
    folder.Write("Aircraft.dat", AircraftDat());
    form::InstallForm(window.get());
    aircraft::ConnectAircraftHandlers();
    // The volume click stores the list's current index under the volume key prefix for the title
    // that is shown.
    window->InstructorVolume.OnClick.Connect([this] {
      aircraft::StoreForShownTitle(aircraft::kVolumeKeyPrefix, static_cast<Integer>(window->InstructorVolume.ListIndex()));
    });
  }
  // The body runs before the members are destroyed, so the form is uninstalled while the window
  // still exists and before the folder is removed.
  ~Setup() {
    form::InstallForm(nullptr);
    ProgramFolder.clear();
  }
};

void BM_AircraftChangedAllOptionsChange(benchmark::State& state) {
  Setup setup;
  // The title alternates A, B, A, ... so each AircraftChanged call sees a different aircraft from
  // the call before.
  bool a = true;
  for (auto _ : state) {
    setup.window->lblCurrentAircraft.SetCaption(a ? "A" : "B");
    setup.window->AircraftChanged();
    a = !a;
  }
}
BENCHMARK(BM_AircraftChangedAllOptionsChange)->Unit(benchmark::kMillisecond);

// The baseline writes back the text it read, so the file keeps its size across iterations.
void BM_BaselineReadAndReplaceAircraftDat(benchmark::State& state) {
  Setup setup;
  const std::string path = ProgramFolder + "Aircraft.dat";
  for (auto _ : state) {
    std::string text = ReadFile(path);
    benchmark::DoNotOptimize(text);
    WriteFile(path, text);
  }
}
BENCHMARK(BM_BaselineReadAndReplaceAircraftDat)->Unit(benchmark::kMillisecond);

}  // namespace
