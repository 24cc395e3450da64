#include "encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "encoder_tables.h"
#include "sim_clock.h"
#include "sun_position.h"

namespace vantorra::sim {
namespace {

using S = AircraftState;

constexpr double kMetresPerFoot = 0.3048;
constexpr double kTurn32 = 4294967296.0;
constexpr uint32_t kPausedFlag = 0x0264;

// The tanks in the order of their blocks.
constexpr std::array<std::pair<uint32_t, TankState S::*>, 5> kTanks = {{
    {kCentreTank, &S::centreTank},
    {kLeftMainTank, &S::leftMainTank},
    {kLeftAuxTank, &S::leftAuxTank},
    {kLeftTipTank, &S::leftTipTank},
    {kRightMainTank, &S::rightMainTank},
}};

bool Overlaps(uint32_t offset, uint32_t size, uint32_t writeOffset, uint32_t writeSize) {
  return writeOffset < offset + size && offset < writeOffset + writeSize;
}

// ---- Values that do not follow one row: each with its bytes, its encoder and, where the
// program writes it, the way back.

// Altitude above sea level: whole metres (signed) with the fraction below them in 1 / 2^32.
constexpr uint32_t kAltitude = 0x0570;
void EncodeAltitude(const S& s, OffsetSpace& space) {
  const double metres = s.altitudeFt * kMetresPerFoot;
  const double whole = std::floor(metres);
  space.Set<uint32_t>(kAltitude, static_cast<uint32_t>(std::min((metres - whole) * kTurn32, kTurn32 - 1)));
  space.Set<int32_t>(kAltitude + 4, static_cast<int32_t>(std::clamp(whole, -2147483648.0, 2147483647.0)));
}
void AbsorbAltitude(S& s, const OffsetSpace& space) {
  const double metres = space.Get<int32_t>(kAltitude + 4) + space.Get<uint32_t>(kAltitude) / kTurn32;
  s.altitudeFt = metres / kMetresPerFoot;
}

// Height above the ground, metres x 65536.
constexpr uint32_t kRadioAltitude = 0x31E4;
void EncodeRadioAltitude(const S& s, OffsetSpace& space) {
  const double height = std::max(0.0, s.HeightAboveGroundFt()) * kMetresPerFoot * 65536;
  space.Set<uint32_t>(kRadioAltitude, static_cast<uint32_t>(std::min(height, kTurn32 - 1)));
}

// The altimeter, in feet, or in metres when the simulator shows metric units.
constexpr uint32_t kAltimeter = 0x3324;
void EncodeAltimeter(const S& s, OffsetSpace& space) {
  const double reading = s.unitsOfMeasure >= 2 ? s.altitudeFt * kMetresPerFoot : s.altitudeFt;
  space.Set<int32_t>(kAltimeter, static_cast<int32_t>(std::clamp(std::nearbyint(reading), -2147483648.0, 2147483647.0)));
}

// Clock bytes: local hour and minute, second, UTC hour and minute; and the time-of-day flag,
// from the sun at the aircraft.
constexpr uint32_t kClock = 0x0238;
constexpr uint32_t kTimeOfDayFlag = 0x115E;
std::array<uint8_t, 3> HourMinuteSecond(double seconds) {
  const auto total = static_cast<int>(std::floor(seconds));
  return {static_cast<uint8_t>(total / 3600), static_cast<uint8_t>(total / 60 % 60), static_cast<uint8_t>(total % 60)};
}
void EncodeClock(const S& s, OffsetSpace& space) {
  const ClockTime utc = FoldClock(s.dayOfYear, s.zuluSeconds);
  const auto local = HourMinuteSecond(LocalClock(s).seconds);
  const auto zulu = HourMinuteSecond(utc.seconds);
  const std::array<uint8_t, 5> bytes = {local[0], local[1], zulu[2], zulu[0], zulu[1]};
  space.Write(kClock, bytes.data(), bytes.size());
  const double sun = SunElevationDeg(s.latitudeDeg, s.longitudeDeg, utc.dayOfYear, utc.seconds);
  space.Set<uint8_t>(kTimeOfDayFlag, static_cast<uint8_t>(TimeOfDayFlag(sun)));
}
// Written by the program as local hour, minute and second (or as UTC hour and minute).
void AbsorbClock(S& s, const OffsetSpace& space, uint32_t writeOffset, uint32_t writeSize) {
  const double second = space.Get<uint8_t>(kClock + 2);
  if (Overlaps(kClock, 2, writeOffset, writeSize))
    SetLocalTimeOfDay(s, space.Get<uint8_t>(kClock) * 3600.0 + space.Get<uint8_t>(kClock + 1) * 60.0 + second);
  else
    SetUtcTimeOfDay(s, space.Get<uint8_t>(kClock + 3) * 3600.0 + space.Get<uint8_t>(kClock + 4) * 60.0 + second);
}

// The visibility the program sets: the setting word holds the visibility in hundredths of a mile
// less 2, so that the word written for a visibility reads back as that visibility at 0x0E8A.
constexpr uint32_t kVisibilitySetting = 0x0F8C;
constexpr double kVisibilitySettingBelow = 2;
void EncodeVisibilitySetting(const S& s, OffsetSpace& space) {
  PutNumber(space, kVisibilitySetting, Put::U16, s.visibilityMiles * 100 - kVisibilitySettingBelow);
}
void AbsorbVisibilitySetting(S& s, const OffsetSpace& space) {
  s.visibilityMiles = (TakeNumber(space, kVisibilitySetting, Put::U16) + kVisibilitySettingBelow) / 100;
}

// The localiser course, kept by the simulator as its inverse.
constexpr uint32_t kInverseLocaliserCourse = 0x0870;
void EncodeLocaliserCourse(const S& s, OffsetSpace& space) {
  PutNumber(space, kInverseLocaliserCourse, Put::Angle16, s.ilsCourseDeg + 180);
}

// DME distance as four characters: "nn.n", or "nnn." from 100 nm on.
constexpr uint32_t kDmeText = 0x0C29;
void EncodeDme(const S& s, OffsetSpace& space) {
  const double distance = std::clamp(s.dme1Nm, 0.0, 999.0);
  char text[8];
  if (distance < 99.95)
    std::snprintf(text, sizeof text, "%4.1f", distance);
  else
    std::snprintf(text, sizeof text, "%3.0f.", std::min(std::nearbyint(distance), 999.0));
  space.Write(kDmeText, text, 4);
}

// The failure bytes: one per instrument or system, the engines' as a bit mask.
constexpr uint32_t kFailures = 0x0B64;
void EncodeFailures(const S& s, OffsetSpace& space) {
  std::array<uint8_t, kFailureCount> bytes{};
  for (int i = 0; i < kFailureCount; ++i) bytes[i] = s.failures[i] ? 1 : 0;
  uint8_t engines = 0;
  for (int e = 0; e < 4; ++e)
    if (s.engines[e].failed) engines = static_cast<uint8_t>(engines | 1 << e);
  bytes[kFailEngines] = engines;
  space.Write(kFailures, bytes.data(), bytes.size());
}
void AbsorbFailures(S& s, const OffsetSpace& space) {
  for (int i = 0; i < kFailureCount; ++i) s.failures[i] = space.Get<uint8_t>(kFailures + i) != 0;
  s.failures[kFailEngines] = false;
  const uint8_t engines = space.Get<uint8_t>(kFailures + kFailEngines);
  for (int e = 0; e < 4; ++e) s.engines[e].failed = (engines >> e & 1) != 0;
}

// Engine fires, a bit per engine.
constexpr uint32_t kEngineFires = 0x3366;
void EncodeFires(const S& s, OffsetSpace& space) {
  uint8_t fires = 0;
  for (int e = 0; e < 4; ++e)
    if (s.engines[e].onFire) fires = static_cast<uint8_t>(fires | 1 << e);
  space.Set<uint8_t>(kEngineFires, fires);
}
void AbsorbFires(S& s, const OffsetSpace& space) {
  const uint8_t fires = space.Get<uint8_t>(kEngineFires);
  for (int e = 0; e < 4; ++e) s.engines[e].onFire = (fires >> e & 1) != 0;
}

struct CustomPart {
  uint32_t offset;
  uint32_t size;
  void (*encode)(const S&, OffsetSpace&);
  void (*absorb)(S&, const OffsetSpace&);  // nullptr: the program does not write it
};

constexpr std::array<CustomPart, 8> kCustomParts = {{
    {kAltitude, 8, EncodeAltitude, AbsorbAltitude},
    {kRadioAltitude, 4, EncodeRadioAltitude, nullptr},
    {kAltimeter, 4, EncodeAltimeter, nullptr},
    {kInverseLocaliserCourse, 2, EncodeLocaliserCourse, nullptr},
    {kDmeText, 4, EncodeDme, nullptr},
    {kFailures, kFailureCount, EncodeFailures, AbsorbFailures},
    {kEngineFires, 1, EncodeFires, AbsorbFires},
    {kVisibilitySetting, 2, EncodeVisibilitySetting, AbsorbVisibilitySetting},
}};

// An AI-traffic table: the slots in use from the table's start, the rest cleared, and before the
// table the offset of the last slot the count covers (every slot in use unless `count` is 0 or
// more; 0 when it covers none). Slots beyond the count stay in the table as stale rows.
void EncodeTrafficTable(const std::vector<TrafficEntry>& entries, int count, uint32_t table, OffsetSpace& space) {
  const auto used = static_cast<uint32_t>(std::min<size_t>(entries.size(), kTrafficSlots));
  const uint32_t covered = count < 0 ? used : std::min<uint32_t>(static_cast<uint32_t>(count), kTrafficSlots);
  static const std::array<uint8_t, kTrafficSlotSize * kTrafficSlots> kEmpty{};
  space.Write(table, kEmpty.data(), kEmpty.size());
  for (uint32_t i = 0; i < used; ++i) {
    const uint32_t slot = table + i * kTrafficSlotSize;
    space.Set<uint32_t>(slot, i + 1);  // the simulator's id of the traffic
    EncodeRows(TrafficSlotRows(), entries[i], space, slot);
  }
  space.Set<uint16_t>(table - 2, static_cast<uint16_t>(covered == 0 ? 0 : table + (covered - 1) * kTrafficSlotSize));
}

}  // namespace

void EncodeAircraft(const AircraftState& state, OffsetSpace& space) {
  EncodeRows(AircraftRows(), state, space);
  for (int e = 0; e < 4; ++e) {
    EncodeRows(EngineBlockRows(), state.engines[e], space, kEngineBlockBase + e * kEngineBlockSize);
    EncodeRows(EngineSwitchRows(e), state.engines[e], space);
  }
  for (const auto& [base, tank] : kTanks) EncodeRows(TankRows(), state.*tank, space, base);
  for (uint32_t layer = 0; layer < state.clouds.size(); ++layer)
    EncodeRows(CloudRows(), state.clouds[layer], space, kCloudLayerBase + layer * kCloudLayerSize);
  for (const CustomPart& part : kCustomParts) part.encode(state, space);
  EncodeClock(state, space);
  EncodeTrafficTable(state.groundTraffic, state.groundTrafficCount, kGroundTrafficTable, space);
  EncodeTrafficTable(state.airTraffic, state.airTrafficCount, kAirTrafficTable, space);
  if (state.scriptPaused) space.Set<uint16_t>(kPausedFlag, 1);
}

bool AbsorbWrite(AircraftState& state, const OffsetSpace& space, uint32_t offset, uint32_t size) {
  bool touched = AbsorbRows(AircraftRows(), state, space, offset, size);
  for (int e = 0; e < 4; ++e) {
    touched |= AbsorbRows(EngineBlockRows(), state.engines[e], space, offset, size,
                          kEngineBlockBase + e * kEngineBlockSize);
    touched |= AbsorbRows(EngineSwitchRows(e), state.engines[e], space, offset, size);
  }
  for (const auto& [base, tank] : kTanks) touched |= AbsorbRows(TankRows(), state.*tank, space, offset, size, base);
  for (uint32_t layer = 0; layer < state.clouds.size(); ++layer)
    touched |= AbsorbRows(CloudRows(), state.clouds[layer], space, offset, size,
                          kCloudLayerBase + layer * kCloudLayerSize);
  for (const CustomPart& part : kCustomParts) {
    if (part.absorb && Overlaps(part.offset, part.size, offset, size)) {
      part.absorb(state, space);
      touched = true;
    }
  }
  if (Overlaps(kClock, 5, offset, size)) {
    AbsorbClock(state, space, offset, size);
    touched = true;
  }
  return touched;
}

}  // namespace vantorra::sim
