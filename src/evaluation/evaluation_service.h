#pragma once
// The flight evaluation as the monitor calls it: the monitor's EvaluationCalls filled from the
// shared flight state, the snapshot slots, the loaded flight plan and the main window. The
// program installs one when it is wired together.
#include <string>

#include "monitor/seams.h"

namespace vantorra {

class EvaluationService final : public EvaluationCalls {
 public:
  void CountFailureDurations() override;
  Long FlightPPScore() override;
  // flightNumber is the flight state's own FlightNumber, as the monitor passes it.
  void EndFlight(Integer& flightNumber) override;
  void LandingComputeAndSpeak(const LandingInputs& approach) override;
  std::string GenerateCrashReport() override;
  Currency DistanceAirportWithoutILSCheck(double latitude, double longitude) override;
  Currency BearingAirportWithoutILSCheck(double latitude, double longitude) override;
  Long LandAirportWithoutILSCheck(double latitude, double longitude) override;
};

// The program's evaluation, installed in the monitor's seam (and taken out again with nullptr).
EvaluationService& ProgramEvaluation();

}  // namespace vantorra
