#pragma once
// The flight plan loaded from a simulator plan file, its progress during the flight, and the
// runway of the current landing.
#include <array>
#include <string>

#include "approach/runway_entry.h"
#include "core/types.h"

namespace vantorra::approach {

struct PlanWaypoint {
  std::string Ident;
  double Latitude = 0;   // -666 when unreadable
  double Longitude = 0;  // -666 when unreadable
  double ClosestDistance = 0;
  Long PassedTime = 0;
  std::string WaypointType;
  Long Altitude = 0;
  double LegDistance = 0;
};

inline constexpr int kPlanWaypoints = 201;
inline constexpr const char* kNoNextWayPoint = "Unknown";

struct FlightPlanRecord {
  std::string DepartureIdent;
  std::string DestinationIdent;
  std::array<PlanWaypoint, kPlanWaypoints> Waypoints{};
  Integer WaypointCount = 0;  // 0: no plan
  std::string PlanType;
  RunwayEntry LandingRunway;
  double PlanDistance = 0;
  // The waypoint to fly to next: "Unknown" without a plan, "Completed" after the last one.
  std::string NextWayPoint = kNoNextWayPoint;
  Integer NextWayPointIndex = 0;  // 0: none (the departure is never a next waypoint)
};

// The program's one flight plan.
FlightPlanRecord& FlightPlan();
// The flight plan back to its first state (no plan, no landing runway).
void ClearFlightPlan();
// No next waypoint: "Unknown", index 0, as before a plan is read.
void ForgetNextWayPoint(FlightPlanRecord& plan);

}  // namespace vantorra::approach
