// End to end: the fixture flight played by the stand-in and polled through the link decodes, poll
// after poll, to the state its script gives, within the resolution the simulator keeps.
#include <cmath>

#include "poll_fixture.h"
#include "flight/flight_state.h"
#include "script.h"

namespace vantorra {
namespace {

using testsupport::MonitoredSession;

constexpr double kPollSeconds = 0.5;

// std::remainder folds the difference into [-180, 180], so 359° against 1° gives |-2| = 2 and
// wrap-around does not fail the check.
double TurnDifference(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

void ExpectDecodedAs(const SimSnapshot& snap, const sim::AircraftState& s) {
  EXPECT_NEAR(snap.Latitude, s.latitudeDeg, 1e-9);
  EXPECT_NEAR(snap.Longitude, s.longitudeDeg, 1e-9);
  EXPECT_NEAR(snap.Altitude, s.altitudeFt, 4);
  EXPECT_NEAR(snap.GroundAltitude, s.groundElevationFt, 4);
  EXPECT_NEAR(snap.RadioAltitude.ToDouble(), s.HeightAboveGroundFt(), 4);
  EXPECT_EQ(snap.OnGround, s.onGround ? 1 : 0);
  EXPECT_LE(TurnDifference(snap.TrueHeading, s.trueHeadingDeg), 1);
  EXPECT_NEAR(snap.Pitch, s.pitchDeg, 1);
  EXPECT_NEAR(snap.Bank, s.bankDeg, 1);
  EXPECT_NEAR(snap.IndicatedAirspeed, s.indicatedAirspeedKt, 0.51);
  EXPECT_NEAR(snap.GroundSpeed, s.groundSpeedKt, 2.5);  // whole metres a second
  EXPECT_NEAR(snap.VerticalSpeed, s.verticalSpeedFpm, 2);
  // Zulu time is whole seconds of the day: 37230 s gives 10 h, 20 min and 30 s.
  const auto seconds = static_cast<int>(s.zuluSeconds);
  EXPECT_EQ(snap.ZuluHour, seconds / 3600);
  EXPECT_EQ(snap.ZuluMinute, seconds / 60 % 60);
  EXPECT_EQ(snap.ClockSecond, seconds % 60);
  EXPECT_EQ(snap.EngineRunning1, s.engines[0].combustion ? True : False);
  EXPECT_NEAR(snap.EngineN1_1, s.engines[0].n1Percent, 0.01);
  // The throttle is compared on a 16384 scale and flaps at 256 per degree, so a throttle of 0.5
  // expects 8192.
  EXPECT_EQ(snap.Throttle1, std::lround(s.engines[0].throttle * 16384));
  EXPECT_NEAR(snap.FlapsAngle, s.flapsDeg * 256, 0.5);
  EXPECT_EQ(snap.Lights, s.lights);
  EXPECT_EQ(snap.ParkingBrake, s.parkingBrake ? True : False);
  EXPECT_EQ(snap.BrakesApplied, s.brakesApplied ? True : False);
  EXPECT_EQ(snap.GearDown, s.gearDown ? True : False);
  EXPECT_EQ(snap.AircraftTitle, s.title);
  EXPECT_EQ(snap.AtcAircraftId, s.atcId);
}

TEST_F(MonitoredSession, ScriptedFlightDecodesToItsScript) {
  std::string error;
  const auto script = sim::LoadFlightScript(VANTORRA_SOURCE_DIR "/tests/fixtures/flights/circuit.flight", error);
  ASSERT_TRUE(script) << error;
  world->PlayScript(*script);
  LinkAndConnect();

  bool sawAirborne = false, failedOnce = false;
  int polls = 0;
  for (double t = kPollSeconds; t <= script->endTime; t += kPollSeconds) {
    clock = t;
    // Only the first poll at or after 300 s fails; it is not counted in polls, so the end of the
    // test expects it to leave PollCount alone and to add the single read error.
    if (!failedOnce && t >= 300) {
      // One failed poll in the air: nothing is decoded and nothing swapped.
      failedOnce = true;
      const auto before = Snapshots;
      const Integer slot = CurrentSlot;
      server->SetAnswerMode(sim::AnswerMode::Zero);
      FSPolling();
      server->SetAnswerMode(sim::AnswerMode::Normal);
      ASSERT_EQ(Snapshots, before);
      ASSERT_EQ(CurrentSlot, slot);
    }
    const Integer slot = CurrentSlot;
    FSPolling();
    ++polls;
    // After a successful poll the slots swap: the decoded slot becomes previous and the current
    // one flips between 0 and 1, which is why PreviousSnapshot is the one checked.
    ASSERT_EQ(PreviousSlot, slot) << "the slot just decoded becomes the previous one";
    ASSERT_EQ(CurrentSlot, 1 - slot);

    // The expectation is rebuilt from the default aircraft each time, so it depends only on the
    // script at t and not on earlier polls.
    sim::AircraftState expected = sim::DefaultAircraft();
    sim::ApplyScript(*script, t, expected);
    SCOPED_TRACE(::testing::Message() << "t=" << t);
    ExpectDecodedAs(PreviousSnapshot(), expected);
    if (!expected.onGround) sawAirborne = true;
    // Stops at the first failing poll so that one bad decode does not repeat for every later poll.
    if (HasFailure()) break;
  }
  EXPECT_TRUE(sawAirborne);
  EXPECT_EQ(flight::Flight().monitor.PollCount, polls);
  EXPECT_EQ(flight::Flight().monitor.ReadErrorCount, 1);

  // The track: a point every 20 polls, where the script had the aircraft at that poll.
  ASSERT_EQ(flight::Flight().track.Count, polls / 20);
  for (Long i = 0; i < flight::Flight().track.Count; ++i) {
    sim::AircraftState expected = sim::DefaultAircraft();
    // Point i was taken at poll 20(i + 1), which is (i + 1) × 10 s, so the first point is where
    // the script has the aircraft at 10 s.
    sim::ApplyScript(*script, (i + 1) * 20 * kPollSeconds, expected);
    EXPECT_NEAR(flight::Flight().track.Points[i].Longitude, expected.longitudeDeg, 1e-9) << i;
    EXPECT_NEAR(flight::Flight().track.Points[i].Latitude, expected.latitudeDeg, 1e-9) << i;
  }
}

}  // namespace
}  // namespace vantorra
