#pragma once
// The flight phase: exactly one flag of FlightMode set from the first change on.
#include "monitor/poll_context.h"

namespace vantorra {

enum class Phase { Taxiing, TakeOff, Cruise, Landing };

// Sets the phase's flag and clears the other three.
void SetPhase(FlightMode& mode, Phase phase);

// The flag is set now and was not when the poll began (a switch made earlier in this poll).
bool SwitchedOnThisPoll(const PollContext& p, Boolean FlightMode::*flag);

// The phase at monitoring start: Taxiing on the ground, Landing up to 1000 ft radio altitude,
// Cruise above.
void InitialFlightMode(PollContext& p);

}  // namespace vantorra
