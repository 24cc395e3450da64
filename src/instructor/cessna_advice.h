#pragma once
// Coaching for the Cessna 172 and the Cessna 152: the cockpit when the key reaches start, the
// engine, electrics and fuel, the climb and landing lessons at fixed heights; and the spoken
// teaching tips on the program's own features. Each uses the Cessna 172's files when that
// aircraft is identified, else the Cessna 152's when that one is, else does nothing.
// Split family: the checks of the Cessnas' systems and their primer strokes are the monitor's
// (monitor/cessna_checks.cpp, monitor/engine_start_up.cpp).
#include "monitor/poll_context.h"

namespace vantorra::instructor {

void AdviseStartUpCessna(PollContext& p);
void CheckEngineAndFuelCessna(PollContext& p);
void AdviseFlightCessna(PollContext& p);
void TeachingTips(PollContext& p);

}  // namespace vantorra::instructor
