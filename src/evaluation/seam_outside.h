#pragma once
// What the evaluation asks of the instructor and the main window, passed on to the monitor's
// seams as they are installed at the moment of the call.
#include "evaluation/outside.h"

namespace vantorra {

class SeamOutside final : public EvaluationOutside {
 public:
  void PlayAlways(const std::string& wav) override;
  void PlayAndPurge(const std::string& wav, Long id, Long interval) override;
  void SpeakThisNumberAlways(double number) override;
  void PlayStringPhoneticallyAlways(const std::string& text) override;
  double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) override;
  void CheckLocation(double longitude, double latitude, bool landed) override;
  void ClearFlightPlan() override;
  void EndSession(const std::string& reason) override;
};

}  // namespace vantorra
