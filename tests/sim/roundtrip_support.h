#pragma once
// The stand-in's aircraft, encoded into an offset space and read back by the program's decode
// from exactly the two images a poll reads.
#include <cstring>
#include <memory>
#include <vector>

#include "encoder.h"
#include "offset_space.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot.h"
#include "simlink/snapshot_decode.h"

namespace vantorra::sim::testing {

inline SimSnapshot Decode(const OffsetSpace& space, SimSnapshot snapshot = {}) {
  std::vector<Byte> fsuipc(kFsuipcBlockSize);
  std::vector<Byte> tcas(kTcasBlockSize);
  std::memcpy(fsuipc.data(), space.data() + kFsuipcBlockOffset, fsuipc.size());
  std::memcpy(tcas.data(), space.data() + kTcasBlockOffset, tcas.size());
  DecodeSnapshot(fsuipc.data(), tcas.data(), snapshot);
  return snapshot;
}

inline SimSnapshot EncodeAndDecode(const AircraftState& state, SimSnapshot previous = {}) {
  auto space = std::make_unique<OffsetSpace>();
  EncodeAircraft(state, *space);
  return Decode(*space, std::move(previous));
}

}  // namespace vantorra::sim::testing
