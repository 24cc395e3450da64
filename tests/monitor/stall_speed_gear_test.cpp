// The stall warning and the danger-of-stall chain, too fast to land and low in Cruise mode, the
// gear and the speed limits, at their edges, and the profile speeds that are not known.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using StallSpeedGear = CheckTable;

// Builds the sound line the recording seam logs for a play-perhaps request: wav, id, interval and
// priority, joined by tabs. Most rows use the defaults 30 and 4, so Perhaps("SpeedUp.wav", 46)
// gives "PlayPerhaps\tSpeedUp.wav\t46\t30\t4". Rows with other values pass them in, such as the 60
// interval in Cruise or the Boeing's priority 12.
std::string Perhaps(const char* wav, int id, int interval = 30, int priority = 4) {
  return std::string("PlayPerhaps\t") + wav + "\t" + std::to_string(id) + "\t" + std::to_string(interval) + "\t" +
         std::to_string(priority);
}

// Slow and clean at 150 ft: one knot under the clean stall speed of 50 kt.
void SlowAndClean(CheckTable& t) {
  // The jump case later overwrites t.prev.IndicatedAirspeed after this helper has run. A row that
  // needs a different prev has to set it after calling SlowAndClean.
  t.Both([](SimSnapshot& s) {
    CheckTable::At(s, 150);
    s.IndicatedAirspeed = 49;
  });
}

TEST_F(StallSpeedGear, StallWarningAndTheDangerOfAStall) {
  // Each row has a name, a setter, the expected sound lines and, optionally, FlightRecord fields
  // with the values they must hold. The step passed after the rows, StallWarning here, is the one
  // they exercise.
  Run({
          {"stall warning at 15 ft: nothing at all",
           [](CheckTable& t) {
             // The row is slow and clean and also carries the stall warning, yet at 15 ft it
             // expects no sound and both Stalled and DangerOfStall to stay 0. Below some height
             // neither test runs.
             SlowAndClean(t);
             At(t.now, 15);
             t.now.StallWarning = True;
           },
           {}, {{&FlightRecord::Stalled, 0}, {&FlightRecord::DangerOfStall, 0}}},
          {"stall warning at 21 ft",
           [](CheckTable& t) {
             // 21 ft is just above the silent 15 ft row. Here the warning alone plays
             // StallProcedure.wav through PlayAndPurge and counts one stall.
             At(t.now, 21);
             t.now.StallWarning = True;
           },
           {"PlayAndPurge\tStallProcedure.wav\t45\t30"}, {{&FlightRecord::Stalled, 1}}},
          {"clean and slow, Cessna 172: random warning, count, Vs",
           [](CheckTable& t) {
             // 49 kt is under the 50 kt clean stall speed, so the row expects the warning and one
             // DangerOfStall count. The Cessna 172 flag adds that type's own speed clip after the
             // warning.
             SlowAndClean(t);
             t.aircraft.cessna172 = true;
           },
           {Perhaps("DontStall.wav", 46), Perhaps("c172\\vs.wav", 63)}, {{&FlightRecord::DangerOfStall, 1}}},
          {"the draw above 0.5 asks to speed up",
           [](CheckTable& t) {
             SlowAndClean(t);
             // The draw picks the words. 0.51 chooses SpeedUp.wav, while the rows that leave the
             // draw alone get DontStall.wav. No type flag is set here, so there is no second clip.
             t.random.value = 0.51;
           },
           {Perhaps("SpeedUp.wav", 46)}, {{&FlightRecord::DangerOfStall, 1}}},
          {"flaps out: compared with the landing stall speed only",
           [](CheckTable& t) {
             SlowAndClean(t);
             // With flaps out, 49 kt is not judged against the 50 kt clean speed. Together with
             // the 44 kt row below, the landing stall speed must be above 44 kt and not above 49
             // kt.
             t.now.FlapsAngle = 256;
             t.aircraft.cessna152 = true;
           },
           {}},
          {"flaps out below the landing stall speed, Cessna 152: Vso",
           [](CheckTable& t) {
             SlowAndClean(t);
             // 44 kt is under the landing stall speed. The Cessna 152 flag picks the 152 folder's
             // clip for that speed.
             t.Both([](SimSnapshot& s) { s.IndicatedAirspeed = 44; });
             t.now.FlapsAngle = 256;
             t.aircraft.cessna152 = true;
           },
           {Perhaps("DontStall.wav", 46), Perhaps("c152\\vso.wav", 63)}, {{&FlightRecord::DangerOfStall, 1}}},
          {"low and slow at 60 ft",
           [](CheckTable& t) {
             // This row does not use SlowAndClean. At 60 ft and 44 kt the danger-of-stall warning
             // still sounds and counts.
             t.Both([](SimSnapshot& s) {
               At(s, 60);
               s.IndicatedAirspeed = 44;
             });
           },
           {Perhaps("DontStall.wav", 46)}, {{&FlightRecord::DangerOfStall, 1}}},
          {"an airspeed jump of 40 kt: no test",
           [](CheckTable& t) {
             SlowAndClean(t);
             // From 89 kt to 49 kt is a 40 kt change in one poll. The test is skipped and nothing
             // is counted, even though 49 is under the stall speed.
             t.prev.IndicatedAirspeed = 89;
           },
           {}, {{&FlightRecord::DangerOfStall, 0}}},
          {"a failed airspeed indicator: no test",
           [](CheckTable& t) {
             SlowAndClean(t);
             // A failed airspeed indicator stops the test even though the speed is under the stall
             // speed.
             t.now.FailAsi = True;
           },
           {}},
          {"stall speeds unknown: no test",
           [](CheckTable& t) {
             SlowAndClean(t);
             // Both stall speeds at 0 mean that neither is known, so nothing is compared.
             t.figures.IASStallCruise = t.figures.IASStallLanding = 0;
           },
           {}},
      },
      StallWarning);
}

