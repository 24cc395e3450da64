// The in-flight services: the damage sound once per flight, the autopilot's use by phase and
// height, the gear-up call, the background chatter, and the flight's day time and distance.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using InFlight = CheckTable;

// The exact damage request each crossing of the limit must produce.
const std::string kDamage = "PlayAndPurge\tEffectHardLanding.WAV\t0\t0";

// A counter that stands at 40 plays the damage sound and steps to 41, so the next poll past 40
// stays silent. At 39 or 41 nothing plays and nothing changes. Each counter is checked on its own,
// so both at 40 give two sounds.
TEST_F(InFlight, TheDamageSoundComesOnceAtFortyPolls) {
  struct Case {
    const char* name;
    Integer flapsBefore, gearBefore;
    std::vector<std::string> sounds;
    Integer flapsAfter, gearAfter;
  };
  const Case cases[] = {
      {"39 and 41: nothing", 39, 41, {}, 39, 41},
      {"flaps at 40", 40, 0, {kDamage}, 41, 0},
      {"both at 40", 40, 40, {kDamage, kDamage}, 41, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh fixture, so one case's records and log cannot leak into the
    // next.
    TearDown();
    SetUp();
    CurrentFlightRecord().FlapSpeedExceeded = c.flapsBefore;
    CurrentFlightRecord().GearSpeedExceeded = c.gearBefore;
    PollContext p = Context();
    InFlightServices(p);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(CurrentFlightRecord().FlapSpeedExceeded, c.flapsAfter);
    EXPECT_EQ(CurrentFlightRecord().GearSpeedExceeded, c.gearAfter);
  }
}

// The case table gives these limits. A light aircraft counts autopilot use in Take Off at any
// height shown and in Cruise up to 950 ft but not at 951. A heavy aircraft counts in Landing up to
// 900 ft and in Take Off up to 600 ft, but not in Cruise at 200 ft.
TEST_F(InFlight, TheAutopilotCountsOutsideThePhasesThatAllowIt) {
  struct Case {
    const char* name;
    bool heavy;
    FlightMode mode;
    long long feet;
    Integer used;
  };
  const Case cases[] = {
      {"light, Take Off, 3000 ft", false, Mode(false, true, false, false), 3000, 1},
      {"light, Cruise, 900 ft", false, Mode(false, false, true, false), 900, 1},
      {"light, Cruise, 950 ft", false, Mode(false, false, true, false), 950, 1},
      {"light, Cruise, 951 ft", false, Mode(false, false, true, false), 951, 0},
      {"heavy, Cruise, 200 ft", true, Mode(false, false, true, false), 200, 0},
      {"heavy, Landing, 800 ft", true, Mode(false, false, false, true), 800, 1},
      {"heavy, Landing, 901 ft", true, Mode(false, false, false, true), 901, 0},
      {"heavy, Take Off, 600 ft", true, Mode(false, true, false, false), 600, 1},
      {"heavy, Take Off, 601 ft", true, Mode(false, true, false, false), 601, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetHeavy(now, c.heavy);
    SetMode(c.mode);
    // This sets both snapshots, so the height is the same in the previous poll and this one.
    Both([&](SimSnapshot& s) {
      At(s, c.feet);
      s.AutopilotMaster = True;
    });
    PollContext p = Context();
    InFlightServices(p);
    EXPECT_EQ(CurrentFlightRecord().AutopilotUsed, c.used);
  }
}

// The count rises on each of the 41 polls, but each text is displayed only once over the whole
// run, not once per poll.
TEST_F(InFlight, TheAutopilotTextsComeOnceEach) {
  TakeOff();
  now.AutopilotMaster = True;
  for (int poll = 1; poll <= 41; ++poll) {
    PollContext p = Context();
    InFlightServices(p);
    NextPoll();
  }
  EXPECT_EQ(CurrentFlightRecord().AutopilotUsed, 41);
  EXPECT_EQ(Displays(), (std::vector<std::string>{"DisplayFSMessage\tDo you *want* AutoPilot on?\t4",
                                                  "DisplayFSMessage\tScore loses 33% due to AutoPilot.\t8"}));
}

// The gear-up call needs a heavy aircraft climbing more than 10 ft between polls through 650 ft
// with the gear down. A climb of exactly 10 ft, or a light aircraft, gives nothing.
TEST_F(InFlight, GearUpCallAndChatter) {
  Run({
          {"heavy, climbing 11 ft through 650 ft with the gear down",
           [](CheckTable& t) {
             SetHeavy(t.now);
             t.TakeOff();
             At(t.prev, 639);
             At(t.now, 650);
           },
           {"PlayPerhaps\tPositiveRateGearUP.wav\t102\t60\t4"}},
          {"light, the same: nothing",
           [](CheckTable& t) {
             t.TakeOff();
             At(t.prev, 639);
             At(t.now, 650);
           },
           {}},
          {"heavy, climbing 10 ft: nothing",
           [](CheckTable& t) {
             SetHeavy(t.now);
             t.TakeOff();
             At(t.prev, 640);
             At(t.now, 650);
           },
           {}},
      },
      InFlightServices);

  // With background sounds on, a Boeing 737 gets one location check and one instructor remark.
  // This happens in Take Off at 2950 ft but not at 2000 ft, and in Cruise at 2000 ft but not at
  // 950 ft.
  struct Case {
    const char* name;
    bool takeOff;
    long long feet;
    int chatter;
  };
  const Case cases[] = {
      {"Boeing 737 taking off at 2000 ft: none", true, 2000, 0},
      {"Boeing 737 taking off at 2950 ft", true, 2950, 1},
      {"Boeing 737 in Cruise at 2000 ft", false, 2000, 1},
      {"Boeing 737 in Cruise at 950 ft: none", false, 950, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    options.backgroundSounds = true;
    aircraft.boeing737 = true;
    SetMode(c.takeOff ? Mode(false, true, false, false) : Mode(false, false, true, false));
    At(now, c.feet);
    PollContext p = Context();
    InFlightServices(p);
    EXPECT_EQ(seams.log.Count("CheckLocation"), c.chatter);
    EXPECT_EQ(seams.log.Count("RandomInstructorRemark"), c.chatter);
  }
}

// Both airborne polls add their ground speed, so 120 + 120 = 240 in all, and the ground poll adds
// nothing. Only the poll with time of day 1 adds to the day hours, which come to 0.5.
TEST_F(InFlight, FlightAccountingInTheAirOnly) {
  now.TimeOfDay = 1;
  now.GroundSpeed = 120;
  PollContext day = Context();
  FlightAccounting(day);
  now.TimeOfDay = 2;
  PollContext night = Context();
  FlightAccounting(night);
  now.OnGround = 1;
  PollContext ground = Context();
  FlightAccounting(ground);
  EXPECT_EQ(CurrentFlightRecord().DayHours, CCur(0.5));
  EXPECT_EQ(CurrentFlightRecord().DistanceSum, CCur(240));
}

}  // namespace
}  // namespace vantorra
