// Flies three flights through the flight's end without a simulator, a clean one, one with
// problems and a crash, so that the pilot's log books they leave can be looked at:
//   logbook-sample <scenario file>     (Pilot.htm and Pilot.dat are written beside it)
#include <cstdio>
#include <memory>

#include "core/random.h"
#include "core/sim_clock.h"
#include "evaluation/flight_end.h"
#include "form/main_form.h"
#include "support/poll_parts.h"

namespace vantorra {
namespace {

// Installs a form and flies two completed flights through EndFlight, then a crash through
// GenerateCrashReport, all on one FlightState. It prints the log book text left after the crash.
// The form stays installed until the end, because the flight-end code is given it through
// InstallForm.
int Run(const char* scenario) {
  form::MainForm window;
  form::InstallForm(&window);
  window.lblCurrentPilotFile.SetTag(scenario);
  // The name holds <, > and &, which HTML reserves, so Pilot.htm shows how they are written out.
  window.txtPilotName.SetText("Sam <Ace> & Co");
  auto state = std::make_unique<flight::FlightState>();
  SimSnapshot now, prior;
  now.DayOfYear = 100;
  now.ZuluHour = 10;
  now.AircraftTitle = "Cessna 172 Skyhawk";
  now.HasFlaps = True;
  now.ZeroFuelWeightHigh = Currency::FromDouble(6.5);
  now.Visibility = Currency::FromDouble(10);
  now.WindSpeed = 5;
  auto& touchdown = state->touchdown.TouchdownSnapshots;
  touchdown[0].Visibility = Currency::FromDouble(10);
  touchdown[0].WindSpeed = 5;
  testsupport::PollParts parts;  // the instructor's and the sounds' side recorded, unseen
  parts.options.retractableGear = true;
  parts.figures.IASStallLanding = 50;
  parts.figures.MaxGearExtension = 85;
  SeedRandom(1);
  parts.random = &CurrentRandom();
  state->timers.BlockTimerStart = {100, 9, 40, 0};
  std::unique_ptr<PollContext> poll;
  // Each call replaces poll, which destroys the PollContext an earlier FlightEndContext refers to.
  // The loop's c leaves scope before the crash's call.
  const auto context = [&] {
    poll = std::make_unique<PollContext>(parts.Context(now, prior, *state));
    return FlightEndContext{*poll, {}, "FSX", "", platform::CurrentLocalClock()};
  };

  const char* landings[] = {"[SCORE]Landing Score:92.50[/SCORE]", "[SCORE]Landing Score:71.25[/SCORE]"};
  // Flight 0 is clean and lasts 420; flight 1 lasts 480, with RoughTurns 3 and TooFastToLand 8.
  // The LandingScore set below matches each [SCORE] tag: 92.5 and 71.25.
  for (int flight = 0; flight < 2; ++flight) {
    flight::FlightRecord& r = CurrentRecord(*state);
    r.CompleteFlight = True;
    r.FlightDuration = 420 + 60 * flight;
    if (flight == 1) {
      r.RoughTurns = 3;
      r.TooFastToLand = 8;
    }
    // The tag is refilled and the text emptied before each EndFlight, so both flights start from
    // the same log book template.
    window.txtLogBook.SetTag(std::string("[HEADER]Sam piloting Cessna 172 Skyhawk[/HEADER]\r\n") +
                             "[STATS][VERSION][SIM_VERSION][VISIBILITY][WINDSPEED][/STATS]\r\n" + landings[flight]);
    window.txtLogBook.SetText("");
    state->scores.LandingScore = flight == 0 ? 92.5 : 71.25;
    auto c = context();
    EndFlight(c);
  }
  // The crash marks the current record, which EndFlight left as it was, and gives the prior
  // snapshot a descent of -1800 at 95 indicated with its one engine running.
  CurrentRecord(*state).Crashed = True;
  prior.VerticalSpeed = -1800;
  prior.IndicatedAirspeed = 95;
  prior.EngineCount = 1;
  prior.EngineRunning1 = True;
  now.Transponder = 0x7700;
  state->timers.FlightTimerStart = {100, 9, 58, 0};
  auto c = context();
  GenerateCrashReport(c);
  std::printf("%s\n", window.txtLogBook.Text().c_str());
  form::InstallForm(nullptr);
  return 0;
}

}  // namespace
}  // namespace vantorra

// Any count other than one argument prints the usage and exits with 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: logbook-sample <scenario file>\n");
    return 2;
  }
  return vantorra::Run(argv[1]);
}
