// The first ready poll of a monitoring run.
#include "approach/flight_plan.h"
#include "core/sim_clock.h"
#include "core/display_messages.h"
#include "core/text.h"
#include "form/main_form.h"
#include "monitor/flight_modes.h"
#include "monitor/poll_run.h"
#include "monitor/steps.h"
#include "simlink/snapshot_clock.h"

namespace vantorra {
namespace {

// The NAV1 station, when it was already tuned in the poll before.
void AnnounceNav1AtStart(PollContext& p) {
  // Nothing is announced if the ident differs from the previous snapshot's, or trims to one
  // character or none.
  if (p.now.Vor1Ident != p.prev.Vor1Ident || Trim(p.now.Vor1Ident).size() <= 1) return;
  // A caption of "Connect" means no session is monitored.
  if (form::frmMain().cmdConnect.Caption() == "Connect") return;
  p.sound.DisplayFSMessage("VOR1:" + p.now.Vor1Ident + "   " + p.now.Vor1Name, 7);
  p.sound.PlayAlways("Nav1IsTunedTo.wav");
  p.sound.PlayStringPhoneticallyAlways(Trim(p.now.Vor1Ident));
}

}  // namespace

// Records the start poll, rereads the options, clears the crash flag, reports and fuel-leak
// failure, and starts the flight and block timers from the current snapshot's clock; the NAV1
// announcement and the initial flight mode come last.
void StartMonitoring(PollContext& p) {
  p.flight.session.MonitoringStarted = True;
  p.flight.monitor.MonitoringStartPoll = CCur(p.pollCount);
  form::frmMain().AircraftChanged();
  p.options = ReadPollOptions();
  p.flight.session.CrashDetected = False;
  p.instructor.SetCrashGraph();
  StartFlightTimer(p.flight.timers.FlightTimerStart, ClockStamp(p.now));
  StartBlockTimer(p.flight.timers.BlockTimerStart, ClockStamp(p.now));
  p.instructor.AnnounceProcessFlightPlan(p);
  p.flight.reports = flight::Reports{};
  const std::string& next = p.flightPlan.NextWayPoint;
  // An empty next waypoint and the kNoNextWayPoint marker are both forgotten.
  if (next.empty() || next == approach::kNoNextWayPoint) approach::ForgetNextWayPoint(p.flightPlan);
  p.flight.failures.FuelLeak = False;
  AnnounceNav1AtStart(p);
  InitialFlightMode(p);
}

}  // namespace vantorra
