#pragma once
// What the approach set-up asks of the subsystems above it once the landing runway is known:
// the flight-plan frame's runway labels, the instructor's announcement of the runway and the
// tuning of the ATIS frequency. The program installs the real calls when it is wired together;
// until then each does nothing.
namespace vantorra::approach {

class ApproachCalls {
 public:
  virtual ~ApproachCalls() = default;
  // Shows LandingRunway in the flight-plan frame.
  virtual void ShowLandingRunwayInfo() {}
  // The instructor's announcement of the landing runway.
  virtual void WeAreLandingAtRunway() {}
  // Tunes COM2 to LandingRunway's ATIS frequency when the option asks for it.
  virtual void SetATIS() {}
};

// nullptr restores the default, which does nothing.
void InstallApproachCalls(ApproachCalls* calls);
ApproachCalls& CurrentApproachCalls();

}  // namespace vantorra::approach
