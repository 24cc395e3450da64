// The fuel leak through the real link: the left tanks lose a point in every odd poll while the
// leak lasts, and the stand-in's tanks read back what was written.
#include "poll_fixture.h"
#include "flight/flight_state.h"

namespace vantorra {
namespace {

using testsupport::MonitoredSession;

TEST_F(MonitoredSession, TheLeftTanksLoseAPointEveryOddPollOfTheLeak) {
  sim::AircraftState airborne = sim::DefaultAircraft();
  airborne.onGround = false;
  airborne.altitudeFt = airborne.groundElevationFt + 3000;
  airborne.indicatedAirspeedKt = 100;
  airborne.groundSpeedKt = 100;
  airborne.parkingBrake = false;
  world->SetState(airborne);
  LinkAndConnect();
  FSPolling();  // poll 1: monitoring starts and clears the leak
  ASSERT_EQ(flight::Flight().monitor.PollCount, 1);
  flight::Flight().failures.FuelLeak = True;
  for (int poll = 2; poll <= 6; ++poll) FSPolling();  // odd polls 3 and 5 write a level
  flight::Flight().failures.FuelLeak = False;
  FSPolling();  // poll 7 sends poll 6's writes (none) and reads the tanks back
  EXPECT_NEAR(world->State().leftMainTank.percent, 98, 0.01);
  EXPECT_NEAR(world->State().rightMainTank.percent, 100, 0.01);
  EXPECT_NEAR(PreviousSnapshot().TankLeftMainPercent, 98, 0.01);
}

}  // namespace
}  // namespace vantorra
