#pragma once
// Tuning COM2 to the ATIS frequency of the landing runway's airport. The Instructor's SetATIS
// (instructor.h) does it when "ATIS (COM2)" is ticked, the landing runway it is handed has a name
// and its ATIS frequency is a number above 0; a run-time failure there is reported under
// "SetATIS" and ends the program.
#include <string>

#include "flight/flight_state.h"

namespace vantorra::instructor {

// The frequency into COM2's standby (twice), then standby and active swapped; the word written is
// noted in the flight state's tuning.
void QueueCom2AtisTuning(const std::string& frequency, flight::RadioTuning& tuning);

}  // namespace vantorra::instructor
