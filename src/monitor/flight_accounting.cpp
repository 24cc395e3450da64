// What every airborne poll adds to the flight record: its daytime and its distance.
#include "flight/flight_record.h"
#include "monitor/steps.h"

namespace vantorra {

// Daytime seconds and the ground speed summed per airborne poll (/ 7200 is nautical miles).
void FlightAccounting(PollContext& p) {
  if (p.OnGround()) return;
  FlightRecord& record = p.Record();
  if (p.now.TimeOfDay == 1) record.DayHours = record.DayHours + CCur(0.5);
  record.DistanceSum = record.DistanceSum + CCur(static_cast<double>(p.now.GroundSpeed));
}

}  // namespace vantorra
