#include "approach/flight_plan.h"

namespace vantorra::approach {

FlightPlanRecord& FlightPlan() {
  static FlightPlanRecord plan;
  return plan;
}

}  // namespace vantorra::approach
