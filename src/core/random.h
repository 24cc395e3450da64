#pragma once
// The program's one source of random numbers: uniform in [0, 1). Start-up seeds it once from the
// time of day; tests install a source of their own.
#include <cstdint>

namespace vantorra {

class Random {
 public:
  virtual ~Random() = default;
  // The next number, at least 0 and below 1.
  virtual double Next() = 0;
};

// Seeds the standard source.
void SeedRandom(uint32_t seed);

// nullptr restores the standard source.
void InstallRandom(Random* source);
Random& CurrentRandom();

// The next number of the current source.
inline double Rnd() { return CurrentRandom().Next(); }

}  // namespace vantorra
