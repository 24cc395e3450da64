// The stand-in's world: what the program's writes do to the aircraft, seen through the
// program's own decode, and the world's clock with pauses and scripted flights.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "roundtrip_support.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

// The world as the server drives it: writes applied to the space and reported, and a batch that
// refreshes the space before the program's reads.
struct WorldHarness {
  double now = 0;
  std::unique_ptr<OffsetSpace> space = std::make_unique<OffsetSpace>();
  StandInWorld world;

  explicit WorldHarness(AircraftState initial = DefaultAircraft()) : world(std::move(initial), [this] { return now; }) {
    world.BeforeBatch(*space);
  }

  void Write(uint32_t offset, const std::vector<uint8_t>& bytes) {
    space->Write(offset, bytes.data(), static_cast<uint32_t>(bytes.size()));
    world.AfterWrite(*space, offset, static_cast<uint32_t>(bytes.size()));
  }
  template <class T>
  void WriteValue(uint32_t offset, T value) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    Write(offset, bytes);
  }
  SimSnapshot Poll(double at) {
    now = at;
    world.BeforeBatch(*space);
    return testing::Decode(*space);
  }
};

struct Write {
  uint32_t offset;
  std::vector<uint8_t> bytes;
};

TEST(StandInWorld, WritesTheProgramMakes) {
  const struct {
    const char* name;
    std::vector<Write> writes;
    std::function<void(const SimSnapshot&)> check;
  } cases[] = {
      {"pause", {{0x0262, {1, 0}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.Paused, True); }},
      {"NAV1 course", {{0x0C4E, {0x0E, 0x01}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.Nav1Obs, 270); }},
      {"ILS tuned on standby and swapped in",
       {{0x311E, {0x30}}, {0x311F, {0x10}}, {0x3123, {2}}},
       [](const SimSnapshot& s) { EXPECT_EQ(s.Nav1Frequency, CCur(110.30)); }},
      {"ATIS on COM2",
       {{0x311C, {0x25}}, {0x311D, {0x27}}, {0x311C, {0x25}}, {0x311D, {0x27}}, {0x3123, {4}}},
       [](const SimSnapshot& s) { EXPECT_EQ(s.Com2, 0x2725); }},
      {"start time, local at Zurich, an hour ahead of UTC",
       {{0x0238, {14}}, {0x0239, {30}}, {0x023A, {0}}},
       [](const SimSnapshot& s) {
         EXPECT_EQ(s.ZuluHour, 13);
         EXPECT_EQ(s.ZuluMinute, 30);
         EXPECT_EQ(s.ClockSecond, 0);
       }},
      {"surface wind",
       {{0x0F72, {15}}, {0x0F74, {0}}, {0x0F75, {212}}, {0x0F78, {1}}},
       [](const SimSnapshot& s) {
         EXPECT_EQ(s.SurfaceLayerWindSpeed, 15);
         EXPECT_EQ(s.SurfaceLayerWindDirection, 298);  // 212 x 256 in 65536ths of a turn
       }},
      {"visibility", {{0x0F8D, {3}}, {0x0F8C, {220}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.Visibility, CCur(9.9)); }},
      {"instrument failure", {{0x0B65, {1}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.FailAsi, True); }},
      {"engine failures", {{0x0B6B, {5}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.EngineFailMask, 5); }},
      {"engine fire", {{0x3366, {1}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.EngineFire1, True); }},
      {"left tank emptied", {{0x0B7C, {0, 0, 0, 0}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.TankLeftMainPercent, 0); }},
      {"mixture high byte", {{0x0891, {0x20}}}, [](const SimSnapshot& s) { EXPECT_EQ(s.Mixture1, 0x2000); }},
      {"control input bytes",
       {{0x0BB2, {255}}, {0x0BB3, {20}}},
       [](const SimSnapshot& s) { EXPECT_EQ(s.ElevatorInput, -5375); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldHarness harness;
    for (const Write& w : c.writes) harness.Write(w.offset, w.bytes);
    c.check(harness.Poll(0));
  }
}

TEST(StandInWorld, RadioSwapIsDoneOnce) {
  WorldHarness harness;
  const double active = harness.world.State().nav1Mhz;
  harness.Write(0x311E, {0x30});
  harness.Write(0x311F, {0x10});
  harness.Write(0x3123, {2});
  EXPECT_EQ(harness.space->Get<uint8_t>(0x3123), 0);
  harness.Poll(1);
  EXPECT_EQ(harness.world.State().nav1Mhz, 110.30);
  EXPECT_EQ(harness.world.State().nav1StandbyMhz, active);
}

// The approach set-up swaps NAV1 (2) and then COM2 (4) within one batch: both swaps happen.
TEST(StandInWorld, TwoRadioSwapsInOneBatch) {
  WorldHarness harness;
  const AircraftState before = harness.world.State();
  harness.Write(0x3123, {2});
  harness.Write(0x3123, {4});
  const AircraftState after = harness.world.State();
  EXPECT_EQ(after.nav1Mhz, before.nav1StandbyMhz);
  EXPECT_EQ(after.com2Mhz, before.com2StandbyMhz);
  EXPECT_EQ(after.com1Mhz, before.com1Mhz);
}

// The program sets a visibility as its hundredths of a mile less 2, high byte first: read back,
// it is the visibility set.
TEST(StandInWorld, VisibilitySetReadsBackAsSet) {
  const struct {
    uint8_t high, low;
    Currency miles;
  } cases[] = {{7, 206, CCur(20)}, {0, 198, CCur(2)}, {0, 4, CCur(0.06)}, {3, 220, CCur(9.9)}, {23, 110, CCur(60)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.miles.ToDouble());
    WorldHarness harness;
    harness.Write(0x0F8D, {c.high});
    harness.Write(0x0F8C, {c.low});
    EXPECT_EQ(harness.Poll(0).Visibility, c.miles);
    EXPECT_EQ(harness.world.State().visibilityMiles, c.miles.ToDouble());
  }
}

// The program sets the local time (hour, minute, second): the local date stays, and UTC and its
// date follow from the zone of the aircraft's longitude, the time-of-day flag from the sun there.
TEST(StandInWorld, LocalTimeSetKeepsTheLocalDateAndTheFlagFollowsTheSun) {
  const struct {
    const char* where;
    double latitudeDeg, longitudeDeg;
    int utcDay;
    double utcSeconds;
    uint8_t hour, minute;  // local, as written
    int expectDay, expectHour, expectMinute, expectFlag;
  } cases[] = {
      // 06:00 on 21 June at Green Bay (UTC less 6 hours); 21:45 that evening is 03:45 UTC next day.
      {"Green Bay, evening", 44.4851, -88.1296, 172, 12 * 3600, 21, 45, 173, 3, 45, 4},
      // 08:00 on 1 January at Suva (UTC plus 12 hours), 20:00 on 31 December UTC; sunrise there
      // 05:33 local, civil dawn 05:09.
      {"Suva, before sunrise", -18.1416, 178.4419, 365, 20 * 3600, 5, 25, 365, 17, 25, 2},
      {"Suva, after sunrise", -18.1416, 178.4419, 365, 20 * 3600, 5, 45, 365, 17, 45, 1},
      // 16:00 on 31 December at Pago Pago (UTC less 11 hours), 03:00 on 1 January UTC; sunset
      // there 18:55 local, civil dusk 19:18.
      {"Pago Pago, after sunset", -14.2781, -170.7025, 1, 3 * 3600, 19, 0, 1, 6, 0, 2},
      {"Pago Pago, after dusk", -14.2781, -170.7025, 1, 3 * 3600, 19, 30, 1, 6, 30, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    AircraftState initial = DefaultAircraft();
    initial.latitudeDeg = c.latitudeDeg;
    initial.longitudeDeg = c.longitudeDeg;
    initial.dayOfYear = c.utcDay;
    initial.zuluSeconds = c.utcSeconds;
    WorldHarness harness(initial);
    harness.Write(0x0238, {c.hour});
    harness.Write(0x0239, {c.minute});
    harness.Write(0x023A, {0});
    const SimSnapshot s = harness.Poll(0);
    EXPECT_EQ(s.DayOfYear, c.expectDay);
    EXPECT_EQ(s.ZuluHour, c.expectHour);
    EXPECT_EQ(s.ZuluMinute, c.expectMinute);
    EXPECT_EQ(s.TimeOfDay, c.expectFlag);
    EXPECT_EQ(harness.space->Get<uint8_t>(0x0238), c.hour);
    EXPECT_EQ(harness.space->Get<uint8_t>(0x0239), c.minute);
  }
}

// The flag follows the clock as it runs: parked at Greenwich on 21 June from 20:10 UTC, day until
// sunset at 20:21, dusk until 21:09, then night.
TEST(StandInWorld, TimeOfDayFollowsTheRunningClockThroughSunset) {
  AircraftState initial = DefaultAircraft();
  initial.latitudeDeg = 51.4779;
  initial.longitudeDeg = -0.0015;
  initial.zuluSeconds = 20 * 3600 + 10 * 60;
  WorldHarness harness(initial);
  EXPECT_EQ(harness.Poll(0).TimeOfDay, 1);
  EXPECT_EQ(harness.Poll(15 * 60).TimeOfDay, 2);
  const SimSnapshot later = harness.Poll(70 * 60);
  EXPECT_EQ(later.TimeOfDay, 4);
  EXPECT_EQ(later.ZuluHour, 21);
  EXPECT_EQ(later.ZuluMinute, 20);
}

// The approach placement as the program queues it: a 3 degree final of 3 nm to a field at 700 ft.
TEST(StandInWorld, PlacementPutsTheAircraftOnFinalPaused) {
  WorldHarness harness;
  harness.WriteValue<int32_t>(0x0574, 3048);  // safe altitude first
  harness.WriteValue<int64_t>(0x0560, static_cast<int64_t>(std::nearbyint(51.47 / 90 * 10001750.0 * 65536 * 65536)));
  harness.WriteValue<int64_t>(0x0568, static_cast<int64_t>(std::nearbyint(-0.41 / 360 * 65536.0 * 65536 * 65536 * 65536)));
  harness.WriteValue<int32_t>(0x0574, 504);
  harness.WriteValue<int32_t>(0x0570, 0);
  harness.WriteValue<int32_t>(0x0578, 0);
  harness.WriteValue<int32_t>(0x057C, 0);
  harness.WriteValue<int32_t>(0x0580, -1073741824);  // -90 degrees
  harness.WriteValue<int16_t>(0x0262, 1);
  harness.WriteValue<int32_t>(0x055C, 0);
  harness.WriteValue<int32_t>(0x0558, 90);

  const SimSnapshot s = harness.Poll(0.5);
  EXPECT_NEAR(s.Latitude, 51.47, 1e-9);
  EXPECT_NEAR(s.Longitude, -0.41, 1e-9);
  EXPECT_EQ(s.Altitude, 1654);  // 504 m
  EXPECT_EQ(s.TrueHeading, 270);
  EXPECT_EQ(s.Pitch, 0);
  EXPECT_EQ(s.OnGround, 0);
  EXPECT_EQ(s.Paused, True);
  EXPECT_EQ(s.IndicatedAirspeed, 90);
  EXPECT_NEAR(s.GroundSpeed, 90, 2);
  EXPECT_EQ(s.ParkingBrake, False);
}

TEST(StandInWorld, PlacementBelowTheGroundStandsOnIt) {
  WorldHarness harness;  // the default field is at 1416 ft
  harness.WriteValue<int32_t>(0x0574, 100);
  harness.WriteValue<int32_t>(0x0570, 0);
  const AircraftState s = harness.world.State();
  EXPECT_TRUE(s.onGround);
  EXPECT_EQ(s.altitudeFt, s.groundElevationFt);
}

TEST(StandInWorld, PauseFreezesTheWorldUntilThePilotEndsIt) {
  AircraftState airborne = DefaultAircraft();
  airborne.onGround = false;
  airborne.altitudeFt = 5000;
  airborne.indicatedAirspeedKt = airborne.groundSpeedKt = 100;
  WorldHarness harness(airborne);
  harness.world.SetResumeAfterPause(5);
  harness.Poll(1);
  harness.WriteValue<int16_t>(0x0262, 1);
  const AircraftState paused = harness.world.State();

  SimSnapshot s = harness.Poll(4);
  EXPECT_EQ(s.Paused, True);
  EXPECT_EQ(harness.world.State().longitudeDeg, paused.longitudeDeg);
  EXPECT_EQ(harness.world.State().zuluSeconds, paused.zuluSeconds);

  s = harness.Poll(8);  // resumed at 6, flown for 2 seconds
  EXPECT_EQ(s.Paused, False);
  EXPECT_DOUBLE_EQ(harness.world.State().zuluSeconds, paused.zuluSeconds + 2);
  EXPECT_NE(harness.world.State().longitudeDeg, paused.longitudeDeg);

  harness.world.SetResumeAfterPause(-1);
  harness.WriteValue<int16_t>(0x0262, 1);
  EXPECT_EQ(harness.Poll(1000).Paused, True);
  harness.WriteValue<int16_t>(0x0262, 0);  // the program ends the pause itself
  EXPECT_EQ(harness.Poll(1001).Paused, False);
}

TEST(StandInWorld, ScriptPlaysOnTheWorldClockAndStopsInAPause) {
  std::string error;
  auto script = ParseFlightScript(
      "0   alt=1000 ground=0 ias=100 hdg=90 zulu=10:00:00\n"
      "60  alt=2000 ias=120\n",
      error);
  ASSERT_TRUE(script) << error;
  WorldHarness harness;
  harness.now = 100;
  harness.world.PlayScript(*script);
  harness.Poll(100);  // the script starts at the world's first batch

  SimSnapshot s = harness.Poll(130);
  EXPECT_NEAR(s.Altitude, 1500, 4);
  EXPECT_EQ(s.IndicatedAirspeed, 110);
  EXPECT_EQ(s.ZuluHour, 10);
  EXPECT_EQ(s.ClockSecond, 30);

  harness.world.SetResumeAfterPause(10);
  harness.WriteValue<int16_t>(0x0262, 1);
  harness.Poll(135);
  EXPECT_EQ(harness.world.ScriptTime(), 30);
  s = harness.Poll(150);  // resumed at 140
  EXPECT_EQ(harness.world.ScriptTime(), 40);
  EXPECT_EQ(s.ZuluMinute, 0);
  EXPECT_EQ(s.ClockSecond, 40);
}

TEST(StandInWorld, AScriptedPauseShowsAsPausedAndTheScriptPlaysOn) {
  std::string error;
  auto script = ParseFlightScript(
      "0   alt=1000 ground=0 ias=100 zulu=10:00:00 paused=0 link_down=0\n"
      "10  paused=1 link_down=1\n"
      "20  alt=2000 paused=0 link_down=0\n",
      error);
  ASSERT_TRUE(script) << error;
  WorldHarness harness;
  harness.world.PlayScript(*script);
  harness.Poll(0);
  EXPECT_FALSE(harness.world.LinkDown());
  SimSnapshot s = harness.Poll(15);
  EXPECT_TRUE(IsTrue(s.Paused));
  EXPECT_TRUE(harness.world.LinkDown());
  EXPECT_EQ(harness.world.ScriptTime(), 15);
  s = harness.Poll(20);
  EXPECT_FALSE(IsTrue(s.Paused));
  EXPECT_FALSE(harness.world.LinkDown());
  EXPECT_NEAR(s.Altitude, 2000, 4);
}

TEST(StandInWorld, ScriptedValuesWinOverWritesOthersKeepThem) {
  std::string error;
  auto script = ParseFlightScript("0 alt=3000 ground=0 ias=100\n", error);
  ASSERT_TRUE(script) << error;
  WorldHarness harness;
  harness.world.PlayScript(*script);
  harness.WriteValue<int32_t>(0x0574, 100);   // a placement the script overrides
  harness.WriteValue<uint16_t>(0x0C4E, 123);  // a course it does not give
  const SimSnapshot s = harness.Poll(1);
  EXPECT_NEAR(s.Altitude, 3000, 4);
  EXPECT_EQ(s.Nav1Obs, 123);
}

// A scripted fire: the flags stay set in the polls after the write while the script plays on,
// and the engine keeps running.
TEST(StandInWorld, AnEngineFireWrittenStaysSetAndTheEngineRuns) {
  std::string error;
  auto script = ParseFlightScript("0 alt=1416 ground=1416 ias=0 engines=2 running_1=1 running_2=1 com2=121.9\n", error);
  ASSERT_TRUE(script) << error;
  WorldHarness harness;
  harness.world.PlayScript(*script);
  harness.Poll(0);
  harness.Write(0x3366, {2});
  for (double at : {0.5, 1.0}) {
    const SimSnapshot s = harness.Poll(at);
    EXPECT_EQ(s.EngineFire1, False);
    EXPECT_EQ(s.EngineFire2, True);
    EXPECT_EQ(s.EngineRunning2, True);
  }
}

// A byte written into a word changes that byte only: the mixture's high byte keeps its low byte.
TEST(StandInWorld, AByteIntoAWordKeepsTheOtherByte) {
  AircraftState initial = DefaultAircraft();
  initial.engines[0].mixture = 0x1234 / 16384.0;
  WorldHarness harness(initial);
  harness.Write(0x0891, {0x40});
  EXPECT_EQ(harness.Poll(0).Mixture1, 0x4034);
}

TEST(StandInWorld, TheLightAircraftAsTheMonitorReadsIt) {
  WorldHarness harness;
  const SimSnapshot s = harness.Poll(0);
  EXPECT_EQ(s.Flag07A0, True);
  EXPECT_EQ(s.EngineType, "Piston");
  EXPECT_EQ(s.MaxSpeed, 163);
}

TEST(StandInWorld, BytesTheAircraftDoesNotHoldAreLeftAsWritten) {
  WorldHarness harness;
  harness.Write(0xE06A, {5});
  harness.Write(0xF06A, {5});
  harness.Write(0xF068, {8});
  harness.Write(0x0830, {2, 0, 0, 0});
  harness.Poll(1);
  EXPECT_EQ(harness.space->Get<uint8_t>(0xE06A), 5);
  EXPECT_EQ(harness.space->Get<uint8_t>(0xF06A), 5);
  EXPECT_EQ(harness.space->Get<uint8_t>(0xF068), 8);
  EXPECT_EQ(harness.space->Get<uint32_t>(0x0830), 2u);
}

TEST(StandInWorld, AnEngineFailBitStopsThatEngineScriptedOrFlown) {
  std::string error;
  auto script = ParseFlightScript("0 engines=2 running_1=1 running_2=1 alt=3000 ground=0\n", error);
  ASSERT_TRUE(script) << error;
  for (const bool scripted : {true, false}) {
    AircraftState twin = DefaultAircraft();
    twin.engineCount = 2;
    twin.engines[0].combustion = twin.engines[1].combustion = true;
    WorldHarness harness(twin);
    if (scripted) harness.world.PlayScript(*script);
    harness.Poll(1);
    harness.Write(0x0B6B, {2});
    const SimSnapshot s = harness.Poll(2);
    EXPECT_EQ(s.EngineFailMask, 2) << scripted;
    EXPECT_TRUE(IsTrue(s.EngineRunning1)) << scripted;
    EXPECT_FALSE(IsTrue(s.EngineRunning2)) << scripted;
  }
}

TEST(StandInWorld, HandshakeWordsAreNeverTouched) {
  WorldHarness harness;
  harness.space->Set<uint32_t>(0x3304, 0x49740000);
  harness.space->Set<uint16_t>(0x3308, 8);
  harness.space->Set<uint16_t>(0x330A, 0xFADE);
  harness.Poll(1);
  EXPECT_EQ(harness.space->Get<uint32_t>(0x3304), 0x49740000u);
  EXPECT_EQ(harness.space->Get<uint16_t>(0x3308), 8);
  EXPECT_EQ(harness.space->Get<uint16_t>(0x330A), 0xFADE);
}

}  // namespace
}  // namespace vantorra::sim
