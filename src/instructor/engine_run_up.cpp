// The piston engine run-up at the holding point: each engine's magneto check acknowledged once
// per flight, and the run-up called complete when every engine has had its check.
// Split family: the other checks before take-off are the monitor's (monitor/run_up_checks.cpp).
#include <array>

#include "core/trap.h"
#include "flight/flight_record.h"
#include "instructor/instructor.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {
namespace {

constexpr Long kBothMagnetos = 3;
constexpr Integer kRunUpSpeedByte = 25;  // above it: run-up power
constexpr Long kRunUpGroundSpeed = 4;

struct EngineSwitches {
  Long SimSnapshot::*magnetos;
  Integer SimSnapshot::*speedByte;
  const char* number;
};
constexpr std::array<EngineSwitches, 4> kEngines{{
    {&SimSnapshot::Magnetos1, &SimSnapshot::EngineSpeedByte1, "1.wav"},
    {&SimSnapshot::Magnetos2, &SimSnapshot::EngineSpeedByte2, "2.wav"},
    {&SimSnapshot::Magnetos3, &SimSnapshot::EngineSpeedByte3, "3.wav"},
    {&SimSnapshot::Magnetos4, &SimSnapshot::EngineSpeedByte4, "4.wav"},
}};

bool OneMagneto(Long position) { return position == 1 || position == 2; }

// From one magneto back to both, at run-up power.
bool MagnetoCheckDone(const PollContext& p, const EngineSwitches& engine) {
  return OneMagneto(p.prev.*engine.magnetos) && p.now.*engine.magnetos == kBothMagnetos &&
         p.now.*engine.speedByte > kRunUpSpeedByte;
}

}  // namespace

void Instructor::CheckIfRunUpComplete(PollContext& p) {
  Trap("CheckIfRunUpComplete", [&] {
    if (p.now.EngineType != "Piston" || !IsTrue(p.now.ParkingBrake) || p.Heavy() ||
        p.now.GroundSpeed > kRunUpGroundSpeed) {
      return;
    }
    for (size_t k = 0; k < kEngines.size(); ++k) {
      if (!MagnetoCheckDone(p, kEngines[k])) continue;
      FlightRecord& record = p.Record();
      if (!IsTrue(record.RunUpEngine[k]) && (k > 0 || p.now.EngineCount > 1)) {
        p.sound.PlayAlways("RunUpCompletedForEngine.wav");
        p.sound.PlayAlways(kEngines[k].number);
      }
      record.RunUpEngine[k] = True;
    }
    FlightRecord& record = p.Record();
    if (IsTrue(record.RunUpComplete)) return;
    const Integer count = p.now.EngineCount;
    if (count < 1 || count > 4) return;  // other engine counts leave the flag as it is
    bool done = true;
    for (Integer k = 0; k < count; ++k) done = done && IsTrue(record.RunUpEngine[k]);
    record.RunUpComplete = ToBoolean(done);
    if (done) p.sound.PlayAlways("RunUpComplete.wav");
  });
}

}  // namespace vantorra::instructor
