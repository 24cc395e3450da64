// The runway data at the scale of a whole world: the shared file of 28,230 runway ends read,
// parsed and indexed beside a bare split of the same file, the closest-runway search at fixed
// points near real runways, and one airport's runway table.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "approach/closest_runway.h"
#include "approach/runway_index.h"
#include "approach/runway_loader.h"
#include "approach/runway_table.h"
#include "core/files.h"
#include "core/globals.h"

namespace {

using namespace vantorra;

const char* const kSharedFile = VANTORRA_SOURCE_DIR "/../shared/data/AVDR2011.TXT";

bool HaveSharedFile(benchmark::State& state) {
  if (std::ifstream(kSharedFile)) return true;
  state.SkipWithError("the shared runway file is not there");
  return false;
}

void RunwayLoad(benchmark::State& state) {
  if (!HaveSharedFile(state)) return;
  DecimalSeparator = ".";
  for (auto _ : state) {
    const std::string text = ReadFile(kSharedFile);
    approach::RunwayLoad load;
    approach::LoadPosition at;
    approach::BuildRunwayIndex(text, load, nullptr, at);
    benchmark::DoNotOptimize(load.accepted);
  }
}
BENCHMARK(RunwayLoad)->Unit(benchmark::kMillisecond);

void RunwaySplitBaseline(benchmark::State& state) {
  if (!HaveSharedFile(state)) return;
  for (auto _ : state) {
    std::ifstream in(kSharedFile, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string line;
    size_t fields = 0;
    while (std::getline(whole, line)) {
      std::vector<std::string> parts;
      std::stringstream split(line);
      std::string part;
      while (std::getline(split, part, '|')) parts.push_back(part);
      fields += parts.size();
    }
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(RunwaySplitBaseline)->Unit(benchmark::kMillisecond);

// 1,000 fixed points a little off real thresholds, every 28th runway end of the file.
std::vector<std::pair<double, double>> PointsNearRunways() {
  std::vector<std::pair<double, double>> points;
  long long n = 0;
  for (const auto& [lat, row] : approach::Runways().Index->Rows()) {
    for (const auto& [lon, cell] : row) {
      for (const auto& r : cell) {
        if (n++ % 28 == 0 && points.size() < 1000) points.emplace_back(r.latitude + 0.01, r.longitude - 0.01);
      }
    }
  }
  return points;
}

void ClosestRunway(benchmark::State& state) {
  if (!HaveSharedFile(state)) return;
  DecimalSeparator = ".";
  approach::RunwayLoad load;
  approach::LoadPosition at;
  approach::BuildRunwayIndex(ReadFile(kSharedFile), load, nullptr, at);
  approach::Runways().Index = load.index;
  const auto points = PointsNearRunways();
  size_t found = 0;
  for (auto _ : state) {
    for (const auto& [lat, lon] : points) {
      approach::FillCloseRunways(lat, lon);
      found += approach::FindClosestRunway(lat, lon, approach::kNoHeading, 4, false) != nullptr;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * points.size()));
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  approach::CreateRunwayIndex();
}
BENCHMARK(ClosestRunway)->Unit(benchmark::kMillisecond);

void AirportSearch(benchmark::State& state) {
  if (!HaveSharedFile(state)) return;
  DecimalSeparator = ".";
  for (auto _ : state) {
    approach::AirportTable().RunwayCount = approach::SetupNonILSData();
    benchmark::DoNotOptimize(approach::LoadAirportRunways("KSEA", kSharedFile));
  }
  state.counters["runways"] = approach::AirportTable().RunwayCount;
}
BENCHMARK(AirportSearch)->Unit(benchmark::kMillisecond);

}  // namespace
