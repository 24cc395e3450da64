/*
 * One standard Mersenne Twister source that tests can replace with an installed one. Rnd reads
 * whichever source CurrentRandom picks.
 */
#include "core/random.h"

#include <random>

namespace vantorra {
namespace {

class StandardRandom : public Random {
 public:
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  void Seed(uint32_t seed) { engine_.seed(seed); }

 private:
  // Seed 0 until SeedRandom is called.
  std::mt19937 engine_{0};
};

StandardRandom standard;
Random* installed = nullptr;

}  // namespace

// Seeds only the standard source, even while another is installed.
void SeedRandom(uint32_t seed) { standard.Seed(seed); }
void InstallRandom(Random* random) { installed = random; }
Random& CurrentRandom() { return installed ? *installed : standard; }

}  // namespace vantorra
