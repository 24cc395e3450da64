#pragma once
// vantorra-harness --window main: the program's real wiring and main window under a window
// system, driven as a user would from the first start on, each page and dialog photographed as
// the screen shows it.
//
//   --program-folder DIR --png-dir OUT [--scenario FILE] [--approach ICAO] [--fsx-folder DIR]
//   [--session SECONDS [--upload-map]]
//
// Message boxes are answered with their most cautious button and their texts written to
// OUT/messages.txt; the pages and documents the program opens are written to OUT/opened.txt
// instead of being opened. The pictures, each of the whole screen:
//   tip.png          the first start's tip of the day (then OK)
//   load-dialog-open.png, load-dialog.png, save-dialog.png   with --scenario: the scenario
//                    frame's Load button as the dialog opens, then the entry FILE selected and
//                    loaded; then its Save button, cancelled
//   info.png, preflight.png, livestats.png, credits.png   each page after a press on its tab
//   tab-tooltip.png  the pointer resting on the pre-flight tab: the tabs' own tooltip
//   livestats-blink-1.png, livestats-blink-2.png   without a simulator: the live statistics page
//                    at two ticks of the sound timer in a row, the help button in each colour
//   tooltip.png      the pointer resting on the scenario frame's Startup box
//   scenario-tooltip.png   the pointer resting on the current scenario's file name
//   preflight-airport.png   --approach's code typed into the airport box (else the loaded
//                    scenario's), then "Approach Airport" pressed
//   runway-list.png, wind-list.png   that page with the runway list, then the wind-direction
//                    list, open at its first entries
//   diagrams.png     "Show Approach Types Available"
//   pilotlog.png, analyzer.png, analyzer-zero.png, briefing.png, briefing-flights.png   the
//                    four log-book viewer buttons pressed in turn: the analyzer on the landing
//                    scores, then on ground strikes (none); the briefing loads the first log
//                    book and shows its landings, then its flights; "View Log Book" opens
//                    through the shell
//   simhelp.png, folder-dialog.png   the live statistics page's help and FSX-folder buttons
//   session.png, aircraft.txt   with --session: Connect, SECONDS of polling, the aircraft as
//                    decoded last; then Disconnect (runway-loader.png too when the runway data
//                    load lasts long enough for the watcher to see its window)
//   map-buttons.png, map-sent.png   with --upload-map as well: after the Disconnect the
//                    pre-flight page, then "Save & View Map of Flight" and its answer
// The simulator folder comes from --fsx-folder.
#include <string>
#include <vector>

namespace vantorra::harness {

// arguments: all of the program's arguments. Returns the process's exit code.
int RunMainWindow(const std::vector<std::string>& arguments);

}  // namespace vantorra::harness
