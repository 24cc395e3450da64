// Storing a flight's entries at its end: both log books read, extended and replaced atomically,
// beside the bare rewrite of the same bytes (read and written back) as the baseline. It runs
// inside a poll, so the extension should cost little beyond the file work itself.
#include <benchmark/benchmark.h>

#include <string>

#include "core/files.h"
#include "evaluation/flight_log_line.h"
#include "evaluation/log_book_store.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

const std::string kEntry =
    "<font size='5'><b>Joe piloting Cessna 172 ended 12 December 2026 at 09:05</b></font><br>\r\n"
    "<b>Landing Score:87,45</b><br>\r\nLanding commended in the following areas:<ul><li> Wings were level.<br>\r\n"
    "</ul><br>\r\n<b>Flight Score:100,00</b><br>\r\n";

std::string LogLine() { return "1212260905\t" + std::string(600, '1'); }

// Log books of `entries` flights, as the program writes them.
struct Books {
  testsupport::TempFolder folder{"vantorra-bench"};
  LogBookFiles files{folder.Path("Pilot.htm"), folder.Path("Pilot.dat")};
  explicit Books(int entries) {
    std::string html, log;
    for (int i = 0; i < entries; ++i) {
      html = ExtendHtmlLogBook(html, kEntry);
      log = ExtendFlightLog(log, FlightLogHeader(), LogLine());
    }
    folder.Write("Pilot.htm", html);
    folder.Write("Pilot.dat", log);
  }
};

void BM_LogBookStore(benchmark::State& state) {
  Books books(static_cast<int>(state.range(0)));
  const std::string html = books.folder.Read("Pilot.htm"), log = books.folder.Read("Pilot.dat");
  for (auto _ : state) {
    StoreLogBooks(books.files, kEntry, LogLine(), FlightLogHeader());
    state.PauseTiming();  // back to the same size for the next round
    books.folder.Write("Pilot.htm", html);
    books.folder.Write("Pilot.dat", log);
    state.ResumeTiming();
  }
}

void BM_BareFileRewrite(benchmark::State& state) {
  Books books(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WriteFile(books.files.html, ReadFile(books.files.html));
    WriteFile(books.files.log, ReadFile(books.files.log));
  }
}

BENCHMARK(BM_LogBookStore)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFileRewrite)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorra
