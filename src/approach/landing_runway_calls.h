#pragma once
// What the approach set-up asks of the instructor once the landing runway is known: its
// announcement and the tuning of the ATIS frequency. The instructor's one interface
// (monitor/seams.h, InstructorCalls) extends this part; the program installs its instructor here
// too when it is wired together. Until then each does nothing.
namespace vantorra::approach {

class LandingRunwayCalls {
 public:
  virtual ~LandingRunwayCalls() = default;
  // The landing runway's name and field elevation, spoken.
  virtual void WeAreLandingAtRunway() {}
  // Tunes COM2 to LandingRunway's ATIS frequency when the option asks for it.
  virtual void SetATIS() {}
};

// nullptr restores the default, which does nothing.
void InstallLandingRunwayCalls(LandingRunwayCalls* calls);
LandingRunwayCalls& CurrentLandingRunwayCalls();

}  // namespace vantorra::approach
