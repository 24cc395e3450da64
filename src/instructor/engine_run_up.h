#pragma once
// The piston engine run-up at the holding point: each engine's magneto check acknowledged once
// per flight, and the run-up called complete when every engine has had its check.
#include "monitor/poll_context.h"

namespace vantorra::instructor {

void CheckIfRunUpComplete(PollContext& p);

}  // namespace vantorra::instructor
