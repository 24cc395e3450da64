#pragma once
// The simulator's failure flags: failing an engine or a random instrument, the crash-detection
// setting, the flight's log of failures and repairs, and the instructor's spoken notices.
namespace vantorra::instructor {

// Fails engine 1 to 4; engines already failed, or failed earlier in the same batch, stay failed.
void FailEngine(int engine);
// One random instrument, or with a small chance one engine.
void RandomFailure();
// Birds hit the aircraft: a hard-landing sound, a fuel leak, engine 1 on fire and failed, the
// controls knocked, the autopilot off and twenty random failures. Without a trap of its own: a
// failure is reported under its caller's name.
void SimulateBirdStrike();
// Crash detection on (at monitoring start); lblLastFail says whether it was queued.
void SetCrashGraph();
// Appends a line for each flag that changed since the previous poll.
void BuildFailureEventList();
// A notice for each instrument newly failed, when the pilot asked for them.
void AnnounceIFInstructorNoticesFailures();

}  // namespace vantorra::instructor
