#pragma once
// The small, repeatable imperfections of the stand-in's pilot (--autoland-seed): a drift to one
// side of the centre line that the pilot does not notice, a late flare and a firm touchdown. The
// same seed gives the same pilot; without a seed the pilot flies clean.
#include <cstdint>

namespace vantorra::sim {

struct PilotHabits {
  double driftFt = 0;            // the line flown lies this far right of the leg's
  double flareHeightFactor = 1;  // below 1: a late flare
  double touchdownRateFpm = 160; // the sink rate the flare ends in

  static PilotHabits FromSeed(uint32_t seed);
};

}  // namespace vantorra::sim
