// The flight plan's waypoints in flight: passing, approaching, the navaid advice and the
// distance and time left.
#include "instructor/waypoint_call_outs.h"

#include <gtest/gtest.h>

#include "approach/flight_plan.h"
#include "flight/flight_state.h"
#include "instructor/instructor_fixture.h"
#include "support/temp_folder.h"
#include "simlink/snapshot_fixture.h"
#include "simlink/snapshot_state.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

using approach::FlightPlan;

// Every waypoint and every flown position share this longitude, so all travel is due north and
// each distance is just a difference in latitude.
constexpr double kLongitude = 8;
// One minute of latitude is one nautical mile, so the step is miles / 60 degrees: SouthOf(47.3,
// 0.9) = 47.3 - 0.015 = 47.285.
double SouthOf(double latitude, double miles) { return latitude - miles / 60; }

// Five waypoints 6 nm apart due north from 47°N; the waypoint's latitude is 47 + index / 10.
class Waypoints : public testsupport::InstructorSoundTest {
 protected:
  void SetUp() override {
    InstructorSoundTest::SetUp();
    // Clearing first means nothing from an earlier test's plan survives into the five waypoints
    // filled below.
    approach::ClearFlightPlan();
    auto& plan = FlightPlan();
    plan.WaypointCount = 5;
    for (int i = 0; i < 5; ++i) {
      auto& w = plan.Waypoints[i];
      // The idents carry spaces on both sides, while the spoken idents and NextWayPoint are
      // expected without them ("WP3", "WP4"), so the checks must trim them.
      w.Ident = " WP" + std::to_string(i) + " ";
      w.Latitude = 47 + i / 10.0;
      w.Longitude = kLongitude;
      // 999999 marks a waypoint not yet come near; the tests expect it to stay so for an
      // unreadable waypoint and to return on a fresh plan.
      w.ClosestDistance = 999999;
      // Type "V" is what makes the approaching call say VOR.wav.
      w.WaypointType = "V";
    }
    // Progress starts at index 1, so waypoint 0 counts as already behind.
    plan.NextWayPoint = "WP1";
    plan.NextWayPointIndex = 1;
    // At 1000 ft the calls are spoken; below 200 ft only the message is shown.
    Height(1000);
  }
  void TearDown() override {
    approach::ClearFlightPlan();
    InstructorSoundTest::TearDown();
  }
  // Both snapshots get the same height, so no poll sees a climb or descent.
  static void Height(double feet) {
    CurrentSnapshot().RadioAltitude = CCur(feet);
    PreviousSnapshot().RadioAltitude = CCur(feet);
  }
  // The old current position becomes the previous one before the move, so each call is one step of
  // track as WayPointCheck sees it.
  void Fly(double latitude) {
    PreviousSnapshot().Latitude = CurrentSnapshot().Latitude;
    PreviousSnapshot().Longitude = CurrentSnapshot().Longitude;
    CurrentSnapshot().Latitude = latitude;
    CurrentSnapshot().Longitude = kLongitude;
    instructor.WayPointCheck(Poll());
  }
};

// Passing WP3, then the next waypoint WP4: 6 nm away on heading 360, since everything lies due
// north.
const std::vector<std::string> kPassingThree = {
    "PlayAlways\tPassingWayPoint.wav", "PlayStringPhoneticallyAlways\t3", "PlayStringPhoneticallyAlways\tWP3",
    "PlayAlways\tWayPoint.wav",        "PlayStringPhoneticallyAlways\t4", "PlayStringPhoneticallyAlways\tWP4",
    "PlayStringPhoneticallyAlways\t6", "PlayAlways\tMiles.wav",          "PlayAlways\theading.wav",
    "PlayStringPhoneticallyAlways\t360"};

// At 2 nm a light aircraft is still outside its one mile; at 0.9 nm it passes. The closest
// distance is kept, and at 0.5 nm nothing is said because the index has already moved to WP4.
TEST_F(Waypoints, ALightAircraftPassesWithinOneMile) {
  Fly(SouthOf(47.3, 2.0));
  EXPECT_TRUE(Sounds().empty());
  Fly(SouthOf(47.3, 0.9));
  EXPECT_EQ(Sounds(), kPassingThree);
  EXPECT_EQ(FlightPlan().NextWayPoint, "WP4");
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 4);
  EXPECT_NEAR(FlightPlan().Waypoints[3].ClosestDistance, 0.9, 1e-6);
  Fly(SouthOf(47.3, 0.5));
  EXPECT_TRUE(Sounds().empty());
}

