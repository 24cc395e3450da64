#pragma once
// The landing judged once per flight when the aircraft has slowed on the ground after its
// touchdown: the flight's day, night and instrument time, the approach ratings, the touchdown
// checks and the landing score, the circuit score, the failure summary, the landing and circuit
// reports, the crash judgement and the spoken score.
#include "evaluation/flight_end.h"
#include "monitor/seams.h"

namespace vantorra {

void LandingComputeAndSpeak(FlightEndContext& c, const LandingInputs& approach);

}  // namespace vantorra