TEST_F(StallSpeedGear, TooFastToLandAndLowInCruise) {
  // The limit: 1.6 x 65 = 104 kt.
  Run({
          {"80 ft exactly: no too-fast test",
           [](CheckTable& t) {
             // The window is open at both ends: 80 ft and 140 ft give nothing even at 120 kt,
             // while 100 ft gives the warning.
             t.Landing();
             At(t.now, 80);
             t.now.IndicatedAirspeed = 120;
           },
           {}},
          {"140 ft exactly: no too-fast test",
           [](CheckTable& t) {
             t.Landing();
             At(t.now, 140);
             t.now.IndicatedAirspeed = 120;
           },
           {}},
          {"100 ft in Landing mode at 105 kt",
           [](CheckTable& t) {
             // 105 kt is above the 104 kt limit, so this row warns and counts one.
             t.Landing();
             At(t.now, 100);
             t.now.IndicatedAirspeed = 105;
           },
           {Perhaps("TooFastToLandSoAbort.wav", 58)}, {{&FlightRecord::TooFastToLand, 1}}},
          {"100 ft in Landing mode, too-fast speed unknown",
           [](CheckTable& t) {
             t.Landing();
             // A too-fast speed of 0 means it is unknown. The test is skipped although 105 kt
             // would be past 1.6 x 65.
             t.figures.TooFastToLandSpeed = 0;
             At(t.now, 100);
             t.now.IndicatedAirspeed = 105;
           },
           {}, {{&FlightRecord::TooFastToLand, 0}}},
          {"Cruise at 100 ft and fast: both tests, two counts",
           [](CheckTable& t) {
             // In Cruise at 100 ft and 105 kt, both checks fire with the same clip but different
             // intervals (30 and 60). Each adds to CruisingFastAndLow, making the count 2.
             t.Cruise();
             At(t.now, 100);
             t.now.IndicatedAirspeed = 105;
           },
           {Perhaps("TooFastLowNotLanding.wav", 58), Perhaps("TooFastLowNotLanding.wav", 58, 60)},
           {{&FlightRecord::CruisingFastAndLow, 2}}},
          {"Cruise at 850 ft: amber", [](CheckTable& t) { t.Cruise(); At(t.now, 850); },
           {Perhaps("AMBERTooFastLowNotLanding.wav", 58, 60)}, {{&FlightRecord::CruisingFastAndLow, 0}}},
          {"Cruise at 950 ft: nothing", [](CheckTable& t) { t.Cruise(); At(t.now, 950); }, {}},
      },
      SpeedMonitors);
  // The rows leave the fixture changed, so it is torn down and set up again before this direct
  // call.
  TearDown();
  SetUp();
  Cruise();
  At(now, 100);
  now.IndicatedAirspeed = 105;
  PollContext p = Context();
  // The step is called directly so that its on-screen messages can be compared: one "Are you
  // LANDING?" for each of the two checks.
  SpeedMonitors(p);
  EXPECT_EQ(Displays(), (std::vector<std::string>{"DisplayFSMessage\tAre you LANDING?\t5",
                                                  "DisplayFSMessage\tAre you LANDING?\t5"}));
}

