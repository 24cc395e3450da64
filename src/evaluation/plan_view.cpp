/*
 * Copies the flight plan record's idents, plan type, waypoints and landing runway into the
 * PlanView that the flight's end reads; the runway's course comes from the caller because the
 * record does not supply it.
 */
#include "evaluation/plan_view.h"

#include <algorithm>

namespace vantorra {

PlanView PlanViewOf(const approach::FlightPlanRecord& plan, double landingRunwayCourse) {
  PlanView view;
  view.departureIdent = plan.DepartureIdent;
  view.destinationIdent = plan.DestinationIdent;
  view.planType = plan.PlanType;
  // The record's count is clamped to the fixed waypoint array, so a negative or oversized count
  // never indexes past it.
  const int count = std::clamp<int>(plan.WaypointCount, 0, approach::kPlanWaypoints);
  for (int i = 0; i < count; ++i) {
    const approach::PlanWaypoint& w = plan.Waypoints[static_cast<size_t>(i)];
    view.waypoints.push_back({w.ClosestDistance, w.PassedTime});
  }
  const approach::RunwayEntry& rw = plan.LandingRunway;
  view.landingRunway = {IsTrue(rw.IsSet), rw.latitude,  rw.longitude,     rw.EndPointLatitude, rw.EndPointLongitude,
                        rw.Length,        rw.Width,     rw.OffsetThreshold, rw.Airport,        landingRunwayCourse, rw.City,
                        rw.ILS};
  return view;
}

}  // namespace vantorra
