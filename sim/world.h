#pragma once
// What the stand-in simulates behind its offset space: the server calls these around
// every batch it applies.

#include <cstdint>

#include "offset_space.h"

namespace vantorra::sim {

class World {
 public:
  virtual ~World() = default;
  // Refresh offsets from the model, on the model's own clock.
  virtual void BeforeBatch(OffsetSpace& space) = 0;
  // React to a write the program made (pause, placement, radios...).
  virtual void AfterWrite(OffsetSpace& space, uint32_t offset, uint32_t size) = 0;
  // While true the link is down: batches are answered 0 and nothing is applied.
  virtual bool LinkDown() const { return false; }
};

}  // namespace vantorra::sim
