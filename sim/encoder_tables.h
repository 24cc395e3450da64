#pragma once
// Where the simulator keeps each value of the aircraft: the row tables of the encoder.
#include <span>

#include "encoder_rows.h"
#include "model_state.h"

namespace vantorra::sim {

// Values of the aircraft record itself.
std::span<const Row<AircraftState>> AircraftRows();

// Engine n (0 to 3) keeps its levers and gauges in a block of kEngineBlockSize bytes from
// kEngineBlockBase + n x kEngineBlockSize.
inline constexpr uint32_t kEngineBlockBase = 0x088C;
inline constexpr uint32_t kEngineBlockSize = 0x98;
std::span<const Row<EngineState>> EngineBlockRows();
// The switches the simulator keeps apart for engines 1 and 2 (absolute offsets).
std::span<const Row<EngineState>> EngineSwitchRows(int engine);

// A fuel tank: its level and capacity side by side.
std::span<const Row<TankState>> TankRows();
inline constexpr uint32_t kCentreTank = 0x0B74;
inline constexpr uint32_t kLeftMainTank = 0x0B7C;
inline constexpr uint32_t kLeftAuxTank = 0x0B84;
inline constexpr uint32_t kLeftTipTank = 0x0B8C;
inline constexpr uint32_t kRightMainTank = 0x0B94;

// Cloud layer n (0 to 2) from kCloudLayerBase + n x kCloudLayerSize.
inline constexpr uint32_t kCloudLayerBase = 0x0F1C;
inline constexpr uint32_t kCloudLayerSize = 8;
std::span<const Row<CloudLayer>> CloudRows();

// One slot of an AI-traffic table.
inline constexpr uint32_t kGroundTrafficTable = 0xE080;
inline constexpr uint32_t kAirTrafficTable = 0xF080;
inline constexpr uint32_t kTrafficSlotSize = 40;
inline constexpr uint32_t kTrafficSlots = 96;
std::span<const Row<TrafficEntry>> TrafficSlotRows();

}  // namespace vantorra::sim
