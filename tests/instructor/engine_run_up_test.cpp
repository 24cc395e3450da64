// The run-up: each engine's magneto check acknowledged once per flight, the whole run-up once.
#include "instructor/instructor_cases.h"

namespace vantorra::testsupport {
namespace {

// Checks CheckIfRunUpComplete. A magneto selector that goes from one magneto (1 or 2) back to both
// (3) counts as that engine's check when the engine is at power, the brake is set, the aircraft is
// not rolling and it is not heavy. A single engine only says that the run-up is complete. A twin
// names each engine as it is checked, then the whole run-up. After that the flight record's flags
// keep it silent until the flight number changes. The twin tests call Check by hand so that state
// carries from poll to poll.
constexpr auto CheckIfRunUpComplete = ByInstructor<&instructor::Instructor::CheckIfRunUpComplete>;

// Engine `k` (1..4) from `from` to `to` at speed byte `speed`.
void Magnetos(CheckTable& t, int k, Long from, Long to, Integer speed = 30) {
  // Member-pointer tables indexed by k - 1 pick engine k's selector and speed byte, so callers
  // keep k within 1 to 4.
  Long SimSnapshot::*const magnetos[] = {&SimSnapshot::Magnetos1, &SimSnapshot::Magnetos2, &SimSnapshot::Magnetos3,
                                         &SimSnapshot::Magnetos4};
  Integer SimSnapshot::*const speeds[] = {&SimSnapshot::EngineSpeedByte1, &SimSnapshot::EngineSpeedByte2,
                                          &SimSnapshot::EngineSpeedByte3, &SimSnapshot::EngineSpeedByte4};
  t.prev.*magnetos[k - 1] = from;
  t.now.*magnetos[k - 1] = to;
  // Only now gets the speed byte; 30 counts as power, while the idle case passes 25 and is silent.
  t.now.*speeds[k - 1] = speed;
}

class RunUp : public CheckTable {
 public:
  // A piston single at the holding point, brake set.
  void SetUp() override {
    CheckTable::SetUp();
    now = prev = OnTheGround();
    Both([](SimSnapshot& s) {
      s.EngineType = "Piston";
      s.EngineCount = 1;
      s.ParkingBrake = True;
      s.Magnetos1 = s.Magnetos2 = 3;
    });
  }
  // Runs the procedure once outside Run. It copies now into the current snapshot, builds the poll
  // context, then moves to the next poll, while the flight record stays.
  void Check() {
    CurrentSnapshot() = now;
    PollContext p = Context();
    CheckIfRunUpComplete(p);
    NextPoll();
  }
};

TEST_F(RunUp, ASingleEngineSaysOnlyThatTheRunUpIsComplete) {
  Run({
          {"left magneto back to both at power", [](CheckTable& t) { Magnetos(t, 1, 1, 3); }, {Always("RunUpComplete.wav")}},
          {"right magneto back to both at power", [](CheckTable& t) { Magnetos(t, 1, 2, 3); }, {Always("RunUpComplete.wav")}},
          {"one magneto straight to start", [](CheckTable& t) { Magnetos(t, 1, 1, 4); }, {}},
          {"off to both", [](CheckTable& t) { Magnetos(t, 1, 0, 3); }, {}},
          {"at idle (speed byte 25)", [](CheckTable& t) { Magnetos(t, 1, 1, 3, 25); }, {}},
          {"parking brake off",
           [](CheckTable& t) {
             Magnetos(t, 1, 1, 3);
             t.now.ParkingBrake = False;
           },
           {}},
          {"rolling at 5 kt",
           [](CheckTable& t) {
             Magnetos(t, 1, 1, 3);
             t.now.GroundSpeed = 5;
           },
           {}},
          {"a heavy aircraft",
           [](CheckTable& t) {
             Magnetos(t, 1, 1, 3);
             SetHeavy(t.now);
           },
           {}},
          {"an engine count of 5: engine 1 noted, nothing complete",
           [](CheckTable& t) {
             Magnetos(t, 1, 1, 3);
             // A count of 5 still names engine 1 but never reaches the complete call.
             t.now.EngineCount = 5;
           },
           {Always("RunUpCompletedForEngine.wav"), Always("1.wav")}},
      },
      CheckIfRunUpComplete);
}

TEST_F(RunUp, ATwinAcknowledgesEachEngineThenTheWholeRunUp) {
  // Engine 2 first: its number is said, but RunUpComplete stays False until engine 1 is also done.
  Both([](SimSnapshot& s) { s.EngineCount = 2; });
  Magnetos(*this, 2, 1, 3);
  Check();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{Always("RunUpCompletedForEngine.wav"), Always("2.wav")}));
  EXPECT_EQ(CurrentFlightRecord().RunUpComplete, False);

  seams.log.Clear();
  Magnetos(*this, 1, 2, 3);
  Check();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{Always("RunUpCompletedForEngine.wav"), Always("1.wav"),
                                               Always("RunUpComplete.wav")}));
  EXPECT_EQ(CurrentFlightRecord().RunUpComplete, True);

  seams.log.Clear();
  Magnetos(*this, 2, 1, 3);
  Check();
  // A repeat after completion is silent, and the engine flags stay set.
  EXPECT_EQ(Sounds(), std::vector<std::string>{}) << "a second run-up in the same flight";
  EXPECT_EQ(CurrentFlightRecord().RunUpEngine[1], True);
}

TEST_F(RunUp, TheNextFlightsRecordAsksAgain) {
  Magnetos(*this, 1, 1, 3);
  Check();
  // Raising the flight number gives a fresh flight record, so the first flight's completed run-up
  // does not silence the second.
  ++Flight().scores.FlightNumber;
  seams.log.Clear();
  Magnetos(*this, 1, 1, 3);
  Check();
  EXPECT_EQ(Sounds(), std::vector<std::string>{Always("RunUpComplete.wav")});
}

}  // namespace
}  // namespace vantorra::testsupport
