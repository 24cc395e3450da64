// An open door, unless the aircraft stands still while taxiing. From 16 s of flight time on,
// first of that block.
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

bool StandingStill(const PollContext& p) {
  return IsTrue(p.Mode().Taxiing) && p.now.GroundSpeed >= -1 && p.now.GroundSpeed <= 1;
}

const CheckRow kDoorRows[] = {
    {"door open", [](const PollContext& p) { return IsTrue(p.now.DoorOpen) && !StandingStill(p); },
     Perhaps("DoorIsOpenPanic.wav", 14, 30, 4)},
};

}  // namespace

void DoorCheck(PollContext& p) { RunRows(p, kDoorRows, Run::All); }

}  // namespace vantorra
