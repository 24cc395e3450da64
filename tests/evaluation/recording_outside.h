/*
 * Fakes EvaluationOutside by turning each call into one line of text in calls, so a test can
 * compare the whole sequence at once. CrossTrackDistance adds no line and answers with crossTrack,
 * which the test sets beforehand.
 */
#pragma once
// Records what the evaluation asks of the instructor and the flight plan, in order.
#include <string>
#include <vector>

#include "evaluation/outside.h"

namespace vantorra::testsupport {

class RecordingOutside final : public EvaluationOutside {
 public:
  void PlayAlways(const std::string& wav) override { calls.push_back(wav); }
  void PlayAndPurge(const std::string& wav, Long id, Long interval) override {
    // The id and the interval follow the wav name in decimal.
    calls.push_back("purge " + wav + " " + std::to_string(id) + " " + std::to_string(interval));
  }
  // std::to_string writes six decimals, so 3 becomes "number 3.000000".
  void SpeakThisNumberAlways(double number) override { calls.push_back("number " + std::to_string(number)); }
  void PlayStringPhoneticallyAlways(const std::string& text) override { calls.push_back("spell " + text); }
  double CrossTrackDistance(double, double, double, double, double) override { return crossTrack; }
  void CheckLocation(double, double, bool landed) override { calls.push_back(landed ? "location landed" : "location"); }
  void ClearFlightPlan() override { calls.push_back("clear plan"); }
  void EndSession(const std::string& reason) override { calls.push_back("end session: " + reason); }

  std::vector<std::string> calls;
  double crossTrack = 0;  // nm, what CrossTrackDistance answers
};

}  // namespace vantorra::testsupport
