#pragma once
// The simulator's sixteen failure flags: how long each was set during the flight, the summary
// of the landing report and the bonus a landing flown with failed equipment earns.
#include <string>

#include "core/types.h"
#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra {

// One tick more for every failure flag set in `now`.
void CountFailureDurations(flight::FlightRecord& record, const SimSnapshot& now);

struct FailureSummary {
  std::string text;  // one line per failed item, each ending in CR LF
  Long bonus = 0;    // percent
};

// flightDuration in seconds (above 30 whenever a landing is evaluated).
FailureSummary SummarizeFailures(const flight::FlightRecord& record, const SimSnapshot& now, Long flightDuration);

}  // namespace vantorra
