#pragma once
// The simulator's failure flags: failing an engine or a random instrument, the crash-detection
// setting, the flight's log of failures and repairs, and the instructor's spoken notices.
// Split family: the failure load and the notices' gate are the monitor's (monitor/failure_load.cpp,
// monitor/failure_announcements.cpp).
namespace vantorra::instructor {

// Fails engine 1 to 4; engines already failed, or failed earlier in the same batch, stay failed.
void FailEngine(int engine);
// One random instrument, or with a small chance one engine.
void RandomFailure();
// Birds hit engine 1: fire, a jolt of the controls, autopilot off, a fuel leak and twenty random
// failures. Its faults reach the caller's trap.
void SimulateBirdStrike();
// Crash detection on (at monitoring start); lblLastFail says whether it was queued.
void SetCrashGraph();
// Appends a line for each flag that changed since the previous poll.
void BuildFailureEventList();
// A notice for each instrument newly failed, when the pilot asked for them.
void AnnounceIFInstructorNoticesFailures();

}  // namespace vantorra::instructor
