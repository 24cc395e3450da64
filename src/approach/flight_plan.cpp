#include "approach/flight_plan.h"

namespace vantorra::approach {

FlightPlanRecord& FlightPlan() {
  static FlightPlanRecord plan;
  return plan;
}

void ClearFlightPlan() { FlightPlan() = FlightPlanRecord{}; }

}  // namespace vantorra::approach
