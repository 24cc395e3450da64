#pragma once
// The stand-in's encoder: the aircraft state into the simulator's offsets, and a value the
// program writes back into the state.
#include <cstdint>

#include "model_state.h"
#include "offset_space.h"

namespace vantorra::sim {

// Writes every value of the state at its offsets. Offsets the state has no value for are left
// as they are (the handshake words, the program's own control bytes).
void EncodeAircraft(const AircraftState& state, OffsetSpace& space);

// Takes into the state every value that the bytes [offset, offset + size), just written into
// the space, belong to. False when they belong to no value of the state.
bool AbsorbWrite(AircraftState& state, const OffsetSpace& space, uint32_t offset, uint32_t size);

}  // namespace vantorra::sim
