#pragma once
// Tuning COM2 to the ATIS frequency of the landing runway's airport.
#include <string>

namespace vantorra::instructor {

// When "ATIS (COM2)" is ticked, LandingRunway has a name and its ATIS frequency a number above 0:
// queues the frequency into COM2's standby (twice) and swaps it to active. A run-time failure is
// reported under "SetATIS" and ends the program.
void SetATIS();

// The frequency into COM2's standby (twice), then standby and active swapped; the word written is
// noted in the flight state's tuning.
void QueueCom2AtisTuning(const std::string& frequency);

}  // namespace vantorra::instructor
