#pragma once
// A random source that returns the numbers it is given, in order (0 once they run out), and is
// installed as the program's source for its lifetime. Header only.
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

}  // namespace vantorra::testsupport
