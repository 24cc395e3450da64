#pragma once
// What the approach set-up asks of the instructor once the landing runway is known: its
// announcement and the tuning of the ATIS frequency. The instructor's one interface
// (monitor/seams.h, InstructorCalls) extends this part; the program installs its instructor here
// when it is wired together, before anything asks for it.
#include "approach/runway_entry.h"

namespace vantorra::approach {

class LandingRunwayCalls {
 public:
  virtual ~LandingRunwayCalls() = default;
  // The landing runway's name and field elevation, spoken.
  virtual void WeAreLandingAtRunway(const RunwayEntry& landing) = 0;
  // Tunes COM2 to the landing runway's ATIS frequency when the option asks for it.
  virtual void SetATIS(const RunwayEntry& landing) = 0;
};

void InstallLandingRunwayCalls(LandingRunwayCalls* calls);
LandingRunwayCalls& CurrentLandingRunwayCalls();

}  // namespace vantorra::approach
