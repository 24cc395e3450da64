#include "pilot_habits.h"

#include <random>

namespace vantorra::sim {

PilotHabits PilotHabits::FromSeed(uint32_t seed) {
  // The engine's numbers are the same everywhere; the library's distributions need not be.
  std::mt19937 engine(seed);
  const auto uniform = [&engine] { return engine() / 4294967296.0; };
  PilotHabits habits;
  habits.driftFt = (2 * uniform() - 1) * 30;
  habits.flareHeightFactor = 0.6 + 0.4 * uniform();
  habits.touchdownRateFpm = 160 + 160 * uniform();
  return habits;
}

}  // namespace vantorra::sim
