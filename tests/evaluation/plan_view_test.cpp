/*
 * Checks that PlanViewOf copies only the first WaypointCount waypoints of a flight plan record,
 * turns the runway's IsSet into a bool, and takes the runway course from its second argument.
 */
#include "evaluation/plan_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantorra {
namespace {

TEST(FlightEndPlan, TheLoadedPlanAndItsLandingRunway) {
  auto plan = std::make_unique<approach::FlightPlanRecord>();
  plan->DepartureIdent = "EGLL";
  plan->DestinationIdent = "EGKK";
  plan->WaypointCount = 3;
  plan->Waypoints[2] = {"MID", 51, 0, 0.4, 900, "VOR", 3000, 12};
  // Index 3 lies past a count of 3, and the view's size of 3 shows that this waypoint is left out.
  plan->Waypoints[3].PassedTime = 5;  // past the count: not judged
  // A value of -1 reads as set; the 0 below reads as not set.
  plan->LandingRunway.IsSet = -1;
  plan->LandingRunway.Width = 150;
  plan->LandingRunway.OffsetThreshold = 500;
  plan->LandingRunway.Airport = "Gatwick";
  const PlanView view = PlanViewOf(*plan, 257);
  EXPECT_EQ(view.departureIdent, "EGLL");
  ASSERT_EQ(view.waypoints.size(), 3u);
  EXPECT_EQ(view.waypoints[2].closestDistance, 0.4);
  EXPECT_EQ(view.waypoints[2].passedTime, 900);
  EXPECT_TRUE(view.landingRunway.isSet);
  EXPECT_EQ(view.landingRunway.width, 150);
  EXPECT_EQ(view.landingRunway.offsetThreshold, 500);
  EXPECT_EQ(view.landingRunway.airport, "Gatwick");
  EXPECT_EQ(view.landingRunway.course, 257);
  plan->WaypointCount = 0;
  plan->LandingRunway.IsSet = 0;
  EXPECT_TRUE(PlanViewOf(*plan, 0).waypoints.empty());
  EXPECT_FALSE(PlanViewOf(*plan, 0).landingRunway.isSet);
}

}  // namespace
}  // namespace vantorra
