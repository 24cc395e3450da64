/*
 * The poll context's queries that need more than a field: the flight record, the flight time, the
 * weight-based figures, the one-poll rise and fall tests, NAV1 against the landing runway's ILS,
 * and the ground course and nose direction. Each reads the snapshots, flight state and flight plan
 * the context refers to and changes none of them.
 */
#include "monitor/poll_context.h"

#include <cmath>

#include "core/frequency_bcd.h"
#include "core/geodesy.h"
#include "core/sim_clock.h"
#include "simlink/snapshot_clock.h"
#include "simlink/snapshot_decode.h"

namespace vantorra {

FlightRecord& PollContext::Record() const { return flight::CurrentRecord(flight); }

Long PollContext::FlightTime() const { return GetFlightTime(flight.timers.FlightTimerStart, ClockStamp(now)); }

bool PollContext::Heavy() const { return IsTrue(HeavyAircraftFor(now.ZeroFuelWeightHigh)); }

Currency PollContext::GroundSpacing() const { return GroundSpacingFor(now.ZeroFuelWeightHigh); }

// Both heights must fall, and only across one poll. Example: prev altitude 1000 and radio 500 ft,
// now 995 and 495 ft, feet 3: 995 < 997 and 495 < 497, so true.
bool PollContext::Fell(double feet) const {
  return OnePollApart() && now.Altitude < prev.Altitude - feet && now.RadioAltitude < prev.RadioAltitude - CCur(feet);
}

bool PollContext::Rose(double feet) const {
  return OnePollApart() && now.Altitude > prev.Altitude + feet && now.RadioAltitude > prev.RadioAltitude + CCur(feet);
}

// False while no landing runway is set.
bool PollContext::Nav1OnAnotherRunwaysIls() const {
  const approach::RunwayEntry& runway = LandingRunway();
  return IsTrue(runway.IsSet) && !TunedTo(runway.ILS, now.Nav1Frequency);
}

GroundCourse PollContext::CourseOverGroundFrom(double latitude, double longitude) const {
  GroundCourse course;
  // nearbyint rounds halves to the even degree in the default rounding mode. Example: 5 true with
  // a variation of 10 gives -5, folded to 355 magnetic.
  course.trueDegrees = static_cast<Long>(std::nearbyint(CalcAngle(latitude, longitude, now.Latitude, now.Longitude)));
  course.magneticDegrees = CheckedSub<Long>(course.trueDegrees, now.MagneticVariation);
  if (course.magneticDegrees < 0) course.magneticDegrees = CheckedAdd<Long>(course.magneticDegrees, 360);
  return course;
}

approach::AircraftDirection PollContext::NoseDirection() const {
  return approach::AircraftDirection::Heading(Narrow<Integer>(now.TrueHeading), now.MagneticHeading);
}

}  // namespace vantorra
