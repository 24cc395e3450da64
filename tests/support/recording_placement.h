#pragma once
// Records every placement request instead of queueing writes. Installing it is scoped to the
// object's lifetime. Header only: the support library sits below the simulator link.
#include <vector>

#include "simlink/placement_service.h"

namespace vantorra::testsupport {

class RecordingPlacement final : public PlacementService {
 public:
  RecordingPlacement() { InstallPlacementService(this); }
  ~RecordingPlacement() override { InstallPlacementService(nullptr); }
  RecordingPlacement(const RecordingPlacement&) = delete;
  RecordingPlacement& operator=(const RecordingPlacement&) = delete;

  void SetInitialPosition(Integer magneticVariation) override { calls.push_back(magneticVariation); }

  std::vector<Integer> calls;  // the variation of each call, in order
};

}  // namespace vantorra::testsupport
