#pragma once
// Tables of cases for the in-flight check families: each case sets up the two snapshots, the
// flight state and the options from a level airborne poll with a known aircraft profile, runs
// one step of the poll, and names the sound requests and the counters it expects.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "approach/flight_plan.h"
#include "form/aircraft_values.h"
#include "simlink/snapshot_state.h"
#include "step_fixture.h"

namespace vantorra::testsupport {

// A PlayPerhaps request as the recording sound double logs it.
inline std::string PerhapsRequest(const std::string& wav, int id, int interval = 30, int priority = 4) {
  return "PlayPerhaps\t" + wav + "\t" + std::to_string(id) + "\t" + std::to_string(interval) + "\t" +
         std::to_string(priority);
}

// The same, of the Boeing 737's own voice folder.
inline std::string Boeing737Perhaps(const std::string& wav, int id, int interval = 30, int priority = 4) {
  return PerhapsRequest("b737\\" + wav, id, interval, priority);
}

// Flight-record counters and the value each should hold after the step.
using Counts = std::vector<std::pair<Integer FlightRecord::*, Integer>>;

class CheckTable : public StepTest {
 public:
  struct CheckCase {
    const char* name;
    std::function<void(CheckTable&)> set;
    std::vector<std::string> sounds;
    Counts counts{};
  };

  void SetUp() override {
    StepTest::SetUp();
    seams.instructor.LogEveryCall(true);
    random.value = 0.5;
    figures.IASStallCruise = 50;
    figures.IASStallLanding = 45;
    figures.ApproachSpeed = 55;
    figures.TooFastToLandSpeed = 65;
    figures.MaxGearExtension = 140;
    figures.FlapSpeeds[0] = 110;
    now.MaxSpeed = 160;
    prev.MaxSpeed = 160;
  }
  void TearDown() override {
    approach::ClearFlightPlan();
    StepTest::TearDown();
  }

  // Both snapshots get the same change (a state that lasts).
  template <class F>
  void Both(F change) {
    change(now);
    change(prev);
  }
  void Landing() { SetMode(Mode(false, false, false, true)); }
  void Cruise() { SetMode(Mode(false, false, true, false)); }
  void TakeOff() { SetMode(Mode(false, true, false, false)); }
  // Radio altitude in feet, the altitude above a field at 1000 ft moving with it.
  static void At(SimSnapshot& s, long long feet) {
    s.RadioAltitude = Ft(feet);
    s.Altitude = static_cast<Long>(1000 + feet);
  }

  // Runs each case from a fresh fixture through `step`, then compares the requests and counts.
  void Run(const std::vector<CheckCase>& cases, void (*step)(PollContext&)) {
    for (const CheckCase& c : cases) {
      SCOPED_TRACE(c.name);
      TearDown();
      SetUp();
      c.set(*this);
      CurrentSnapshot() = now;  // what the engine count reads
      PreviousSnapshot() = prev;  // what the shut-down test reads
      PollContext p = Context();
      step(p);
      EXPECT_EQ(Sounds(), c.sounds);
      for (const auto& [field, value] : c.counts) EXPECT_EQ(CurrentFlightRecord().*field, value);
    }
  }
};

}  // namespace vantorra::testsupport
