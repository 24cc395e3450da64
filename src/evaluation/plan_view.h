#pragma once
// The loaded flight plan and its landing runway as the flight's end and the landing-airport
// check read them.
#include "approach/flight_plan.h"
#include "evaluation/flight_end.h"

namespace vantorra {

// landingRunwayCourse: the magnetic course from the landing runway's threshold to its far end.
PlanView PlanViewOf(const approach::FlightPlanRecord& plan, double landingRunwayCourse);

}  // namespace vantorra
