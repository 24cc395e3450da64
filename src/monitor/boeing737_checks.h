#pragma once
// What the Boeing 737's checks share: the tests of the identification flags and of the
// simulator, and the two system checks with state or several rows of their own.
#include "monitor/poll_context.h"

namespace vantorra {

inline bool Boeing737Flags(const PollContext& p) { return p.aircraft.boeing737FlagA && p.aircraft.boeing737FlagB; }
// The flags, on FSX.
inline bool Boeing737FlagsOnFSX(const PollContext& p) { return Boeing737Flags(p) && p.instructor.RunningFSX(); }
inline bool BatteryOn(const PollContext& p) { return p.now.BatteryMaster != 0; }
inline bool TaxiingThroughout(const PollContext& p) {
  return IsTrue(p.Mode().Taxiing) && IsTrue(p.PreviousMode().Taxiing);
}

// The APU started again within a minute of its last start.
void ApuRestartTest(PollContext& p);
// A destination runway too narrow, too short or not hard.
void DestinationRunwayWarnings(PollContext& p);

}  // namespace vantorra
