/*
 * Both timer kinds share two routines: a start that copies the clock reading into the caller's
 * stamp, and SecondsSince. Each is wrapped in its own named trap, so an overflow in the checked
 * arithmetic is reported under that timer's name.
 */
#include "core/sim_clock.h"

#include "core/checked.h"
#include "core/trap.h"

namespace vantorra {

namespace {

bool Start(SimClockStamp& stamp, const SimClockStamp& now) {
  if (now.Day < 1) return false;
  stamp = now;
  return true;
}

// (a - b) x unit at 32 bits, checked.
Long Scaled(Long a, Long b, Long unit) { return CheckedMul<Long>(CheckedSub<Long>(a, b), unit); }

}  // namespace

Long SecondsSince(const SimClockStamp& start, const SimClockStamp& now) {
  // The checks run in this order, so a never-started timer gives -2 even when now also holds no
  // time.
  if (start.Day <= 0) return -2;
  if (now.Day <= 0) return -1;
  Long total = 0;
  if (now.Day > start.Day) total = Scaled(now.Day, start.Day, 86400);
  else if (now.Day < start.Day) total = Scaled(CheckedAdd<Long>(now.Day, 365), start.Day, 86400);
  total = CheckedAdd(total, Scaled(now.Hour, start.Hour, 3600));
  total = CheckedAdd(total, Scaled(now.Minute, start.Minute, 60));
  total = CheckedAdd(total, CheckedSub<Long>(now.Second, start.Second));
  if (total < 0 && total > -86400) total += 86400;
  return total;
}

bool StartBlockTimer(SimClockStamp& start, const SimClockStamp& now) {
  return Trap("StartBlockTimer", [&] { return Start(start, now); });
}

bool StartFlightTimer(SimClockStamp& start, const SimClockStamp& now) {
  return Trap("StartFlightTimer", [&] { return Start(start, now); });
}

Long GetBlockTime(const SimClockStamp& start, const SimClockStamp& now) {
  return Trap("GetBlockTime", [&] { return SecondsSince(start, now); });
}

Long GetFlightTime(const SimClockStamp& start, const SimClockStamp& now) {
  return Trap("GetFlightTime", [&] { return SecondsSince(start, now); });
}

}  // namespace vantorra
