#pragma once
// The approach subsystem's placement of the aircraft, as the snapshot decoding calls it at the
// sixth poll after a connect. The approach subsystem sits above this library, so it installs
// its implementation here when the program is wired together.
#include "core/types.h"

namespace vantorra {

class PlacementService {
 public:
  virtual ~PlacementService() = default;
  // Queues the placement writes (and, on the sixth-poll repeat, the radios, time, wind and
  // visibility). A variation above 180 counts as that value less 360.
  virtual void SetInitialPosition(Integer magneticVariation) = 0;
};

// nullptr restores the default service, which does nothing.
void InstallPlacementService(PlacementService* service);
PlacementService& CurrentPlacementService();

}  // namespace vantorra
