#pragma once
// The simulator clock reading of a snapshot, as the flight and block timers take it.
#include "core/sim_clock.h"
#include "simlink/snapshot.h"

namespace vantorra {

inline SimClockStamp ClockStamp(const SimSnapshot& s) { return {s.DayOfYear, s.ZuluHour, s.ZuluMinute, s.ClockSecond}; }

}  // namespace vantorra
