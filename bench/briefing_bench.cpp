// Parsing an HTML log book of 5,000 flights for the briefing, beside reading the same file and
// splitting it into lines as the baseline.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "logbook/briefing_catalogue.h"
#include "logbook/briefing_parser.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

// 5,000 entries of about 70 lines each, a few of them complaints of the catalogue.
class GeneratedBook {
 public:
  // Each flight adds a header, a landing score, 60 figure lines, 6 catalogue complaints, a flight
  // score and a rule.
  GeneratedBook() {
    const auto& problems = logbook::BriefingProblems();
    std::string book = "<html><head><title>Log book</title></head><body>\r\n";
    for (int flight = 0; flight < 5000; ++flight) {
      book += "<p><b>12/03/2014 14:03 Joe Bloggs piloting Cessna Skyhawk 172SP</b></p>\r\n";
      // Landing scores cycle from 50.25 to 99.25 as flight % 50 runs from 0 to 49.
      book += "<p>Landing Score:" + std::to_string(50 + flight % 50) + ".25</p>\r\n";
      for (int line = 0; line < 60; ++line) book += "<p>Approach figure " + std::to_string(line) + ": well flown</p>\r\n";
      for (int k = 0; k < 6; ++k)
        book += std::string("<li>* ") + problems[static_cast<size_t>((flight * 7 + k * 13) % 76)].text + ".</li>\r\n";
      book += "<p>Flight Score:" + std::to_string(flight % 90) + ".00</p>\r\n<hr>\r\n";
    }
    book += "</body></html>\r\n";
    path_ = folder_.Write("Bench.htm", book);
  }
  const std::string& Path() const { return path_; }

 private:
  testsupport::TempFolder folder_{"vantorra-bench-briefing"};
  std::string path_;
};

// The function-local static builds the book on the first call only, and both benchmarks share it
// for the whole process.
const GeneratedBook& Book() {
  static const GeneratedBook book;
  return book;
}

void BM_ParseBriefing(benchmark::State& state) {
  // Called before the loop so that generating the book falls outside the timed region.
  Book();
  // One log object is reused across iterations, and each parse writes into it.
  logbook::BriefingLog log;
  for (auto _ : state) {
    benchmark::DoNotOptimize(logbook::ParseFile(log, Book().Path()));
    benchmark::DoNotOptimize(log.BriefingEntries.data());
  }
}
BENCHMARK(BM_ParseBriefing)->Unit(benchmark::kMillisecond);

void BM_BareSplitLogBook(benchmark::State& state) {
  Book();
  for (auto _ : state) {
    std::ifstream in(Book().Path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto lines = logbook::SplitLines(text);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_BareSplitLogBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorra
