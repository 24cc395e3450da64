#pragma once
// Rules the landing, circuit and flight scores share: the weight bonus and the cut to hundredths.
#include "core/checked.h"
#include "core/types.h"

namespace vantorra {

// weightClass: zero-fuel weight in 256 lb; iasStallLanding in knots, 0 when unknown (then its
// term counts nothing). Nothing up to class 10.
double WeightBonusFor(Currency weightClass, Long iasStallLanding);

// The largest hundredth not above the score, read at 15 significant digits so that a score
// stored a hair below its hundredth (87.46 as 87.4599999...) keeps it.
double CutToHundredths(double score);

}  // namespace vantorra
