#pragma once
// A recording double of what the approach set-up asks of the instructor: each call noted with
// the name of the landing runway it is handed, and nothing else done. Installed for the object's
// lifetime. Header only.
#include <string>
#include <vector>

#include "approach/landing_runway_calls.h"

namespace vantorra::testsupport {

class RecordingLandingRunway final : public approach::LandingRunwayCalls {
 public:
  RecordingLandingRunway() { approach::InstallLandingRunwayCalls(this); }
  ~RecordingLandingRunway() override { approach::InstallLandingRunwayCalls(nullptr); }
  RecordingLandingRunway(const RecordingLandingRunway&) = delete;
  RecordingLandingRunway& operator=(const RecordingLandingRunway&) = delete;

  void WeAreLandingAtRunway(const approach::RunwayEntry& landing) override {
    calls.push_back("WeAreLandingAtRunway " + landing.Name);
  }
  void SetATIS(const approach::RunwayEntry& landing) override { calls.push_back("SetATIS " + landing.Name); }

  std::vector<std::string> calls;
};

}  // namespace vantorra::testsupport
