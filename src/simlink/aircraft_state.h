#pragma once
// Small readers of an aircraft state (a snapshot) and shortcuts for queueing writes into the
// simulator. Each traps its own failures under its own name (the program then ends); a write
// that cannot be queued is simply lost.
#include <array>

#include "core/checked.h"
#include "core/types.h"
#include "simlink/snapshot.h"

namespace vantorra {

// Running engines among the first EngineCount engines of the snapshot; 0 when EngineCount is not
// 1 to 4.
Integer EnginesFiring(const SimSnapshot& s);

// The flap-lever value of the last usable flap notch: the last positive entry of notches 1 to 9
// before the first entry that is not positive (entry 0 is not used).
Currency FullFlapsFSUIPCValue(const std::array<Long, 10>& flapPositions);

// Queues a two-byte write of value to the offset whose FsuipcBlock index is given (index + 0x20).
void FSUIPC_Write_Bytes2(Long& index, Integer value);

// Queues a one-byte write of value to the offset whose FsuipcBlock index is given (index + 0x20):
// the one one-byte write path (failures, switches, the traffic tables' control bytes).
void FailThis(Long index, Byte value);

// Changes the snapshot's left main, auxiliary and tip tank levels by delta percent (each held
// within 0 to 100) and queues the three levels; true when any of them still holds fuel.
Boolean SetLeftFuel(const SimSnapshot& s, Integer delta);

}  // namespace vantorra
