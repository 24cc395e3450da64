#pragma once
// The flight evaluation as the monitor calls it: the monitor's EvaluationCalls filled from the
// poll's context, the loaded flight plan and the main window. The program installs one when it
// is wired together.
#include <string>

#include "monitor/seams.h"

namespace vantorra {

class EvaluationService final : public EvaluationCalls {
 public:
  void CountFailureDurations(PollContext& poll) override;
  Long FlightPPScore(const PollContext& poll) override;
  void EndFlight(PollContext& poll) override;
  void LandingComputeAndSpeak(PollContext& poll, const LandingInputs& approach) override;
  std::string GenerateCrashReport(PollContext& poll) override;
  Currency DistanceAirportWithoutILSCheck(const PollContext& poll) override;
  Currency BearingAirportWithoutILSCheck(const PollContext& poll) override;
  Long LandAirportWithoutILSCheck(PollContext& poll) override;
};

// The program's evaluation, installed in the monitor's seam (and taken out again with nullptr).
EvaluationService& ProgramEvaluation();

}  // namespace vantorra
