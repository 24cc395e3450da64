/*
 * Helpers the plan readers share: StartPlanRead empties the slots before a read, StoreWaypoint
 * appends each waypoint, PlanAltitude turns a text into feet, and SetNextWayPointFromPlan points
 * at the first waypoint after the departure.
 */
#include "approach/plan_reading.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/globals.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vantorra::approach {

void StartPlanRead(FlightPlanRecord& plan) {
  plan.WaypointCount = 0;
  for (auto& slot : plan.Waypoints) {
    PlanWaypoint cleared;
    cleared.LegDistance = slot.LegDistance;
    slot = cleared;
  }
}

bool StoreWaypoint(FlightPlanRecord& plan, PlanWaypoint w) {
  if (plan.WaypointCount >= kPlanWaypoints) return false;
  w.ClosestDistance = 999999;
  w.PassedTime = 0;
  // The slot keeps the LegDistance that StartPlanRead left in it.
  w.LegDistance = plan.Waypoints[plan.WaypointCount].LegDistance;
  plan.Waypoints[plan.WaypointCount] = w;
  ++plan.WaypointCount;
  return true;
}

std::optional<Long> PlanAltitude(std::string_view part) {
  // The plan's '.' becomes the locale's separator so that CDbl can read it; "2500.6" gives 2501.
  const std::string text = Replace(part, ".", DecimalSeparator);
  if (!IsNumeric(text)) return std::nullopt;
  const double feet = std::nearbyint(CDbl(text));
  if (!(feet >= std::numeric_limits<Long>::min() && feet <= std::numeric_limits<Long>::max())) return std::nullopt;
  return static_cast<Long>(feet);
}

void SetNextWayPointFromPlan(FlightPlanRecord& plan) {
  // With fewer than two waypoints the next waypoint stays as it was.
  if (plan.WaypointCount < 2) return;
  plan.NextWayPoint = Trim(plan.Waypoints[1].Ident);
  plan.NextWayPointIndex = 1;
}

}  // namespace vantorra::approach
