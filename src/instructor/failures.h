#pragma once
// The simulator's failure flags: failing an engine or a random instrument, the crash-detection
// setting, the flight's log of failures and repairs, and the instructor's spoken notices.
// Split family: the failure load and the notices' gate are the monitor's (monitor/failure_load.cpp,
// monitor/failure_announcements.cpp).
// The family's procedures the poll calls are the Instructor's (instructor.h): crash detection on
// at monitoring start (lblLastFail says whether it was queued), a line in the flight's failure
// list for each flag changed since the previous poll, a notice for each instrument newly failed.
#include "monitor/poll_context.h"

namespace vantorra::instructor {

// Fails engine 1 to 4 of the aircraft in `now`; engines already failed, or failed earlier in the
// same batch, stay failed.
void FailEngine(const SimSnapshot& now, int engine);
// One random instrument, or with a small chance one engine; drawn from the poll's random source.
void RandomFailure(PollContext& p);
// Birds hit engine 1: fire, a jolt of the controls, autopilot off, a fuel leak and twenty random
// failures. Its faults reach the caller's trap.
void SimulateBirdStrike(PollContext& p);

}  // namespace vantorra::instructor
