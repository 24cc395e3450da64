// The failure load and what it chooses: the COM1 emergency advice in the air and on the ground,
// the visibility weights at their edges (halves to even), the help on the way down through
// 900 ft, flaps in the cruise and the two-minute navigation advice.
#include "check_cases.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using testsupport::PerhapsRequest;

// The message shown on the poll when COM1 is tuned to the emergency frequency; the last field is
// passed with it.
const char* const kEmergencyText = "DisplayFSMessage\tCOM1 tuned to 121.50 EMERGENCY!\t5";

// Each failure adds a weight to the load; instrument weights depend on the visibility rounded half
// to even (0.5→0, 1.5→2, 2.5→2, 3.5→4).
TEST(FailureLoad, WeightsSummed) {
  struct Case {
    const char* name;
    void (*set)(SimSnapshot&);
    // The expected load for the case.
    Integer load;
  };
  const Case cases[] = {
      {"nothing failed", [](SimSnapshot&) {}, 0},
      {"vacuum", [](SimSnapshot& s) { s.FailVacuum = True; }, 55},
      {"two engines", [](SimSnapshot& s) { s.EngineFailMask = 3; }, 185},
      {"electrics, battery off", [](SimSnapshot& s) { s.FailElectrics = True; }, 0},
      {"electrics, battery on",
       [](SimSnapshot& s) {
         s.FailElectrics = True;
         s.BatteryMaster = 1;
       },
       85},
      {"compass alone at 0.5 mi (rounds to 0)",
       [](SimSnapshot& s) {
         s.FailCompass = True;
         // Rounds to 0 mi, where a lone compass weighs 200.
         s.Visibility = CCur(0.5);
       },
       200},
      {"compass alone at 1.5 mi (rounds to 2)",
       [](SimSnapshot& s) {
         s.FailCompass = True;
         // Rounds to 2 mi, where a lone compass weighs 30; at 3.01 mi the weight is 10.
         s.Visibility = CCur(1.5);
       },
       30},
      {"compass alone at 3.01 mi",
       [](SimSnapshot& s) {
         s.FailCompass = True;
         s.Visibility = CCur(3.01);
       },
       10},
      {"compass and heading indicator at 3 mi",
       [](SimSnapshot& s) {
         s.FailCompass = s.FailHeadingIndicator = True;
         // At 3 mi the compass and heading indicator together weigh 80, and at 5 mi they weigh 40.
         s.Visibility = CCur(3);
       },
       80},
      {"compass and heading indicator at 5 mi",
       [](SimSnapshot& s) {
         s.FailCompass = s.FailHeadingIndicator = True;
         s.Visibility = CCur(5);
       },
       40},
      {"altimeter at 2.5 mi (rounds to 2)",
       [](SimSnapshot& s) {
         s.FailAltimeter = True;
         // Rounds to 2 mi, where the altimeter weighs 120; at 3.5 mi it rounds to 4 and weighs 60,
         // the same as the attitude indicator at 4 mi.
         s.Visibility = CCur(2.5);
       },
       120},
      {"attitude at 4 mi",
       [](SimSnapshot& s) {
         s.FailAttitude = True;
         s.Visibility = CCur(4);
       },
       60},
      {"altimeter at 3.5 mi (rounds to 4)",
       [](SimSnapshot& s) {
         s.FailAltimeter = True;
         s.Visibility = CCur(3.5);
       },
       60},
      {"altimeter at 0.4 mi",
       [](SimSnapshot& s) {
         s.FailAltimeter = True;
         s.Visibility = CCur(0.4);
       },
       200},
      {"every failure at 0.4 mi",
       [](SimSnapshot& s) {
         // Every flag at once, with one engine and the battery on, at 0.4 mi: the sum is 1190.
         s.FailAdf = s.FailAsi = s.FailAltimeter = s.FailAttitude = s.FailCom1 = s.FailCompass = True;
         s.FailElectrics = s.FailFuelIndicator = s.FailHeadingIndicator = s.FailVsi = s.FailTransponder = True;
         s.FailNav1 = s.FailPitot = s.FailTurnCoordinator = s.FailVacuum = True;
         s.EngineFailMask = 1;
         s.BatteryMaster = 1;
         s.Visibility = CCur(0.4);
       },
       1190},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh snapshot at 20 mi, so a case that leaves visibility alone gets
    // the weight for 20 mi.
    SimSnapshot s;
    s.Visibility = CCur(20);
    c.set(s);
    EXPECT_EQ(FailureLoad(s), c.load) << c.name;
  }
}

// COM1 and its power as the advice needs them, in the air.
void Com1Ready(CheckTable& t) {
  // COM1 on 121.50, the frequency the emergency message names, with avionics and battery on in
  // both snapshots, so without a further change COM1 is only held there.
  t.Both([](SimSnapshot& s) {
    s.Visibility = CCur(20);
    s.Flag3102 = True;
    s.AvionicsMaster = True;
    s.BatteryMaster = 1;
    s.Com1 = 0x2150;
  });
}
void Tuning(CheckTable& t) {
  Com1Ready(t);
  // A different previous frequency turns this poll into the tuning onto 121.50.
  t.prev.Com1 = 0x2280;
}

using Com1Emergency = CheckTable;

TEST_F(Com1Emergency, TheLoadChoosesTheWords) {
  // Tuning requests carry 8 as their last argument, while the held cases carry 4.
  const std::string none8 = PerhapsRequest("COM1TunedForEMERGENCYWhenNone.wav", 14, 30, 8);
  const std::string slight8 = PerhapsRequest("COM1TunedForEMERGENCYWhenSlight.wav", 14, 30, 8);
  Run(
      {
          {"tuned, no failure", Tuning, {none8}},
          {"tuned, vacuum failed",
           [](CheckTable& t) {
             Tuning(t);
             // A vacuum failure picks the "slight" wording.
             t.now.FailVacuum = True;
           },
           {slight8}},
          {"tuned, an engine failed",
           [](CheckTable& t) {
             Tuning(t);
             // An engine failure replaces the conditional request with an unconditional play.
             t.now.EngineFailMask = 1;
           },
           {"PlayAlways\tCOM1TunedForEMERGENCY.wav"}},
          {"held, an engine failed: nothing",
           [](CheckTable& t) {
             Com1Ready(t);
             // With COM1 held and the engine failure already in both snapshots, nothing is played.
             t.Both([](SimSnapshot& s) { s.EngineFailMask = 1; });
           },
           {}},
          {"held, vacuum failed",
           [](CheckTable& t) {
             Com1Ready(t);
             t.now.FailVacuum = True;
           },
           {PerhapsRequest("COM1TunedForEMERGENCYWhenSlight.wav", 14, 30, 4)}},
          {"held, no failure", Com1Ready, {PerhapsRequest("COM1TunedForEMERGENCYWhenNone.wav", 14, 30, 4)}},
          {"tuned on the ground, an engine failed",
           [](CheckTable& t) {
             Tuning(t);
             t.Both([](SimSnapshot& s) {
               s.OnGround = 1;
               // On the ground at zero radio altitude, the failed engine still gets only the
               // "none" wording.
               s.RadioAltitude = Currency();
             });
             t.now.EngineFailMask = 1;
           },
           {none8}},
          {"tuned, battery on and electrics failed: nothing",
           [](CheckTable& t) {
             Tuning(t);
             // With the battery on and the electrics failed, nothing is played even though an
             // engine has also failed.
             t.now.FailElectrics = True;
             t.now.EngineFailMask = 1;
           },
           {}},
          {"COM1 back from its failure",
           [](CheckTable& t) {
             Com1Ready(t);
             // COM1 recovering from its failure counts like a fresh tuning and gives the 8-marked
             // "none" request.
             t.prev.FailCom1 = True;
           },
           {none8}},
          {"tuned, avionics off: nothing",
           [](CheckTable& t) {
             Tuning(t);
             // With the avionics switched off, the tuning gives nothing.
             t.now.AvionicsMaster = False;
           },
           {}},
      },
      FailureLoadAndHelp);
}

TEST_F(Com1Emergency, TheTextIsShownOnlyWhenTuned) {
  Tuning(*this);
  PollContext p = Context();
  // The first pass tunes COM1 and shows the emergency text once.
  FailureLoadAndHelp(p);
  EXPECT_EQ(Displays(), std::vector<std::string>{kEmergencyText});
  NextPoll();
  // The log is cleared so the second check sees only the next poll, where COM1 is held on 121.50
  // and no text is shown.
  seams.log.Clear();
  PollContext next = Context();
  FailureLoadAndHelp(next);
  EXPECT_EQ(Displays(), std::vector<std::string>{});
}

// Landing, down from 900 ft to 896 ft, the altitude falling with it.
void Through900(CheckTable& t) {
  // prev at 900 ft and now at 896 ft: a fall of 4 ft that starts at 900; a 3-ft fall or a start at
  // 899 ft gives nothing.
  t.Landing();
  CheckTable::At(t.prev, 900);
  CheckTable::At(t.now, 896);
}

using InFlightHelp = CheckTable;

TEST_F(InFlightHelp, OnTheWayDownAndInTheCruise) {
  Run(
      {
          {"runway known, glideslope",
           [](CheckTable& t) {
             Through900(t);
             Flight().sampling.LandingRunwayKnown = True;
             // With a glideslope, the ILS help is chosen whether or not the runway is known.
             t.now.Nav1GlideslopeFlag = True;
           },
           {PerhapsRequest("HelpILSPrecedenceOverFlightplan.wav", 14, 60, 4)}},
          {"runway known, no glideslope",
           [](CheckTable& t) {
             Through900(t);
             // With the runway known and no glideslope, the flight-plan help is chosen; with
             // neither, the "runway on final" help is chosen.
             Flight().sampling.LandingRunwayKnown = True;
           },
           {PerhapsRequest("HelpFlightplanForLanding.wav", 14, 60, 4)}},
          {"runway unknown, glideslope",
           [](CheckTable& t) {
             Through900(t);
             t.now.Nav1GlideslopeFlag = True;
           },
           {PerhapsRequest("HelpILSPrecedenceOverFlightplan.wav", 14, 60, 4)}},
          {"runway unknown, no glideslope", Through900, {PerhapsRequest("HelpWillUseRunwayOnFinal.wav", 14, 60, 4)}},
          {"a fall of 3 ft: nothing",
           [](CheckTable& t) {
             Through900(t);
             CheckTable::At(t.now, 897);
           },
           {}},
          {"from 899 ft: nothing",
           [](CheckTable& t) {
             Through900(t);
             CheckTable::At(t.prev, 899);
             CheckTable::At(t.now, 890);
           },
           {}},
          {"cruise, flaps at 256",
           [](CheckTable& t) {
             t.Cruise();
             // In cruise, flaps at 256 give the warning and 255 gives nothing.
             t.now.FlapsAngle = 256;
           },
           {PerhapsRequest("CruisingWithFlaps.wav", 81, 60, 8)}},
          {"cruise, flaps at 255: nothing",
           [](CheckTable& t) {
             t.Cruise();
             t.now.FlapsAngle = 255;
           },
           {}},
      },
      FailureLoadAndHelp);
}

TEST_F(InFlightHelp, TheInstructorsProcedures) {
  // Each call clears the log, sets the poll count and both options, runs one pass and returns the
  // instructor calls in order.
  const auto callsAt = [this](Long polls, bool advice, bool tips) {
    seams.log.Clear();
    pollCount = polls;
    options.adviceVorNdb = advice;
    options.spokenTips = tips;
    PollContext p = Context();
    FailureLoadAndHelp(p);
    return Calls();
  };
  using Expected = std::vector<std::string>;
  // At 480 polls with advice on, the navigation suggestion comes before the engine-loss call; at
  // 481 it is not made.
  EXPECT_EQ(callsAt(480, true, false), (Expected{"SuggestNavAid", "AnnounceEngineLossAirborne"}));
  // With spoken tips on, TeachingTips follows the engine-loss call.
  EXPECT_EQ(callsAt(481, true, true), (Expected{"AnnounceEngineLossAirborne", "TeachingTips"}));
  // The engine-loss announcement is called on every pass.
  EXPECT_EQ(callsAt(480, false, false), (Expected{"AnnounceEngineLossAirborne"}));
}

}  // namespace
}  // namespace vantorra
