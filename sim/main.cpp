// vantorra-sim: the simulator stand-in. Serves the link on the simulator's socket until it is
// told to stop (SIGINT or SIGTERM; stop_signals.h).
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft_figures.h"
#include "options.h"
#include "platform/file_size_limit.h"
#include "pilot_habits.h"
#include "scenery.h"
#include "server.h"
#include "sim_folder.h"
#include "standin_aircraft.h"
#include "standin_pilot.h"
#include "stop_signals.h"
#include "web_service.h"
#include "world_standin.h"

int main(int argc, char** argv) {
  using namespace vantorra::sim;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is checked before parsing, so it is shown even alongside options the parser would reject.
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    }
  }
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "vantorra-sim: %s\n%s", error.c_str(), UsageText().c_str());
    // Exit 2 marks bad options or a script that cannot be loaded; exit 1 marks a failure to set up
    // the folder, the scenery or the sockets.
    return 2;
  }
  // From here a stop waits for EndOnStopSignal: the simulator folder is filled to the end first.
  const sigset_t stopSignals = BlockStopSignals();
  // This is set before the simulator folder is filled, so it covers those writes too.
  vantorra::platform::FailWritesPastTheFileSizeLimit();
  if (!options->simFolder.empty()) {
    // The path is made absolute and normalised once, so the folder fill, aircraft, scenery, script
    // files and map service all use the same path.
    options->simFolder = std::filesystem::absolute(options->simFolder).lexically_normal().string();
    if (!FillSimFolder(options->simFolder, options->simulatorCode, StandInFilesFolder(), error)) {
      std::fprintf(stderr, "vantorra-sim: %s\n", error.c_str());
      return 1;
    }
  }

  SimServer server(*options);
  WorldClock clock = SteadyWorldClock();
  // In lockstep the world clock is tied to the link: each batch the server handles advances it
  // half a second, so the time stands still between batches.
  if (options->lockstep) clock = [&server] { return 0.5 * static_cast<double>(server.BatchesHandled()); };
  AircraftState initial = DefaultAircraft();
  // An aircraft name that is not found leaves the default aircraft unchanged.
  if (const StandInAircraft* aircraft = FindStandInAircraft(options->aircraft))
    ApplyAircraft(initial, *aircraft, options->simulatorCode, options->simFolder);
  if (options->magneticVariation) initial.magneticVariationDeg = *options->magneticVariation;
  initial.flightPlanPath = options->flightPlan;
  StandInWorld world(initial, clock);
  world.SetResumeAfterPause(options->resumeAfterPause);
  // Figures are looked up only for a named aircraft; otherwise default-constructed figures are
  // used.
  const AircraftFigures figures =
      options->aircraft.empty() ? AircraftFigures{} : FiguresOfStandInAircraft(StandInFilesFolder(), options->aircraft);
  world.SetPilot(StandInPilot(figures, options->autolandSeed ? PilotHabits::FromSeed(*options->autolandSeed) : PilotHabits{}));
  // Each notice is flushed at once, so a reader of stdout through a pipe sees it when it happens.
  world.SetNotices([](const std::string& notice) {
    std::printf("vantorra-sim: %s\n", notice.c_str());
    std::fflush(stdout);
  });
  if (!options->simFolder.empty()) {
    auto scenery = Scenery::LoadFromSimFolder(options->simFolder, error);
    if (!scenery) {
      std::fprintf(stderr, "vantorra-sim: %s\n", error.c_str());
      return 1;
    }
    // The second argument is true only when no magnetic variation was given as an option.
    world.SetScenery(std::move(*scenery), !options->magneticVariation);
  }
  if (!options->scriptFile.empty()) {
    auto script = LoadFlightScript(options->scriptFile, error);
    if (!script) {
      std::fprintf(stderr, "vantorra-sim: %s\n", error.c_str());
      return 2;
    }
    // This runs before PlayScript, which takes the script by move.
    PlaceScriptFilesIn(*script, options->simFolder);
    world.PlayScript(std::move(*script));
  }
  // The world is attached only after it is fully configured, and before the server starts.
  server.SetWorld(&world);

  if (!server.Start(error)) {
    std::fprintf(stderr, "vantorra-sim: %s\n", error.c_str());
    return 1;
  }
  std::printf("vantorra-sim: listening at %s\n", server.SocketPath().c_str());
  WebService web;
  if (options->webPort) {
    // The maps folder lies in the simulator folder, or beside the socket when there is no
    // simulator folder.
    const std::string folder = options->simFolder.empty()
                                   ? std::filesystem::path(server.SocketPath()).parent_path().string()
                                   : options->simFolder;
    if (!web.Start(*options->webPort, (std::filesystem::path(folder) / "maps").string(), error)) {
      std::fprintf(stderr, "vantorra-sim: %s\n", error.c_str());
      // The server is already running at this point, so it is stopped before the early return.
      server.Stop();
      return 1;
    }
    std::printf("vantorra-sim: map service at http://127.0.0.1:%u/\n", static_cast<unsigned>(web.Port()));
  }
  std::fflush(stdout);
  // The stop signals have been blocked since start-up, so they are taken only here; if this
  // returns, main ends with 0.
  EndOnStopSignal(stopSignals, server);
}
