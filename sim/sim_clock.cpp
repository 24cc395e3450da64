/*
 * Converts between the stored UTC day and seconds and the local clock of hour-wide longitude
 * zones. FoldClock carries any count of seconds onto a day of a 365-day year, using ShiftDayOfYear
 * to wrap the day, and the setters build on both.
 */
#include "sim_clock.h"

#include <algorithm>
#include <cmath>

namespace vantorra::sim {
namespace {

constexpr double kDaysPerYear = 365;

// Seconds from any midnight as a time of day, whatever the day.
double TimeOfDay(double seconds) { return FoldClock(1, seconds).seconds; }

}  // namespace

int ZoneHours(double longitudeDeg) {
  if (!std::isfinite(longitudeDeg)) return 0;
  // Example: 187.5 folds to -172.5, then -11.5 hours, which lround takes away from zero to -12.
  const double east = std::remainder(longitudeDeg, 360.0);  // -180 to 180
  return static_cast<int>(std::lround(east / 15));
}

int ShiftDayOfYear(int dayOfYear, double days) {
  if (!std::isfinite(days)) return dayOfYear;
  // The added year keeps fmod's argument from going negative: day 1 moved by -1 gives 0 - 1 + 365
  // = 364, which becomes day 365.
  const double day = std::clamp(dayOfYear, 1, 365) - 1 + std::fmod(days, kDaysPerYear) + kDaysPerYear;
  return static_cast<int>(std::fmod(day, kDaysPerYear)) + 1;
}

ClockTime FoldClock(int dayOfYear, double seconds) {
  if (!std::isfinite(seconds)) return {dayOfYear, 0};
  double days = std::floor(seconds / kSecondsPerDay);
  double rest = seconds - days * kSecondsPerDay;
  // Floating-point rounding can leave rest equal to a whole day.
  if (rest >= kSecondsPerDay) {  // a moment before midnight that rounds to it
    rest = 0;
    days += 1;
  }
  return {days == 0 ? dayOfYear : ShiftDayOfYear(dayOfYear, days), rest};
}

ClockTime LocalClock(const AircraftState& s) {
  return FoldClock(s.dayOfYear, s.zuluSeconds + ZoneHours(s.longitudeDeg) * 3600.0);
}

void SetLocalTimeOfDay(AircraftState& s, double localSeconds) {
  const ClockTime local = LocalClock(s);
  // The local date is kept, and the UTC result may fall on the day before or after. Example: in
  // zone +2, local 01:00 gives -3600 seconds, which is 23:00 UTC on the day before.
  const ClockTime utc = FoldClock(local.dayOfYear, TimeOfDay(localSeconds) - ZoneHours(s.longitudeDeg) * 3600.0);
  s.dayOfYear = utc.dayOfYear;
  s.zuluSeconds = utc.seconds;
}

void SetUtcTimeOfDay(AircraftState& s, double utcSeconds) { s.zuluSeconds = TimeOfDay(utcSeconds); }

}  // namespace vantorra::sim
