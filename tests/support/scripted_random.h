#pragma once
// Random sources for tests: one that returns the numbers it is given, in order (0 once they run
// out), installed as the program's source for its lifetime; one that always returns the same
// number. Header only.
#include <deque>

#include "core/random.h"

namespace vantorra::testsupport {

class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() { InstallRandom(this); }
  ~ScriptedRandom() override { InstallRandom(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  double Next() override {
    ++drawn;
    if (numbers.empty()) return 0;
    const double next = numbers.front();
    numbers.pop_front();
    return next;
  }

  std::deque<double> numbers;
  int drawn = 0;
};

class FixedRandom final : public Random {
 public:
  double Next() override { return value; }
  double value = 0.5;
};

}  // namespace vantorra::testsupport
