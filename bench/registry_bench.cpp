// The registry file of 160,000 keys: loading it and opening 1,000 keys through the file
// registry, beside reading the same file line by line (the floor any reader pays).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/registry.h"
#include "support/temp_folder.h"

namespace {

using namespace vantorra;

constexpr int kKeys = 160'000;
constexpr int kLookups = 1'000;

// One file for every run, written long before it is read, as a registry file is.
const std::string& RegistryFile() {
  static const testsupport::TempFolder folder("vbench-registry");
  static const std::string file = [] {
    std::string text;
    for (int k = 0; k < kKeys; ++k) {
      text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Product" + std::to_string(k / 100) + "\\Key" + std::to_string(k) +
              "]\nPath=/games/sim/" + std::to_string(k) + "\nCode=dword:" + std::to_string(k) + "\n";
    }
    const std::string path = folder.Write("registry.ini", text);
    const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    utimensat(AT_FDCWD, path.c_str(), old, 0);
    return path;
  }();
  return file;
}

void BM_ReadRegistryFileLines(benchmark::State& state) {
  const std::string& file = RegistryFile();
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ReadRegistryFileLines)->Unit(benchmark::kMillisecond);

void BM_RegistryLoadAnd1000Lookups(benchmark::State& state) {
  const std::string& file = RegistryFile();
  for (auto _ : state) {
    platform::IniFileRegistry registry(file);
    size_t found = 0;
    for (int i = 0; i < kLookups; ++i) {
      const int k = (i * 7919) % kKeys;
      const auto key = registry.OpenKey(platform::Hive::LocalMachine,
                                        "SOFTWARE\\Maker\\Product" + std::to_string(k / 100) + "\\Key" + std::to_string(k));
      if (key && key->Find("Path")) ++found;
    }
    if (found != kLookups || registry.loads() != 1) state.SkipWithError("keys not found, or the file parsed again");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RegistryLoadAnd1000Lookups)->Unit(benchmark::kMillisecond);

}  // namespace
