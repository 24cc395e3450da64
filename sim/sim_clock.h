#pragma once
// The stand-in's simulator clock. The aircraft state keeps UTC and the UTC date; the local time
// is that of the time zone the aircraft is in. The stand-in's zones are an hour of longitude each
// (centred on the meridians 0, 15, 30 ... degrees; west of the date line, up to 180 E, 12 hours
// ahead of UTC, east of it, from 180 W, 12 behind), without summer time, and its year has 365
// days.
#include "model_state.h"

namespace vantorra::sim {

inline constexpr double kSecondsPerDay = 86400;

// Hours the local time is ahead of UTC at a longitude: -12 to 12.
int ZoneHours(double longitudeDeg);

// A day of the year moved on (or back) by whole days, 365 after 1 and 1 after 365.
int ShiftDayOfYear(int dayOfYear, double days);

// A day of the year and the seconds since its midnight.
struct ClockTime {
  int dayOfYear = 1;
  double seconds = 0;
};

// Seconds from a day's midnight made a time of that day or of one before or after it.
ClockTime FoldClock(int dayOfYear, double seconds);

// The local date and time at the aircraft.
ClockTime LocalClock(const AircraftState& s);

// The clock set to a time of day, as a simulator sets it: a local time on the local date the
// aircraft is at, a UTC time on the UTC date.
void SetLocalTimeOfDay(AircraftState& s, double localSeconds);
void SetUtcTimeOfDay(AircraftState& s, double utcSeconds);

}  // namespace vantorra::sim
