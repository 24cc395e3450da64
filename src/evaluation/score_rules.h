#pragma once
// Rules the landing, circuit and flight scores share: the weight bonus, the cut to hundredths and
// what an autopilot flight or an abnormal simulation rate does to a score.
#include <string>

#include "core/checked.h"
#include "core/types.h"
#include "flight/flight_record.h"

namespace vantorra {

// weightClass: zero-fuel weight in 256 lb; iasStallLanding in knots, 0 when unknown (then its
// term counts nothing). Nothing up to class 10.
double WeightBonusFor(Currency weightClass, Long iasStallLanding);

// The largest hundredth not above the score, read at 15 significant digits so that a score
// stored a hair below its hundredth (87.46 as 87.4599999...) keeps it.
double CutToHundredths(double score);

// The autopilot flew long enough to cut a score to two thirds.
bool AutopilotFlown(const flight::FlightRecord& record);
// The simulation rate was abnormal long enough to zero a score.
bool SimRateWasAbnormal(const flight::FlightRecord& record);
// The lines a score's report opens with for those two, the simulation rate's first.
std::string ScoreNotes(const flight::FlightRecord& record);

}  // namespace vantorra
