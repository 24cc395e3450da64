/*
 * Keeps the program's single flight plan in a function-local static and resets either all of it or
 * only its next-waypoint progress.
 */
#include "approach/flight_plan.h"

namespace vantorra::approach {

FlightPlanRecord& FlightPlan() {
  static FlightPlanRecord plan;
  return plan;
}

void ClearFlightPlan() { FlightPlan() = FlightPlanRecord{}; }

void ForgetNextWayPoint(FlightPlanRecord& plan) {
  plan.NextWayPoint = kNoNextWayPoint;
  plan.NextWayPointIndex = 0;
}

}  // namespace vantorra::approach
