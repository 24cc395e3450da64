#pragma once
// Block time and flight time on the simulator's clock. The caller passes the timer's start stamp
// (the flight state keeps both) and the clock reading of the current snapshot (DayOfYear, ZuluHour,
// ZuluMinute, ClockSecond); a reading whose Day is 0 means the snapshot holds no simulator time yet.
#include "core/types.h"

namespace vantorra {

struct SimClockStamp {
  Integer Day = 0;  // day of the year from 1; 0: never started / no simulator time
  Integer Hour = 0;
  Integer Minute = 0;
  Integer Second = 0;
  friend bool operator==(const SimClockStamp&, const SimClockStamp&) = default;
};

// Take now as the timer's start when it holds simulator time (Day 1 or more); false (stamp kept)
// otherwise.
bool StartBlockTimer(SimClockStamp& start, const SimClockStamp& now);
bool StartFlightTimer(SimClockStamp& start, const SimClockStamp& now);

// Simulator seconds from the timer's start to now: -2 when never started, -1 when now holds no
// simulator time. A turn of the year counts 365 days; a clock set back within a day is taken as
// a full day later.
Long GetBlockTime(const SimClockStamp& start, const SimClockStamp& now);
Long GetFlightTime(const SimClockStamp& start, const SimClockStamp& now);

// The elapsed-time rule both timers use.
Long SecondsSince(const SimClockStamp& start, const SimClockStamp& now);

}  // namespace vantorra
