#pragma once
// The piston engine run-up at the holding point: each engine's magneto check acknowledged once
// per flight, and the run-up called complete when every engine has had its check.
// Split family: the other checks before take-off are the monitor's (monitor/run_up_checks.cpp).
#include "monitor/poll_context.h"

namespace vantorra::instructor {

void CheckIfRunUpComplete(PollContext& p);

}  // namespace vantorra::instructor
