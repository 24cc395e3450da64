// vantorra-harness: runs the program's real wiring and its windows under a window system and
// takes pictures of what a user sees.
//
//   vantorra-harness --window main --program-folder DIR --png-dir OUT [--scenario FILE]
//                    [--approach ICAO] [--fsx-folder DIR] [--session SECONDS [--upload-map]]
//                                                                  (tests/harness/main_window_run.h)
//   vantorra-harness --window pilotlog --dat FILE --pilot NAME [--aircraft TITLE] [--page N]
//                    [--print-pdf OUT] [--png OUT] [--dump]        (tests/harness/pilot_log_window.h)
//   vantorra-harness --window graph --dat FILE [--aircraft T] [--parameter NAME] [--scroll V]
//                    [--png OUT] [--dump]                          (tests/harness/graph_window.h)
//   vantorra-harness --window briefing --program-folder DIR [--load N] [--category 1|2|3]
//                    [--png OUT] [--dump]                          (tests/harness/briefing_window.h)
//   vantorra-harness --window updater --download-file URL --location PATH ... (tests/harness/updater_window.h)
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "../harness/briefing_window.h"
#include "../harness/graph_window.h"
#include "../harness/main_window_run.h"
#include "../harness/pilot_log_window.h"
#include "../harness/updater_window.h"
#include "app/view/program_font.h"

int main(int argc, char* argv[]) {
  // Read before Qt takes the switches it knows (-session among them) out of argv.
  const std::vector<std::string> args(argv, argv + argc);
  QApplication application(argc, argv);
  vantorra::view::UseProgramFont();  // as the program does
  std::string windowName = "main";
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--window") windowName = args[i + 1];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (windowName == "main") return vantorra::harness::RunMainWindow(args);
  if (windowName == "pilotlog") return vantorra::harness::RunPilotLogWindow(rest);
  if (windowName == "graph") return vantorra::harness::RunGraphWindow(rest);
  if (windowName == "briefing") return vantorra::harness::RunBriefingWindow(rest);
  if (windowName == "updater") return vantorra::harness::RunUpdaterWindow(rest);
  std::fprintf(stderr, "vantorra-harness: --window main, pilotlog, graph, briefing or updater\n");
  return 2;
}