// Below 200 ft the passing is still counted and displayed, but nothing is spoken.
TEST_F(Waypoints, PassingMessageShownAndBelow200FtNothingSpoken) {
  Height(150);
  Fly(SouthOf(47.3, 2.0));
  Fly(SouthOf(47.3, 0.9));
  EXPECT_EQ(log.Of("display"), (std::vector<std::string>{"DisplayFSMessage\tWaypoint:WayPoint 3: WP3\t4"}));
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 4);
  EXPECT_NEAR(FlightPlan().Waypoints[3].ClosestDistance, 0.9, 1e-6);
}

// A heavy aircraft passes at 2.9 nm on this first reading within 3 nm; SetHeavy is undone before
// the test ends.
TEST_F(Waypoints, HeavyAircraftPassAtThreeMilesAndAtTheReadingWithinReach) {
  testsupport::SetHeavy(CurrentSnapshot());
  Fly(SouthOf(47.3, 2.9));  // the first check after the reading: closest distance 999999 before
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 4);
  testsupport::SetHeavy(CurrentSnapshot(), false);
}

// The last waypoint's call has no next-waypoint part. The plan reads "Completed" with index 0, and
// both the approach check and the navaid check stay silent.
TEST_F(Waypoints, TheLastWaypointCompletesThePlanAndLeavesNothingRemaining) {
  Fly(SouthOf(47.4, 2.0));
  Sounds();
  Fly(SouthOf(47.4, 0.5));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayAlways\tPassingWayPoint.wav", "PlayStringPhoneticallyAlways\t4",
                                                "PlayStringPhoneticallyAlways\tWP4"}));
  EXPECT_EQ(FlightPlan().NextWayPoint, "Completed");
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 0);
  EXPECT_EQ(FlightplanRemainder(Poll()), 0);
  instructor.NextWayPointCheck(Poll());
  instructor.SuggestNavAid(Poll());
  EXPECT_TRUE(Sounds().empty());
}

// Coordinates of -666 make waypoint 3 unreadable: flying right over it says nothing and leaves its
// closest distance unset.
TEST_F(Waypoints, UnreadableWaypointsAndShortPlans) {
  FlightPlan().Waypoints[3].Latitude = -666;
  FlightPlan().Waypoints[3].Longitude = -666;
  Fly(SouthOf(47.3, 2.0));
  Fly(SouthOf(47.3, 0.0));
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(FlightPlan().Waypoints[3].ClosestDistance, 999999);

  // With one waypoint in the plan, index 1 lies beyond it: no calls are made and the index stays.
  FlightPlan().WaypointCount = 1;
  Fly(SouthOf(47.1, 2.0));
  Fly(SouthOf(47.1, 0.1));
  instructor.NextWayPointCheck(Poll());
  instructor.SuggestNavAid(Poll());
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 1);
}

TEST_F(Waypoints, ApproachingTheNextWaypointNamesItsKindAndTheNextLeg) {
  FlightPlan().NextWayPointIndex = 2;
  // The first poll of a run has no previous poll of its own (the poll compares it with itself):
  // within 3 nm already, nothing.
  Fly(SouthOf(47.2, 2.9));
  PollRun first(CurrentSnapshot(), PreviousSnapshot(), approach::FlightPlan());
  instructor.NextWayPointCheck(first.Context());
  EXPECT_TRUE(Sounds().empty());
  // At 3.5 nm the aircraft is outside 3 nm; moving to 2.5 nm crosses inside and triggers the
  // approaching call.
  Fly(SouthOf(47.2, 3.5));
  instructor.NextWayPointCheck(Poll());
  EXPECT_TRUE(Sounds().empty());
  Fly(SouthOf(47.2, 2.5));
  instructor.NextWayPointCheck(Poll());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayAlways\tApproachingWayPoint.wav", "PlayStringPhoneticallyAlways\t2",
                                                "PlayAlways\tPause500ms.wav", "PlayStringPhoneticallyAlways\tWP2",
                                                "PlayAlways\tVOR.wav", "PlayAlways\tWeWillTurnTo.wav",
                                                "PlayStringPhoneticallyAlways\t360"}));
}

