#pragma once
// The snapshot slots and the per-poll decode into the current one.
//
// Snapshots holds three records, of which CurrentSlot and PreviousSlot (0 and 1) alternate at
// the end of every successful monitored poll that shows the aircraft: a monitor compares the
// current record with the previous one to act once on a change. A poll of a replay (ReplayActive)
// shows where the aircraft was some time before; the slots stay as they are, so the next poll is
// decoded over it and the previous record stays the last poll that showed the aircraft. Record 2
// is never used. Nothing clears the records.
#include <array>

#include "core/checked.h"
#include "core/types.h"
#include "simlink/snapshot.h"

namespace vantorra {

// Global: the decode writes them; only the poll (for its context) and the approach set-up read them.
extern std::array<SimSnapshot, 3> Snapshots;
extern Integer CurrentSlot;   // 0 at start
extern Integer PreviousSlot;  // 1 at start

// Decoded polls of the present session, counted up to 6; Connect sets it to 0 before its
// placement, and the sixth decoded poll repeats the placement with the simulator's variation.
// Global: the decode counts it below the flight state; Connect and the approach set-up read it.
extern Integer ConnectPollCount;

// The records at CurrentSlot and PreviousSlot (a slot outside 0 to 2 is a SubscriptOutOfRange
// fault).
SimSnapshot& CurrentSnapshot();
SimSnapshot& PreviousSnapshot();

// The end of a successful poll that showed the aircraft: the slot just decoded becomes the
// previous one.
void SwapSnapshotSlots();

// Decodes FsuipcBlock and TcasBlock into the current slot. A failure is reported with
// "ProcessFSData" and the step being decoded, and the program ends.
void ProcessFSData();

// The placement repeat of the sixth decoded poll after a connect: counts ConnectPollCount and,
// when it has just reached 6 and chkStartingPosition is enabled and not unchecked, asks the
// placement service to place the aircraft again with this magnetic variation.
void RepeatPlacementIfDue(Long magneticVariation);

}  // namespace vantorra
