// Loading a pilot's flight log of 32,767 flights for the log book, beside a bare split of the
// same file into 109 texts per line as the baseline.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "form/control.h"
#include "logbook/flight_log.h"
#include "support/flight_log_lines.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// A log of flights with varied numbers in the columns the reader converts.
class GeneratedLog {
 public:
  // Seed 11 makes the random columns identical on every run, so timings compare across runs.
  GeneratedLog() {
    std::mt19937 random(11);
    std::vector<testsupport::FlightLogLine> lines;
    // Reserves for kMostKeptFlights lines, the count the loop below writes.
    lines.reserve(logbook::kMostKeptFlights);
    for (int i = 1; i <= logbook::kMostKeptFlights; ++i) {
      // Every third flight (i % 3 == 0) is a Beech Baron and the others are Cessnas, so the
      // aircraft list gets two titles.
      auto line = testsupport::LoggedFlight(i, i % 3 ? "Cessna 172 Skyhawk" : "Beech Baron 58");
      // Each listed column gets a random integer from 0 to 19999.
      for (int c : {4, 8, 12, 16, 14, 23, 44, 60, 81, 90}) line.Set(c, std::to_string(static_cast<int>(random() % 20000)));
      // Column 43 gets a decimal value such as "1234567.5".
      line.Set(43, std::to_string(random() % 2000000) + ".5");
      lines.push_back(std::move(line));
    }
    path_ = folder_.Write("Bench.dat", testsupport::FlightLogFile(lines));
  }
  const std::string& Path() const { return path_; }

 private:
  testsupport::TempFolder folder_{"vantorra-bench-log"};
  std::string path_;
};

// Built once on first use and shared by both benchmarks.
const GeneratedLog& Log() {
  static const GeneratedLog log;
  return log;
}

void BM_LoadFlightLog(benchmark::State& state) {
  logbook::FlightLog log;
  form::ListControl aircraft("cmdAC");
  aircraft.SetSorted(true);
  Log();  // written before the clock runs
  for (auto _ : state) {
    // Each iteration starts with the flag cleared, an empty list and an empty filter, so no round
    // reuses the previous round's list.
    log.AircraftListFilled = false;
    aircraft.Clear();
    std::string filter;
    logbook::LoadFlightLog(log, Log().Path(), aircraft, filter, "");
    benchmark::DoNotOptimize(log.FlightLogRecords.data());
  }
  // Reports the count from the last load only.
  state.counters["flights"] = log.FlightCount();
}
BENCHMARK(BM_LoadFlightLog)->Unit(benchmark::kMillisecond);

void BM_BareSplitFlightLog(benchmark::State& state) {
  size_t kept = 0;
  Log();
  for (auto _ : state) {
    std::ifstream in(Log().Path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<std::string>> table;
    // If the file has no newline, npos + 1 wraps to 0 and the split starts at the first byte.
    size_t begin = text.find('\n') + 1;  // after the header
    while (begin < text.size()) {
      size_t end = text.find('\n', begin);
      if (end == std::string::npos) end = text.size();
      // Drops a trailing '\r' so CRLF lines give the same last field as LF lines.
      const size_t lineEnd = end > begin && text[end - 1] == '\r' ? end - 1 : end;
      std::vector<std::string> fields;
      fields.reserve(109);
      size_t field = begin;
      for (;;) {
        const size_t tab = text.find('\t', field);
        // A tab past lineEnd belongs to a later line, so the last field ends at lineEnd; for
        // example, "a\tb\r\n" gives "a" and "b".
        if (tab == std::string::npos || tab > lineEnd) {
          fields.emplace_back(text, field, lineEnd - field);
          break;
        }
        fields.emplace_back(text, field, tab - field);
        field = tab + 1;
      }
      table.push_back(std::move(fields));
      // On a last line without a newline, end is text.size(), so begin passes the size and the
      // loop ends.
      begin = end + 1;
    }
    kept = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  state.counters["flights"] = static_cast<double>(kept);
}
BENCHMARK(BM_BareSplitFlightLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra
