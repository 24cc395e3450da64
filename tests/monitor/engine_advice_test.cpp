// Engine start-up and engine advice: the Boeing 737's start-up items and fires, the Cessna 152's
// primer strokes, the scripted engine fires set by tuning COM2 (and not by the program's own
// ATIS tuning), and the mixture monitor's edges.
#include "check_cases.h"
#include "monitor/fs_polling.h"
#include "simlink/snapshot_state.h"
#include "support/open_fake_link.h"
#include "support/queued_writes.h"

namespace vantorra {
namespace {

using testsupport::CheckTable;
using testsupport::PerhapsRequest;
using testsupport::QueuedWrites;
using testsupport::WriteList;

// The throat-clear request that every case of the COM2 test expects whenever COM2 changes to one
// of the tested frequencies, whether or not a fire is also set.
const std::string kThroatClear = PerhapsRequest("ClearThroat1.wav", 14, 1, 120);

// Fixture that adds an open fake link to the check table, so the writes a step queues can be read
// back and compared as strings.
class EngineAdvice : public CheckTable {
 public:
  void SetUp() override {
    CheckTable::SetUp();
    // Every test reads its writes from the fake link's region, so a link that failed to open stops
    // the test here rather than in a later comparison.
    ASSERT_TRUE(link.opened);
  }
  // One poll of a step, its writes read from the link's region and then cleared.
  std::vector<std::string> Step(void (*step)(PollContext&)) {
    // The fixture's `now` is copied into the snapshot the context reads only at this point, so a
    // case must finish editing `now` before calling Step.
    CurrentSnapshot() = now;
    PollContext p = Context();
    step(p);
    std::vector<std::string> writes = WriteList(QueuedWrites());
    // Copying the view over the pending region empties the write queue, so the next Step returns
    // only the writes of its own poll.
    LinkState().LinkNext = LinkState().LinkView;
    return writes;
  }
  // Constructed with the fixture; SetUp only checks that it opened.
  testsupport::OpenFakeLink link;
};

// Four engines, engine 1 running.
void FourEngines(CheckTable& t) {
  // Both snapshots get the same values, so a case that edits only `now` creates exactly one change
  // between the previous poll and this one.
  t.Both([](SimSnapshot& s) {
    s.EngineCount = 4;
    s.EngineRunning1 = True;
    // COM2 starts on a frequency none of the cases tune, so setting `now.Com2` is always a retune.
    s.Com2 = 0x2850;
  });
}

TEST_F(EngineAdvice, TuningCom2SetsAnEngineOnFire) {
  // `set` prepares the table, `sounds` lists the expected logged sounds, and `writes` lists the
  // expected link writes in order.
  struct Case {
    const char* name;
    void (*set)(CheckTable&);
    std::vector<std::string> sounds;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"121.90, engine 1 running, engine 3 burning",
       [](CheckTable& t) {
         FourEngines(t);
         // Only the current snapshot burns, so the fire is present on the poll where COM2 reaches
         // 121.90.
         t.now.EngineFire3 = True;
         t.now.Com2 = 0x2190;
       },
       {kThroatClear},
       {"3366:5"}},
      {"121.90 already tuned: nothing",
       [](CheckTable& t) {
         FourEngines(t);
         // With COM2 already on 121.90 in the previous snapshot there is no change, and the
         // expectation is neither the throat-clear nor a write.
         t.Both([](SimSnapshot& s) { s.Com2 = 0x2190; });
       },
       {},
       {}},
      {"123.90 on a twin: the throat-clear only",
       [](CheckTable& t) {
         FourEngines(t);
         t.Both([](SimSnapshot& s) {
           // Engine 3 is marked running but the count is only 2; the expected result is the
           // throat-clear with no write.
           s.EngineCount = 2;
           s.EngineRunning3 = True;
         });
         t.now.Com2 = 0x2390;
       },
       {kThroatClear},
       {}},
      {"122.90, engine 2 not running",
       [](CheckTable& t) {
         FourEngines(t);
         // Only engine 1 runs in FourEngines, so 122.90 finds engine 2 stopped and no write is
         // expected.
         t.now.Com2 = 0x2290;
       },
       {kThroatClear},
       {}},
      {"124.90, engine 4 running, engines 1 and 2 burning",
       [](CheckTable& t) {
         FourEngines(t);
         t.now.EngineRunning4 = True;
         // Engine 4 runs while engines 1 and 2 burn; the case expects a single write for both.
         t.now.EngineFire1 = t.now.EngineFire2 = True;
         t.now.Com2 = 0x2490;
       },
       {kThroatClear},
       {"3366:11"}},
      {"121.90 tuned by the program's ATIS tuning",
       [](CheckTable& t) {
         FourEngines(t);
         // The program's own ATIS tuning recorded the same frequency the pilot now sees, so the
         // change gives the throat-clear but sets no fire.
         Flight().tuning.AtisCom2 = 0x2190;
         t.now.Com2 = 0x2190;
       },
       {kThroatClear},
       {}},
      {"121.90 after the program tuned another frequency",
       [](CheckTable& t) {
         FourEngines(t);
         // The recorded ATIS tuning is a different frequency, so 121.90 counts as the pilot's own
         // tuning and the write appears.
         Flight().tuning.AtisCom2 = 0x2725;
         t.now.Com2 = 0x2190;
       },
       {kThroatClear},
       {"3366:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one test body, so the fixture is torn down and set up again to keep one
    // case's state out of the next.
    TearDown();
    SetUp();
    c.set(*this);
    // The step runs before Sounds() is read, so the sounds compared are the ones logged by this
    // step only.
    EXPECT_EQ(Step(Com2AndMixture), c.writes);
    EXPECT_EQ(Sounds(), c.sounds);
  }
}

// The program's ATIS tuning lands on 121.90; the pilot tunes away and back: the fire is set.
TEST_F(EngineAdvice, ThePilotsRetuneAfterTheAtisTuningSetsTheFire) {
  FourEngines(*this);
  // AtisCom2 stays at 121.90 for the whole test, so the third poll shows the exemption is not a
  // lasting block on that frequency.
  Flight().tuning.AtisCom2 = 0x2190;
  now.Com2 = 0x2190;
  // The first landing on 121.90 is the program's tuning: no write.
  EXPECT_EQ(Step(Com2AndMixture), std::vector<std::string>{});
  NextPoll();
  now.Com2 = 0x2850;
  // Tuning away gives no write, because 0x2850 is not one of the fire frequencies.
  EXPECT_EQ(Step(Com2AndMixture), std::vector<std::string>{});
  NextPoll();
  now.Com2 = 0x2190;
  // The pilot's return to 121.90 sets the fire for engine 1 even though the recorded ATIS
  // frequency still matches.
  EXPECT_EQ(Step(Com2AndMixture), std::vector<std::string>{"3366:1"});
}

// The first poll of a run has no previous snapshot of its own: COM2 found on 121.90 with engine
// 1 running is no change, whatever the other slot holds from an older run.
TEST_F(EngineAdvice, TheFirstPollOfARunSetsNoFire) {
  // A cleared HavePrevious marks the first poll of a run.
  Flight().monitor.HavePrevious = False;
  SimSnapshot s = now;
  s.EngineCount = 1;
  s.EngineRunning1 = True;
  s.Com2 = 0x2190;
  // The previous slot holds a snapshot whose COM2 differs from `s`, so a comparison with that slot
  // would look like a retune.
  PreviousSnapshot() = now;  // COM2 elsewhere in the older run
  // Two identical polls: the first has no previous snapshot of its own, and the second compares
  // `s` with `s`, so neither poll sees a change.
  for (int poll = 0; poll < 2; ++poll) {
    CurrentSnapshot() = s;
    ProgramPoll();
  }
  // The check covers the "3366:" prefix rather than one full write, so no fire value of any engine
  // may appear.
  for (const std::string& write : WriteList(QueuedWrites())) EXPECT_NE(write.substr(0, 5), "3366:");
  EXPECT_EQ(seams.log.Count("PlayPerhaps\tClearThroat1.wav"), 0);
}

TEST_F(EngineAdvice, StartUpBlock) {
  // The flight timer is started once for all cases that follow.
  StartFlightTimer(Flight().timers.FlightTimerStart, {100, 10, 0, 0});
  // A 737 at rest on the ground, two engines, battery on, brake off and throttles at 300 in both
  // snapshots; each case then changes only what it sets.
  const auto boeing = [](CheckTable& t) {
    t.aircraft.boeing737 = true;
    t.Both([](SimSnapshot& s) {
      s.OnGround = 1;
      s.GroundSpeed = 0;
      s.EngineCount = 2;
      s.BatteryMaster = 1;
      s.ParkingBrake = False;
      s.Throttle1 = s.Throttle2 = 300;
    });
  };
  // Each case's expected sounds are compared after one run of EngineStartUp.
  Run(
      {
          {"starter of engine 1 to 1, brake released, throttles at 300, battery on",
           [boeing](CheckTable& t) {
             boeing(t);
             // Moving starter 1 to position 1 with the brake released gives only the parking-brake
             // reminder, because battery and throttles are already as needed.
             t.now.Magnetos1 = 1;
           },
           {PerhapsRequest("b737\\ParkingBrakeOn.wav", 66, 30, 16)}},
          {"starter held at 1: nothing",
           [boeing](CheckTable& t) {
             boeing(t);
             // The starter sits at 1 in both snapshots, so the advice, which reacts to the move,
             // stays silent.
             t.Both([](SimSnapshot& s) { s.Magnetos1 = 1; });
           },
           {}},
          {"starter of engine 2 to 1, throttle 2 at 301, battery off, brake set",
           [boeing](CheckTable& t) {
             boeing(t);
             // The brake is set in both snapshots, so the reminder list holds only the throttle
             // item (301 instead of 300) and the battery item.
             t.Both([](SimSnapshot& s) { s.ParkingBrake = True; });
             t.now.Magnetos2 = 1;
             t.now.Throttle2 = 301;
             t.now.BatteryMaster = 0;
           },
           {PerhapsRequest("b737\\ThrottleStartPosition.wav", 90, 30, 16),
            PerhapsRequest("b737\\MasterBatteryOn.wav", 23, 30, 16)}},
          {"both fires rise: one file, id 64 twice",
           [boeing](CheckTable& t) {
             boeing(t);
             // Two fires rising in one poll give the same file and id twice, one request per
             // engine.
             t.now.EngineFire1 = t.now.EngineFire2 = True;
           },
           {PerhapsRequest("b737\\EngineOnFire1.wav", 64, 60, 8), PerhapsRequest("b737\\EngineOnFire1.wav", 64, 60, 8)}},
          {"battery on with 10.7 % fuel",
           [boeing](CheckTable& t) {
             boeing(t);
             // The battery goes from off to on, which triggers the spoken fuel total; 10.7 % is
             // spoken as the whole number 10.
             t.prev.BatteryMaster = 0;
             t.now.FuelTotalPercent = 10.7;
           },
           {"PlayAlways\tb737\\FuelOurTotalIsPercent.WAV", "SpeakThisNumberAlways\t10",
            "PlayAlways\tb737\\Percent.WAV"}},
          {"battery on with 10 % fuel: the low-fuel warning too",
           [boeing](CheckTable& t) {
             boeing(t);
             t.prev.BatteryMaster = 0;
             // At exactly 10 % the low-fuel warning follows the readout, while at 10.7 % it does
             // not.
             t.now.FuelTotalPercent = 10;
           },
           {"PlayAlways\tb737\\FuelOurTotalIsPercent.WAV", "SpeakThisNumberAlways\t10", "PlayAlways\tb737\\Percent.WAV",
            PerhapsRequest("b737\\FuelOneOrBothTanksLow.wav", 66, 30, 8)}},
          {"not a Boeing 737: nothing",
           [boeing](CheckTable& t) {
             boeing(t);
             // Clearing the 737 flag after every trigger is set shows that the whole block depends
             // on the aircraft type.
             t.aircraft.boeing737 = false;
             t.now.Magnetos1 = 1;
             t.now.EngineFire1 = True;
           },
           {}},
      },
      EngineStartUp);
}

TEST_F(EngineAdvice, TheInstructorsProceduresAreCalledInOrderEveryPass) {
  // Called directly rather than through Step, because only the log of instructor procedures is
  // checked, not link writes.
  CurrentSnapshot() = now;
  PollContext p = Context();
  EngineStartUp(p);
  // The four procedures are expected in this order even with a default snapshot, where none of
  // them is meant to find anything.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"AdviseStartUpCessna", "CheckMixtureForStart", "CheckEngineBalance",
                                               "CheckEngineAndFuelCessna"}));
}

TEST_F(EngineAdvice, PrimerStrokesCountOnlyBeforeTheEngineRuns) {
  aircraft.cessna152 = true;
  now.EngineCount = prev.EngineCount = 1;
  // Each call clears the log, makes the primer rise from 0 to 11 with the engine running or not,
  // runs one step and returns its sounds.
  const auto stroke = [this](bool running) {
    seams.log.Clear();
    // Step never moves `now` into `prev`, so the previous position is reset here to make every
    // call a fresh rise.
    prev.PrimerPosition = 0;
    now.PrimerPosition = 11;
    now.EngineRunning1 = ToBoolean(running);
    Step(EngineStartUp);
    return Sounds();
  };
  // With the engine running, the stroke gives the starting-only advice and is not counted.
  EXPECT_EQ(stroke(true), std::vector<std::string>{PerhapsRequest("c152\\PrimerUseWhenStarting.wav", 64, 30, 4)});
  EXPECT_EQ(Flight().reminders.PrimerStrokes, CCur(0));
  // Strokes 1 to 3 with the engine stopped each give the "up to 3" request.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(stroke(false), std::vector<std::string>{PerhapsRequest("c152\\PrimeUpTo3Strokes.wav", 63, 30, 4)}) << i;
  // The fourth stroke gives the "no more than 3" request, and the count reaches 4.
  EXPECT_EQ(stroke(false), std::vector<std::string>{PerhapsRequest("c152\\PrimeNoMoreThan3Strokes.wav", 65, 30, 4)});
  EXPECT_EQ(Flight().reminders.PrimerStrokes, CCur(4));
  // Resetting at connection leaves the stroke count at 4.
  ResetAtConnect(Flight());  // a restart without an engine start: the strokes still count
  EXPECT_EQ(Flight().reminders.PrimerStrokes, CCur(4));
  // A primer at 10 is no stroke.
  seams.log.Clear();
  // A rise from 0 to 10 gives no sound, while a rise to 11 counted.
  now.PrimerPosition = 10;
  Step(EngineStartUp);
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

// A piston aircraft with two engines running.
void Piston(CheckTable& t) {
  // Engine monitoring is switched on, since the mixture advice depends on it.
  t.options.monitorEngines = true;
  t.Both([](SimSnapshot& s) {
    s.EngineType = "Piston";
    s.EngineCount = 2;
    s.EngineRunning1 = s.EngineRunning2 = True;
    // Both levers sit at 16200 in both snapshots, the value at which neither mixture request is
    // expected.
    s.Mixture1 = s.Mixture2 = 16200;
  });
}

TEST_F(EngineAdvice, MixtureMonitor) {
  // One request per engine whose lever is above 16200 in cruise; the case with both levers at
  // 16201 expects two of them.
  const std::string tooRich = PerhapsRequest("MixtureMayNeedLeaning.wav", 14, 60, 4);
  // In landing, a lever below 16200 gives this request; 16200 itself gives nothing.
  const std::string notRich = PerhapsRequest("MixtureFullForLanding.wav", 14, 90, 4);
  Run(
      {
          {"cruise at 16200: neither", [](CheckTable& t) { Piston(t); t.Cruise(); }, {}},
          {"cruise, both levers at 16201: one request per engine",
           [](CheckTable& t) {
             Piston(t);
             t.Cruise();
             t.now.Mixture1 = t.now.Mixture2 = 16201;
           },
           {tooRich, tooRich}},
          {"cruise at 16201, Monitor Engines off: nothing",
           [](CheckTable& t) {
             Piston(t);
             t.Cruise();
             t.now.Mixture1 = 16201;
             // Same lever as the previous case, but with the option off nothing is expected.
             t.options.monitorEngines = false;
           },
           {}},
          {"cruise at 16201, a jet: nothing",
           [](CheckTable& t) {
             Piston(t);
             t.Cruise();
             t.now.Mixture1 = 16201;
             // A jet with the same rich lever gets nothing, so the check is limited to the piston
             // engine type.
             t.now.EngineType = "Jet";
           },
           {}},
          {"landing at 16200: neither",
           [](CheckTable& t) {
             Piston(t);
             t.Landing();
             // Landing is checked at 1500 ft in the current snapshot.
             CheckTable::At(t.now, 1500);
           },
           {}},
          {"landing, engine 2 at 16199", [](CheckTable& t) {
             Piston(t);
             t.Landing();
             CheckTable::At(t.now, 1500);
             t.now.Mixture2 = 16199;
           },
           {notRich}},
          {"leaned by 6 with the engine speeding up",
           [](CheckTable& t) {
             Piston(t);
             t.Cruise();
             t.prev.Mixture1 = 16000;
             t.now.Mixture1 = 15994;
             // A fall of 6 with the engine speeding up gives the praise, while a fall of 5 gives
             // nothing, so the lean must be more than 5.
             t.now.EngineSpeedByte1 = 1;
           },
           {PerhapsRequest("MixtureAdjustedGood.wav", 14, 30, 4)}},
          {"leaned by 5: nothing",
           [](CheckTable& t) {
             Piston(t);
             t.Cruise();
             t.prev.Mixture1 = 16000;
             t.now.Mixture1 = 15995;
             t.now.EngineSpeedByte1 = 1;
           },
           {}},
      },
      Com2AndMixture);
}

}  // namespace
}  // namespace vantorra