TEST_F(StallSpeedGear, GearAndSpeedLimits) {
  Run({
          {"descending through 300 ft, gear up, fast",
           [](CheckTable& t) {
             // Going from 310 ft to 300 ft crosses 300 ft on the way down. With the gear up at 145
             // kt, the row asks to slow down first rather than to lower the gear.
             At(t.prev, 310);
             At(t.now, 300);
             t.now.GearDown = False;
             t.now.IndicatedAirspeed = 145;
           },
           {Perhaps("SlowDownSoYouCanLowerGear.wav", 108)}},
          {"descending through 300 ft, gear up, slow",
           [](CheckTable& t) {
             At(t.prev, 310);
             At(t.now, 300);
             // Same crossing with the gear up, but the speed is left alone. The row asks straight
             // away for the gear.
             t.now.GearDown = False;
           },
           {Perhaps("LowerGear.wav", 73)}},
          {"the same on floats: nothing",
           [](CheckTable& t) {
             At(t.prev, 310);
             At(t.now, 300);
             t.now.GearDown = False;
             // The float-plane option silences the gear reminder on the same descent.
             t.options.floatPlane = true;
           },
           {}},
          {"gear out above its speed, not retractable: nothing",
           [](CheckTable& t) {
             // Without the retractable option, gear out at 141 kt is not judged.
             t.now.LeftGearExtended = True;
             t.now.IndicatedAirspeed = 141;
           },
           {}},
          {"gear out above its speed, retractable",
           [](CheckTable& t) {
             // With retractable gear, 141 kt is above the gear speed, so the row asks to raise it
             // and counts one over-speed.
             t.options.retractableGear = true;
             t.now.LeftGearExtended = True;
             t.now.IndicatedAirspeed = 141;
           },
           {Perhaps("RaiseGear.wav", 89)}, {{&FlightRecord::GearSpeedExceeded, 1}}},
          {"gear extension speed unknown: no over-speed",
           [](CheckTable& t) {
             // A MaxGearExtension of 0 is treated as unknown, so the retractable gear out in
             // Landing raises no over-speed and no count.
             t.figures.MaxGearExtension = 0;
             t.options.retractableGear = true;
             t.now.LeftGearExtended = True;
             t.Landing();
           },
           {}, {{&FlightRecord::GearSpeedExceeded, 0}}},
          {"gear out in the climb: reminder without a count",
           [](CheckTable& t) {
             // Gear out with no speed set still gives the raise-gear reminder, but
             // GearSpeedExceeded stays 0. Only the over-speed row counts.
             t.options.retractableGear = true;
             t.now.LeftGearExtended = True;
           },
           {Perhaps("RaiseGear.wav", 89)}, {{&FlightRecord::GearSpeedExceeded, 0}}},
          {"M - 12: nothing", [](CheckTable& t) { t.now.IndicatedAirspeed = 148; }, {}},
          {"M - 2: amber", [](CheckTable& t) { t.now.IndicatedAirspeed = 158; }, {Perhaps("AmberSlowDown.wav", 62)}},
          {"M - 1, Boeing 737: slow down and Vne",
           [](CheckTable& t) {
             // The row names show the maximum speed M is 160 (148 is M - 12). 158 is M - 2 and
             // gets the amber clip. 159, one below M, gets SlowDown. The Boeing 737 flag also adds
             // its own clip at priority 12.
             t.now.IndicatedAirspeed = 159;
             t.aircraft.boeing737 = true;
           },
           {Perhaps("SlowDown.wav", 61), Perhaps("b737\\vne.wav", 63, 30, 12)}},
          {"maximum speed 0 from the simulator: no limit",
           [](CheckTable& t) {
             // A simulator maximum speed of 0 turns the limit off. Even 20 kt must not be compared
             // against 0.
             t.now.MaxSpeed = 0;
             t.now.IndicatedAirspeed = 20;
           },
           {}},
          {"Cessna 172 from 125 to 131 kt",
           [](CheckTable& t) {
             t.aircraft.cessna172 = true;
             // Going from 125 kt to 131 kt crosses the Cessna 172's threshold in this poll, so its
             // clip plays.
             t.prev.IndicatedAirspeed = 125;
             t.now.IndicatedAirspeed = 131;
           },
           {Perhaps("c172\\vno.wav", 63)}},
          {"Cessna 172 staying at 131 kt",
           [](CheckTable& t) {
             t.aircraft.cessna172 = true;
             // Holding 131 kt in both snapshots plays nothing, which shows the Cessna clip comes
             // only on the poll that crosses.
             t.Both([](SimSnapshot& s) { s.IndicatedAirspeed = 131; });
           },
           {}},
      },
      GearAndSpeedLimits);
}

}  // namespace
}  // namespace vantorra
