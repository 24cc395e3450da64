// The lights monitor: a reminder seven seconds of flight time after a light is in the wrong
// state, re-armed after it speaks and forgotten when the light is put right; the choice of the
// navigation light's message in the poll of the mixture cut-off; the quiet band near the ground;
// the taxi light by day and night; the landing light's band around 10000 ft.
#include "check_cases.h"
#include "core/sim_clock.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;

constexpr Byte kNav = 1, kBeacon = 2, kLanding = 4, kTaxi = 8, kStrobes = 16;

std::string Light(const char* wav) { return testsupport::PerhapsRequest(wav, 14, 30, 4); }

class Lights : public CheckTable {
 public:
  void SetUp() override {
    CheckTable::SetUp();
    StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
    options.monitorUseOfLights = true;
    options.monitorLights = {true, true, true, true, true};
    // A light aircraft taxiing by day, engine running, the lights as they should be.
    SetMode(Mode(true, false, false, false));
    now = OnTheGround();
    now.ClockSecond = 20;
    now.GroundSpeed = 8;
    now.Flag07A0 = True;
    now.EngineCount = 1;
    now.EngineRunning1 = True;
    now.Mixture1 = 16384;
    now.TimeOfDay = 1;
    now.Lights = kNav | kBeacon;
    prev = now;
  }
  // Every reminder due in this poll (20 s of flight time).
  void AllDue() {
    auto& r = Flight().reminders;
    for (Currency* due : {&r.LightsNavOnDue, &r.LightsNavOffDue, &r.LightsBeaconOnDue, &r.LightsBeaconOffDue,
                          &r.LightsStrobesOnDue, &r.LightsStrobesOffDue, &r.LightsTaxiOnDue, &r.LightsTaxiOffDue,
                          &r.LightsLandingOnDue, &r.LightsLandingOffDue})
      *due = CCur(20);
  }
  void Poll() {
    CurrentSnapshot() = now;
    PollContext p = Context();
    LightsMonitor(p);
  }
  void Run(const std::vector<CheckCase>& cases) { CheckTable::Run(cases, LightsMonitor); }
};

TEST_F(Lights, WhichReminderSpeaksWhenDue) {
  Run({
      {"lights right for a day taxi: nothing", [](CheckTable& t) { static_cast<Lights&>(t).AllDue(); }, {}},
      {"night taxi, taxi light off",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.TimeOfDay = 4;
       },
       {Light("LightsTaxiOn.wav")}},
      {"heavy by day, taxi light off",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         SetHeavy(t.now);
       },
       {Light("LightsTaxiOn.wav")}},
      {"mixture cut in the due poll",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.Mixture1 = 0;
         t.now.EngineRunning1 = False;
       },
       {Light("LightsNavOff.wav"), Light("LightsBeaconOff.wav")}},
      {"mixture cut before",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.Both([](SimSnapshot& s) {
           s.Mixture1 = 0;
           s.EngineRunning1 = False;
         });
       },
       {Light("LightsNAVOffUnlessStarting.wav"), Light("LightsBeaconOffUnlessStarting.wav")}},
      {"Boeing 737 starting, valves closed: no beacon reminder",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.aircraft.boeing737 = true;
         t.Both([](SimSnapshot& s) { s.Magnetos1 = 1; });
       },
       {}},
      {"engine stopped on the ground, mixture rich: nothing",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.Lights = kBeacon;
         t.now.EngineRunning1 = False;
       },
       {}},
      {"the monitor off: nothing",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.TimeOfDay = 4;
         t.options.monitorUseOfLights = false;
       },
       {}},
      {"flag 07A0 clear: nothing",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.TimeOfDay = 4;
         t.now.Flag07A0 = False;
       },
       {}},
      {"taxi light unchecked: nothing",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.now.TimeOfDay = 4;
         t.options.monitorLights[3] = false;
       },
       {}},
  });
}

// Cruise with every light switched wrongly, each reminder due.
void WrongInTheAir(CheckTable& t, long long feet, Long indicated) {
  static_cast<Lights&>(t).AllDue();
  t.Cruise();
  t.now.OnGround = 0;
  t.now.GroundSpeed = 100;
  CheckTable::At(t.now, feet);
  t.now.IndicatedAltitude = indicated;
  t.now.Lights = kTaxi;
}

