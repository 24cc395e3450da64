#include "monitor/poll_context.h"

#include "core/frequency_bcd.h"
#include "core/sim_clock.h"
#include "simlink/snapshot_clock.h"
#include "simlink/snapshot_decode.h"

namespace vantorra {

FlightRecord& PollContext::Record() const { return flight::CurrentRecord(flight); }

Long PollContext::FlightTime() const { return GetFlightTime(flight.timers.FlightTimerStart, ClockStamp(now)); }

bool PollContext::Heavy() const { return IsTrue(HeavyAircraftFor(now.ZeroFuelWeightHigh)); }

Currency PollContext::GroundSpacing() const { return GroundSpacingFor(now.ZeroFuelWeightHigh); }

bool PollContext::Fell(double feet) const {
  return now.Altitude < prev.Altitude - feet && now.RadioAltitude < prev.RadioAltitude - CCur(feet);
}

bool PollContext::Rose(double feet) const {
  return now.Altitude > prev.Altitude + feet && now.RadioAltitude > prev.RadioAltitude + CCur(feet);
}

bool PollContext::Nav1OnAnotherRunwaysIls() const {
  const approach::RunwayEntry& runway = LandingRunway();
  return IsTrue(runway.IsSet) && !TunedTo(runway.ILS, now.Nav1Frequency);
}

}  // namespace vantorra
