// The traffic monitors: the nearest slot, its clock position, the spacing and collision
// warnings and the announcements of a change.
#include "instructor/traffic_monitor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flight/flight_state.h"
#include "instructor/instructor_fixture.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_state.h"
#include "support/recording_seams.h"

namespace vantorra::instructor {
namespace {

// Traffic stands on the table's grid (four decimals of a degree); the aircraft is placed at an
// exact distance from it.
constexpr double kTrafficLatitude = 47, kTrafficLongitude = 8;
// Used only to turn the traffic's latitude into radians for the cosine in AircraftFrom.
constexpr double kPi = 3.14159265358979;
// Converts feet to degrees of latitude at 6076 ft to the nautical mile and 60 minutes to the
// degree, so 607.6 ft gives 0.1 / 60 ≈ 0.001667 degrees.
double Degrees(double feet) { return feet / 6076 / 60; }

class Traffic : public testsupport::InstructorSoundTest {
 protected:
  void SetUp() override {
    InstructorSoundTest::SetUp();
    // A PollCount of 23 is the first poll at which the monitors act; NothingBeforeThe23rdPoll
    // shows that 22 leaves everything untouched.
    flight::Flight().monitor.PollCount = 23;
    flight::Flight().mode.FlightMode.Taxiing = True;
    Now().OnGround = 1;
    // A ground speed of 8 lets the ground spacing warnings sound; GroundSpacingByClockPosition
    // lowers it to 1 to show that standing still silences them.
    Now().GroundSpeed = 8;
    Prev().OnGround = 1;
  }
  // Now and Prev are the current and previous snapshots, which the monitors compare to decide
  // whether something changed.
  static SimSnapshot& Now() { return CurrentSnapshot(); }
  static SimSnapshot& Prev() { return PreviousSnapshot(); }

