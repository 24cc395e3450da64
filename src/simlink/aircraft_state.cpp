/*
 * Reads engine and flap values out of a snapshot and queues simulator writes through
 * QueueSimWrite, each body run inside Trap under its own name. Values go out least significant
 * byte first, and the block writers add kFsuipcBlockOffset to the index they are given.
 */
#include "simlink/aircraft_state.h"

#include <algorithm>

#include "core/trap.h"
#include "simlink/poll_image.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"

namespace vantorra {
namespace {

// A tank level is written as percent / 100 x 128 x 65536 in four bytes.
void QueueTankLevel(Long offset, double percent) {
  // 50 percent gives 0.5 x 128 x 65536 = 4194304.
  const Long level = CLng(percent / 100 * 128 * 65536);
  const Byte bytes[4] = {Byte(level), Byte(level >> 8), Byte(level >> 16), Byte(level >> 24)};
  Long result = 0;
  // The result is not looked at.
  QueueSimWrite(offset, 4, bytes, result);
}

template <class T>
T HeldToPercent(T level) {
  return std::clamp<T>(level, 0, 100);
}

}  // namespace

Integer EnginesFiring(const SimSnapshot& s) {
  return Trap("EnginesFiring", [&] {
    if (s.EngineCount < 1 || s.EngineCount > 4) return Integer{0};
    const Boolean running[] = {s.EngineRunning1, s.EngineRunning2, s.EngineRunning3, s.EngineRunning4};
    Integer count = 0;
    for (int n = 0; n < s.EngineCount; ++n)
      if (running[n] != False) count = CheckedAdd<Integer>(count, 1);
    return count;
  });
}

Currency FullFlapsFSUIPCValue(const std::array<Long, 10>& flapPositions) {
  return Trap("FullFlapsFSUIPCValue", [&] {
    Currency full{};
    for (int notch = 1; notch <= 9; ++notch) {
      // Stops at the first notch that is not positive: with notches 1 to 3 at 1000, 2000 and 0 the
      // result is 2000, and with notch 1 not positive it stays zero.
      if (flapPositions[notch] <= 0) break;
      full = CCur(flapPositions[notch]);
    }
    return full;
  });
}

void FSUIPC_Write_Bytes2(Long& index, Integer value) {
  Trap("FSUIPC_Write_Bytes2", [&] {
    const Long offset = CheckedAdd(index, kFsuipcBlockOffset);
    // Truncated to 16 bits, so -1 goes out as 0xFFFF.
    const auto word = static_cast<uint16_t>(value);
    const Byte bytes[2] = {Byte(word), Byte(word >> 8)};
    Long result = 0;
    QueueSimWrite(offset, 2, bytes, result);
  });
}

void FailThis(Long index, Byte value) {
  Trap("FailThis", [&] {
    Long result = 0;
    QueueSimWrite(CheckedAdd<Long>(index, kFsuipcBlockOffset), 1, &value, result);
  });
}

Boolean SetLeftFuel(const SimSnapshot& s, Integer delta) {
  return Trap("SetLeftFuel", [&] {
    // Each level is held to 0..100 before queueing: 95 plus 10 sends 100.
    const Integer main = HeldToPercent(CInt(s.TankLeftMainPercent + delta));
    QueueTankLevel(0x0B7C, main);
    const Integer aux = HeldToPercent(CheckedAdd(s.TankLeftAuxPercent, delta));
    QueueTankLevel(0x0B84, aux);
    const Integer tip = HeldToPercent(CheckedAdd(s.TankLeftTipPercent, delta));
    QueueTankLevel(0x0B8C, tip);
    return ToBoolean(main + aux + tip != 0);
  });
}

}  // namespace vantorra
