// The runway data at the scale of a whole world (world_runway_data.h: the shared file of 28,230
// runway ends, or one made about as large where it is not there) read, parsed and indexed beside a
// bare split of the same file, the closest-runway search at fixed points near its runways, and one
// airport's runway table. Each result's label says which data it ran on.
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
#include "world_runway_data.h"

namespace {

using namespace vantorra;

// The world-scale runway file, with the run labelled by it; nothing (the run stopped with the
// reason) when there is none.
const std::string* RunwayFile(benchmark::State& state) {
  const bench::WorldRunwayData& data = bench::WorldRunways();
  if (data.path.empty()) {
    state.SkipWithError(data.label.c_str());
    return nullptr;
  }
  state.SetLabel(data.label);
  return &data.path;
}

void RunwayLoad(benchmark::State& state) {
  const std::string* file = RunwayFile(state);
  if (!file) return;
  DecimalSeparator = ".";
  Long indexed = 0;
  for (auto _ : state) {
    const std::string text = ReadFile(*file);
    approach::RunwayLoad load;
    approach::LoadPosition at;
    approach::BuildRunwayIndex(text, load, nullptr, at);
    benchmark::DoNotOptimize(load.accepted);
    indexed = load.index->RunwayTotal();
  }
  state.counters["indexed"] = static_cast<double>(indexed);
}
BENCHMARK(RunwayLoad)->Unit(benchmark::kMillisecond);

void RunwaySplitBaseline(benchmark::State& state) {
  const std::string* file = RunwayFile(state);
  if (!file) return;
  for (auto _ : state) {
    std::ifstream in(*file, std::ios::binary);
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

// 1,000 fixed points a little off the file's thresholds, every 28th runway end of it.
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
  const std::string* file = RunwayFile(state);
  if (!file) return;
  DecimalSeparator = ".";
  approach::RunwayLoad load;
  approach::LoadPosition at;
  approach::BuildRunwayIndex(ReadFile(*file), load, nullptr, at);
  approach::Runways().Index = load.index;
  const auto points = PointsNearRunways();
  size_t found = 0;
  for (auto _ : state) {
    for (const auto& [lat, lon] : points) {
      approach::FillCloseRunways(lat, lon);
      found += approach::FindClosestRunway(lat, lon, approach::kNoDirection, 4, false) != nullptr;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * points.size()));
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  approach::CreateRunwayIndex();
}
BENCHMARK(ClosestRunway)->Unit(benchmark::kMillisecond);

void AirportSearch(benchmark::State& state) {
  const std::string* file = RunwayFile(state);
  if (!file) return;
  DecimalSeparator = ".";
  for (auto _ : state) {
    approach::AirportTable().RunwayCount = approach::SetupNonILSData();
    benchmark::DoNotOptimize(approach::LoadAirportRunways("KSEA", *file));
  }
  state.counters["runways"] = approach::AirportTable().RunwayCount;
}
BENCHMARK(AirportSearch)->Unit(benchmark::kMillisecond);

}  // namespace
