// The traffic monitors' gate: ground traffic on the ground and air traffic in the air, each while
// its option is ticked.
// Split family: the traffic monitors advise, and are the instructor's (instructor/traffic_monitor.h).
#include "monitor/steps.h"

namespace vantorra {

void Traffic(PollContext& p) {
  if (p.OnGround()) {
    if (p.options.monitorGroundTraffic) p.instructor.ProcessTCASGround(p);
  } else if (p.options.monitorAirTraffic) {
    p.instructor.ProcessTCASAir(p);
  }
}

}  // namespace vantorra
