/*
 * Holds the program's one flight state, a function-local static made at its first call, and puts
 * it back: wholly at start, and in part at each Connect.
 */
#include "flight/flight_state.h"

namespace vantorra::flight {

FlightState& Flight() {
  static FlightState state;
  return state;
}

void ResetAtStart(FlightState& state) { state = FlightState{}; }

void ResetAtConnect(FlightState& state) {
  // Both flags are read before the session flags are reset and written back after, so they outlive
  // the Connect.
  const Boolean monitoringStarted = state.session.MonitoringStarted;
  const Boolean weatherApplied = state.session.WeatherApplied;
  state.scores = Scores{};
  state.records.Clear();
  state.sampling.ILS = DeviationSampler{};
  state.sampling.Visual = DeviationSampler{};
  state.throttle.LastPlayed.fill(0);
  state.tuning = RadioTuning{};
  state.recent = RecentPositions{};
  state.session = SessionFlags{};
  state.session.MonitoringStarted = monitoringStarted;
  state.session.WeatherApplied = weatherApplied;
  state.monitor.HavePrevious = False;
  state.monitor.RestartPending = False;
}

}  // namespace vantorra::flight