TEST_F(Lights, NearTheGroundAndAroundTenThousandFeet) {
  Run({
      // The taxi light's off-reminder waits for 900 ft.
      {"light aircraft at 700 ft", [](CheckTable& t) { WrongInTheAir(t, 700, 1700); },
       {Light("LightsNavOn.wav"), Light("LightsBeaconOn.wav"), Light("LightsStrobesOn.wav")}},
      {"light aircraft at 500 ft: quiet", [](CheckTable& t) { WrongInTheAir(t, 500, 1500); }, {}},
      {"heavy aircraft at 1000 ft: quiet",
       [](CheckTable& t) {
         WrongInTheAir(t, 1000, 2000);
         SetHeavy(t.now);
       },
       {}},
      {"heavy aircraft at 1001 ft",
       [](CheckTable& t) {
         WrongInTheAir(t, 1001, 2001);
         SetHeavy(t.now);
       },
       {Light("LightsNavOn.wav"), Light("LightsBeaconOn.wav"), Light("LightsStrobesOn.wav"), Light("LightsTaxiOff.wav"),
        Light("LightsLandingOn.wav")}},
      {"heavy at 9899 ft", [](CheckTable& t) {
         WrongInTheAir(t, 8899, 9899);
         SetHeavy(t.now);
         t.now.Lights = kNav | kBeacon | kStrobes;
       },
       {Light("LightsLandingOn.wav")}},
      {"heavy at 9900 ft: the band",
       [](CheckTable& t) {
         WrongInTheAir(t, 8900, 9900);
         SetHeavy(t.now);
         t.now.Lights = kNav | kBeacon | kStrobes;
       },
       {}},
      {"landing light on at 10100 ft: the band",
       [](CheckTable& t) {
         WrongInTheAir(t, 9100, 10100);
         t.now.Lights = kNav | kBeacon | kStrobes | kLanding;
       },
       {}},
      {"landing light on at 10101 ft",
       [](CheckTable& t) {
         WrongInTheAir(t, 9101, 10101);
         t.now.Lights = kNav | kBeacon | kStrobes | kLanding;
       },
       {Light("LightsLandingOff.wav")}},
      {"the simulator's own 737-800 under FSX: no landing light reminder",
       [](CheckTable& t) {
         WrongInTheAir(t, 9101, 10101);
         t.now.Lights = kNav | kBeacon | kStrobes | kLanding;
         t.now.AirFilePath = "SimObjects\\Airplanes\\B737_800\\Boeing737-800.air ";
         t.seams.instructor.runningFSX = true;
       },
       {}},
      {"take-off roll at 6 kt: quiet",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.TakeOff();
         t.now.GroundSpeed = 6;
         t.now.Lights = 0;
       },
       {}},
      {"take-off at 5 kt",
       [](CheckTable& t) {
         static_cast<Lights&>(t).AllDue();
         t.TakeOff();
         t.now.GroundSpeed = 5;
         t.now.Lights = kNav | kBeacon | kStrobes;
       },
       {Light("LightsLandingOn.wav")}},
  });
}

TEST_F(Lights, DueSevenSecondsAfterArmingThenArmedAgain) {
  now.TimeOfDay = 4;  // the taxi light is wanted
  prev = now;
  std::vector<int> spokenAt;
  for (int poll = 0; poll < 40; ++poll) {
    seams.log.Clear();
    Poll();
    if (!Sounds().empty()) spokenAt.push_back(now.ClockSecond);
    if (poll == 0) {
      EXPECT_EQ(Flight().reminders.LightsTaxiOnDue, CCur(27));
    }
    NextPoll();
  }
  // Armed at 20, due at 27; re-armed at the next poll (27 again, the clock moves every other poll)
  // for 34.
  EXPECT_EQ(spokenAt, (std::vector<int>{27, 34}));
}

TEST_F(Lights, TheWantedStateForgetsTheReminder) {
  now.TimeOfDay = 4;
  prev = now;
  Poll();  // armed for 27
  now.ClockSecond = 24;
  now.Lights = kNav | kBeacon | kTaxi;
  Poll();
  EXPECT_EQ(Flight().reminders.LightsTaxiOnDue, flight::kNotArmed);
  now.ClockSecond = 25;
  now.Lights = kNav | kBeacon;
  Poll();  // a new wait
  EXPECT_EQ(Flight().reminders.LightsTaxiOnDue, CCur(32));
  now.ClockSecond = 27;
  Poll();
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  ResetAtConnect(Flight());  // due times run on across a Connect
  EXPECT_EQ(Flight().reminders.LightsTaxiOnDue, CCur(32));
}

// The disarming runs when the monitor is off too: the light's reminders of its present state
// are forgotten.
TEST_F(Lights, DisarmingRunsWithTheMonitorOff) {
  options.monitorUseOfLights = false;
  AllDue();
  now.Lights = kNav | kStrobes;
  Poll();
  const auto& r = Flight().reminders;
  EXPECT_EQ(r.LightsNavOnDue, flight::kNotArmed);
  EXPECT_EQ(r.LightsNavOffDue, CCur(20));
  EXPECT_EQ(r.LightsStrobesOnDue, flight::kNotArmed);
  EXPECT_EQ(r.LightsBeaconOffDue, flight::kNotArmed);
  EXPECT_EQ(r.LightsBeaconOnDue, CCur(20));
  EXPECT_EQ(r.LightsTaxiOffDue, flight::kNotArmed);
  EXPECT_EQ(r.LightsLandingOffDue, flight::kNotArmed);
}

// A whole poll: the light reminder, in the flight-time block, asks before the COM1 advice that
// shares its id, so the light's message is the one the throttle takes.
TEST_F(Lights, ALightReminderComesBeforeTheCom1AdviceInAPoll) {
  form.MonitorUseOfLights.SetValue(1);
  form.MonitorLights(3).SetValue(1);
  now.TimeOfDay = 4;
  now.Com1 = 0x2150;
  now.Flag3102 = True;
  now.AvionicsMaster = True;
  Flight().reminders.LightsTaxiOnDue = CCur(20);
  PreviousSnapshot() = now;
  CurrentSnapshot() = now;
  ProgramPoll();
  std::vector<std::string> id14;
  for (const std::string& sound : Sounds())
    if (sound.find("\t14\t") != std::string::npos) id14.push_back(sound);
  ASSERT_EQ(id14.size(), 2u);
  EXPECT_EQ(id14[0], Light("LightsTaxiOn.wav"));
  EXPECT_EQ(id14[1], testsupport::PerhapsRequest("COM1TunedForEMERGENCYWhenNone.wav", 14, 30, 4));
}

}  // namespace
}  // namespace vantorra