  // Overwrites all four fields of one slot, so a loop can reuse a slot case after case; the
  // position passes through CCur, so it is stored on the table's grid.
  static void PutTraffic(TrafficTable& table, int slot, Byte state, const std::string& ident = "",
                         double latitude = kTrafficLatitude, double longitude = kTrafficLongitude) {
    table.Latitude[slot] = CCur(latitude);
    table.Longitude[slot] = CCur(longitude);
    table.State[slot] = state;
    table.AtcId[slot] = ident;
  }
  // The aircraft, heading north, `feet` from the traffic: ahead (it lies north) or at 3 o'clock.
  static void AircraftFrom(double feet, bool ahead) {
    Now().MagneticHeading = 0;
    // Ahead: the aircraft sits south of the traffic, so with heading 0 the traffic lies at 12
    // o'clock.
    Now().Latitude = kTrafficLatitude - (ahead ? Degrees(feet) : 0);
    // At 3 o'clock the aircraft sits west, and the longitude step is divided by cos(47°) ≈ 0.682
    // so the east-west gap is really `feet`; 100 ft gives 0.000274 degrees of latitude but about
    // 0.000402 of longitude.
    Now().Longitude = kTrafficLongitude - (ahead ? 0 : Degrees(feet) / std::cos(kTrafficLatitude * kPi / 180));
  }
};

// The cases show that OClock adds 360 to a negative angle and writes it back, and rounds angle /
// 30 half to even: 15 gives 0.5, which rounds to 0, shown as 12; 45 gives 1.5, which rounds to 2;
// 75 gives 2.5, which also rounds to 2; 359 rounds up to 12.
TEST(OClock, RoundsHalfToEvenAndFoldsNegativeAngles) {
  const struct {
    Long angle;
    Integer clock;
    Long writtenBack;
  } cases[] = {{15, 12, 15}, {45, 2, 45}, {75, 2, 75}, {-15, 12, 345}, {0, 12, 0}, {180, 6, 180}, {-180, 6, 180}, {359, 12, 359}};
  for (const auto& c : cases) {
    Long angle = c.angle;
    EXPECT_EQ(OClock(angle), c.clock) << c.angle;
    EXPECT_EQ(angle, c.writtenBack) << c.angle;
  }
}

// Codes are trimmed and matched without regard to case (" b738 ", "dc-10"); A319 falls back to the
// general Airbus sound while A320 has its own; a code on no list says Aircraft.wav, and an empty
// or blank code says nothing.
TEST_F(Traffic, AircraftTypesByTheirLists) {
  const struct {
    const char* code;
    std::vector<std::string> sounds;
  } cases[] = {
      {" b738 ", {"PlayAlways\t737.wav"}},
      {"KINGAIR", {"PlayAlways\tKingAir.wav"}},
      {"A320", {"PlayAlways\tA320.wav"}},
      {"A319", {"PlayAlways\tAirbus.wav"}},
      {"dc-10", {"PlayAlways\tDC10.wav"}},
      {"ABCDEFGHIJKLMNO", {"PlayAlways\tAircraft.wav"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    // Reading Sounds() after each case also empties it for the next case;
    // GroundReportOfAStateWithoutWordEndsInTheType relies on this to discard sounds.
    SayAircraftType(sound, c.code);
    EXPECT_EQ(Sounds(), c.sounds) << '"' << c.code << '"';
  }
}

TEST_F(Traffic, NothingBeforeThe23rdPoll) {
  PutTraffic(Now().GroundTraffic, 4, 0);
  AircraftFrom(100, true);
  // 17 marks SlotCount, so the test can see whether the monitor wrote to it.
  Now().GroundTraffic.SlotCount = 17;
  flight::Flight().monitor.PollCount = 22;
  instructor.ProcessTCASGround(Poll());
  instructor.ProcessTCASAir(Poll());
  EXPECT_EQ(Now().GroundTraffic.SlotCount, 17);
  EXPECT_EQ(flight::Flight().traffic.Ground.Nearest, flight::kNoTrafficSlot);
  EXPECT_TRUE(Sounds().empty());
  flight::Flight().monitor.PollCount = 23;
  instructor.ProcessTCASGround(Poll());
  // Once active, the monitor replaces SlotCount with the nearest slot it found, so the previous
  // snapshot's SlotCount holds the previous nearest slot.
  EXPECT_EQ(Now().GroundTraffic.SlotCount, 4);
  EXPECT_EQ(flight::Flight().traffic.Ground.Nearest, 4);
}

TEST_F(Traffic, TheNearestSlotAmongAllOf1To95) {
  // Slot 95 lies beyond a decoded count word of 3 and still takes part; two equal distances
  // keep the lower slot; a slot at the aircraft's own position is never chosen.
  AircraftFrom(500, true);
  // A count word of 3 would exclude slot 95 if the count limited the search.
  Now().GroundTraffic.SlotCount = 3;
  // Every slot starts far away at latitude 40, so only the slots placed afterwards can be nearest.
  for (int i = 1; i <= 95; ++i) PutTraffic(Now().GroundTraffic, i, 0, "", 40, 8);
  PutTraffic(Now().GroundTraffic, 95, 0);
  PutTraffic(Now().GroundTraffic, 60, 0);
  // Slot 2 is placed exactly on the aircraft, after both positions are rounded the same way,
  // giving a distance of zero that must be skipped.
  PutTraffic(Now().GroundTraffic, 2, 0, "", CCur(Now().Latitude).ToDouble(), Now().Longitude);
  Now().Latitude = CCur(Now().Latitude).ToDouble();
  instructor.ProcessTCASGround(Poll());
  EXPECT_EQ(Now().GroundTraffic.SlotCount, 60);
  EXPECT_EQ(flight::Flight().traffic.Ground.Nearest, 60);
  // The stored distance equals its own floor, so it is kept in whole feet.
  EXPECT_EQ(Now().GroundTraffic.NearestDistance, CCur(std::floor(Now().GroundTraffic.NearestDistance.ToDouble())));
  EXPECT_EQ(flight::Flight().traffic.Ground.Clock, 12);

  // A fast ground slot taking off is passed over.
  Now().GroundTraffic.GroundSpeed[60] = 21;
  Now().GroundTraffic.State[60] = 138;
  instructor.ProcessTCASGround(Poll());
  EXPECT_EQ(flight::Flight().traffic.Ground.Nearest, 95);
}

// Straight ahead, danger close sounds at 140 ft, more spacing at 180 ft and nothing at 190 ft. At
// 3 o'clock the bands are tighter: 90 ft, 120 ft and nothing at 160 ft.
TEST_F(Traffic, GroundSpacingByClockPosition) {
  const struct {
    double feet;
    bool ahead;
    std::vector<std::string> sounds;
  } cases[] = {
      {140, true, {"PlayPerhaps\tTrafficGroundDangerClose.wav\t56\t90\t4"}},
      {180, true, {"PlayPerhaps\tTrafficGroundMoreSpacing.wav\t57\t90\t4"}},
      {190, true, {}},
      {120, false, {"PlayPerhaps\tTrafficGroundMoreSpacing.wav\t57\t90\t4"}},
      {90, false, {"PlayPerhaps\tTrafficGroundDangerClose.wav\t56\t90\t4"}},
      {160, false, {}},
  };
  for (const auto& c : cases) {
    PutTraffic(Now().GroundTraffic, 7, 0);
    AircraftFrom(c.feet, c.ahead);
    instructor.ProcessTCASGround(Poll());
    EXPECT_EQ(Sounds(), c.sounds) << c.feet << (c.ahead ? " ahead" : " at 3");
  }
  // Both standing still: no warning.
  Now().GroundSpeed = 1;
  AircraftFrom(90, false);
  instructor.ProcessTCASGround(Poll());
  EXPECT_TRUE(Sounds().empty());
}

// Clock, type and state are announced on a change of state, on a new nearest slot, or on closing
// from beyond 600 ft to inside it (620 to 590, but not 600 to 590). Nothing is said for state 129,
// for an unchanged state with no other change, for traffic beyond 900 ft, or for the 130 to 131
// step.
TEST_F(Traffic, GroundAnnouncementOfAChange) {
  const struct {
    const char* name;
    Byte previousState, state;
    double previousFeet, feet;
    int previousSlot;
    std::vector<std::string> sounds;
  } cases[] = {
      {"taking off to taxiing out", 138, 136, 500, 500, 9,
       {"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\t737.wav", "PlayAlways\tIsTaxiingOut.wav"}},
      {"closed in past 600 ft", 136, 136, 620, 590, 9,
       {"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\t737.wav", "PlayAlways\tIsTaxiingOut.wav"}},
      {"already inside 600 ft", 136, 136, 600, 590, 9, {}},
      {"a new nearest slot", 136, 136, 500, 500, 8,
       {"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\t737.wav", "PlayAlways\tIsTaxiingOut.wav"}},
      {"state 129 passed over", 138, 129, 500, 500, 9, {}},
      {"state 255 unchanged", 255, 255, 600, 590, 9, {}},
      {"beyond 900 ft", 138, 136, 950, 950, 9, {}},
      {"one state up", 130, 131, 500, 500, 9, {}},
  };
  for (const auto& c : cases) {
    PutTraffic(Prev().GroundTraffic, 9, c.previousState);
    Prev().GroundTraffic.SlotCount = c.previousSlot;
    // The previous distance is what the 600 ft crossing is measured against.
    Prev().GroundTraffic.NearestDistance = CCur(c.previousFeet);
    PutTraffic(Now().GroundTraffic, 9, c.state, "B738");
    AircraftFrom(c.feet, true);
    instructor.ProcessTCASGround(Poll());
    EXPECT_EQ(Sounds(), c.sounds) << c.name;
  }
}

TEST_F(Traffic, GroundReportOfAStateWithoutWordEndsInTheType) {
  // 255 is above 135: the clock and the type are said; the state comparisons do not overflow.
  PutTraffic(Prev().GroundTraffic, 9, 255);
  PutTraffic(Now().GroundTraffic, 9, 255, "C172");
  AircraftFrom(400, true);
  instructor.ProcessTCASGround(Poll());
  // Discards whatever the monitor itself played, so only the direct announcement is checked.
  Sounds();
  AnnounceGroundTraffic(Poll());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\tCESSNA172.wav"}));
}

class AirTraffic : public Traffic {
 protected:
  void SetUp() override {
    Traffic::SetUp();
    // Clears every mode flag first, so the taxiing flag set by the base fixture does not stay on
    // beside cruise.
    flight::Flight().mode.FlightMode = {};
    flight::Flight().mode.FlightMode.Cruise = True;
    Now().OnGround = 0;
    Now().IndicatedAirspeed = 100;
    Now().Altitude = 3000;
    Now().RadioAltitude = CCur(2500);
  }
  // Nearest air traffic `feet` ahead, `above` ft higher, in the same slot and state as before.
  void Crossing(double previousFeet, double feet, double above) {
    // Both snapshots hold slot 5 in state 140 as nearest, so neither a state change nor a new slot
    // triggers; only the distance rings and the height difference decide.
    PutTraffic(Prev().AirTraffic, 5, 140);
    Prev().AirTraffic.SlotCount = 5;
    Prev().AirTraffic.NearestDistance = CCur(previousFeet);
    PutTraffic(Now().AirTraffic, 5, 140, "B738");
    Now().AirTraffic.Altitude[5] = CCur(3000 + above);
    AircraftFrom(feet, true);
  }
};

// 3100 to 2950 ft, 200 ft below, crosses the 3000 ft ring; 3000.2 ft has not crossed it; 1600 to
// 1450 ft crosses the 1500 ft ring; 350 ft above is too far vertically; 1200 to 900 ft at the same
// level gives the pass-right warning instead of a clock call.
TEST_F(AirTraffic, RingsCrossedInward) {
  const struct {
    double previousFeet, feet, above;
    std::vector<std::string> sounds;
  } cases[] = {
      {3100, 2950, -200, {"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\tTrafficAirDanger3.wav"}},
      {3100, 3000.2, -200, {}},
      {1600, 1450, 100, {"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\tTrafficAirDanger2.wav"}},
      {3100, 2950, 350, {}},
      {1200, 900, 0, {"PlayPerhaps\tTrafficAirDangerPassRight.wav\t55\t30\t4"}},
  };
  for (const auto& c : cases) {
    Crossing(c.previousFeet, c.feet, c.above);
    instructor.ProcessTCASAir(Poll());
    EXPECT_EQ(Sounds(), c.sounds) << c.previousFeet << " -> " << c.feet;
  }
}

TEST_F(AirTraffic, AnnouncementOfANewStateWithHeightAndVerticalSpeed) {
  Crossing(9000, 8000, 600);
  // The change from 138 to 140 gives the announcement: 600 ft above says High, and -300 ft/min
  // says IsDescending.
  Prev().AirTraffic.State[5] = 138;
  Now().AirTraffic.VerticalSpeed[5] = -300;
  instructor.ProcessTCASAir(Poll());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"SpeakThisNumberAlways\t12", "PlayAlways\tOClock.wav", "PlayAlways\tHigh.wav",
                                                "PlayAlways\t737.wav", "PlayAlways\tIsDescending.wav"}));
  // Low in the landing phase: nothing.
  flight::Flight().mode.FlightMode = {};
  flight::Flight().mode.FlightMode.Landing = True;
  // In landing mode at 200 ft radio altitude, air traffic is not announced.
  Now().RadioAltitude = CCur(200);
  instructor.ProcessTCASAir(Poll());
  EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace vantorra::instructor
