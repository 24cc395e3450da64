#pragma once
// The fuel call-outs of the Cessnas and the Boeing 737, the mixture at engine start, the
// engines' balance, an engine lost in flight and the words after a flap-speed finding; all but the
// Cessnas' fuel are the Instructor's procedures (instructor.h).
// Split family: the start-up block, the mixture monitor and the fuel briefing on the ground are the
// monitor's (monitor/engine_start_up.cpp, com2_and_mixture.cpp, preflight_advice.cpp).
// Split family: a flap-speed finding itself is judged and counted by the monitor
// (monitor/flap_speeds.h); AdviseFlapSpeed says the aircraft's own words for its notch and the
// Boeing 737's advice.
#include "monitor/poll_context.h"

namespace vantorra::instructor {

void AnnounceFuelC172(PollContext& p);  // also for the Cessna 152, with the same files

}  // namespace vantorra::instructor
