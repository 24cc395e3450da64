// Height lost in Take Off mode.
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

// The warning before its amber tier; both share id 33 with the flare-pitch advice.
const CheckRow kTakeOffDescentRows[] = {
    {"descent during take-off", [](const PollContext& p) { return p.Fell(18) || (!p.Heavy() && p.Fell(5)); },
     Perhaps("TakeOffDescent.wav", 33, 30, 4), &FlightRecord::DescentDuringTakeoff, "Are you CRUISING?", 5},
    {"descent during take-off, amber", [](const PollContext& p) { return p.Fell(12) || (!p.Heavy() && p.Fell(3)); },
     Perhaps("AmberTakeOffDescent.wav", 33, 30, 4)},
};

}  // namespace

void DescentDuringTakeOff(PollContext& p) {
  if (!IsTrue(p.Mode().TakeOff) || !(p.now.RadioAltitude > Ft(150))) return;
  RunRows(p, kTakeOffDescentRows, Run::First);
}

}  // namespace vantorra