TEST_F(Waypoints, NavaidAdviceUnlessTunedOrNear) {
  FlightPlan().NextWayPointIndex = 2;
  Fly(SouthOf(47.2, 4));  // 2 nm past waypoint 1, 4 nm before 2: too near
  instructor.SuggestNavAid(Poll());
  EXPECT_TRUE(Sounds().empty());
  // At 47.2 - 4/60 = 47.1333, waypoint 3 at 47.3 lies 0.1667° = 10 nm away. This is far enough for
  // advice, and SuggestNavAid returns True when it speaks.
  FlightPlan().NextWayPointIndex = 3;  // 10 nm before waypoint 3
  EXPECT_EQ(instructor.SuggestNavAid(Poll()), True);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"PlayAlways\tIfYouTuneNAV1ToTheVORAt.wav", "PlayStringPhoneticallyAlways\tWP3",
                                                "PlayAlways\tWeCanApproachItOnRadial.wav",
                                                "PlayStringPhoneticallyAlways\t360"}));
  // With NAV1's VOR already on the waypoint's ident, no advice is given.
  CurrentSnapshot().Vor1Ident = "WP3";
  instructor.SuggestNavAid(Poll());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(Waypoints, RemainderAndTimeLeft) {
  FlightPlan().NextWayPointIndex = 3;
  // 6 nm to WP3 plus the 6 nm leg from WP3 to WP4 gives 12.
  Fly(SouthOf(47.3, 6));
  EXPECT_NEAR(FlightplanRemainder(Poll()), 12, 1e-6);
  // 60 nm at 120 kt: 30 minutes; 61 nm: 31.
  FlightPlan().NextWayPointIndex = 4;
  Fly(SouthOf(47.4, 60));
  CurrentSnapshot().GroundSpeed = 120;
  EXPECT_EQ(ETR(Poll()), 30);
  // 61 nm at 120 kt is 30.5 minutes, and the half minute makes it 31.
  Fly(SouthOf(47.4, 61));
  EXPECT_EQ(ETR(Poll()), 31);
}

// Passing WP1 at 0.5 nm sets index 2 before the plan is read again.
TEST_F(Waypoints, MonitoringStartReadsThePlanAfresh) {
  Fly(SouthOf(47.1, 0.5));
  ASSERT_EQ(FlightPlan().NextWayPointIndex, 2);
  Sounds();
  window.lblFlightPlan.SetTag("");
  instructor.AnnounceProcessFlightPlan(Poll());  // no plan named: the progress stays
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 2);

  testsupport::TempFolder folder{"vplan"};
  // Each waypoint line gives ident, type, latitude, longitude and altitude. Reading the plan
  // starts progress at index 1 with closest distances reset, and says nothing.
  window.lblFlightPlan.SetTag(folder.Write("short.PLN",
                                           "[flightplan]\r\ntype=VFR\r\n"
                                           "waypoint.0=ONE, A, N47* 00.00', E8* 00.00', +001416.00,\r\n"
                                           "waypoint.1=TWO, V, N47* 06.00', E8* 00.00', +003000.00,\r\n"));
  instructor.AnnounceProcessFlightPlan(Poll());
  EXPECT_EQ(FlightPlan().WaypointCount, 2);
  EXPECT_EQ(FlightPlan().NextWayPointIndex, 1);
  EXPECT_EQ(FlightPlan().Waypoints[1].ClosestDistance, 999999);
  EXPECT_TRUE(Sounds().empty());
}

// The course is cut to whole degrees after rounding to the four decimals a currency value holds:
// 94.99996 becomes 95.0000 and so "095", while 5.7 gives "005". The second value is subtracted
// with wrap-around (3 - 10 gives 353, 10 - 350 gives 020), and 360 stays "360".
TEST(MagneticCourse, ThreeDigitsFromTheCurrencyValue) {
  EXPECT_EQ(MagneticCourseText(94.99996, 0), "095");
  EXPECT_EQ(MagneticCourseText(95.2, 0), "095");
  EXPECT_EQ(MagneticCourseText(5.7, 0), "005");
  EXPECT_EQ(MagneticCourseText(360, 0), "360");
  EXPECT_EQ(MagneticCourseText(3, 10), "353");
  EXPECT_EQ(MagneticCourseText(10, 350), "020");
}

}  // namespace
}  // namespace vantorra::instructor
