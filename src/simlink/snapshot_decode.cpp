/*
 * Gathers the decode rows of the seven field tables into one list ordered by RunsAt, and runs them
 * over the two poll images into a snapshot. The step of each row is published before that row
 * runs, so a failure can be reported with the row that was decoding. Two helpers turn the
 * zero-fuel weight into a ground spacing and a heavy flag.
 */
#include "simlink/snapshot_decode.h"

#include <algorithm>
#include <vector>

#include "simlink/fields_rows.h"

namespace vantorra {
namespace fields {
namespace {

// Every row of every table, in the order the decode runs them.
const std::vector<Row>& DecodeOrder() {
  // Built once, on first use, and shared by every later decode.
  static const std::vector<Row> order = [] {
    std::vector<Row> rows;
    for (auto table : {FailureAndStateRows(), ClockNavigationSpeedRows(), WeatherAndControlRows(),
                       RadioAttitudeAltitudeRows(), EngineFuelWeightRows(), TrafficRows(), PositionSystemsFuelRows()})
      rows.insert(rows.end(), table.begin(), table.end());
    // The sort is stable, so rows with equal RunsAt keep their table order and their order within
    // a table.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.RunsAt() < b.RunsAt(); });
    return rows;
  }();
  return order;
}

}  // namespace

// The turn word is read as an unsigned 16-bit value, scaled by kDegreesPerTurnWord and rounded to
// whole degrees.
Long TurnWordDegrees(const Byte* word) { return CLng(ReadU16(word) * kDegreesPerTurnWord); }

Long MagneticVariationOf(const DecodeContext& context) { return TurnWordDegrees(context.At(0x02A0)); }

}  // namespace fields

void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out, DecodeHooks& hooks, int& step) {
  fields::DecodeContext context{fsuipcBlock, tcasBlock, out, hooks, step};
  for (const fields::Row& row : fields::DecodeOrder()) {
    // This is set before the row runs, so a row that fails leaves its own number in step.
    step = row.step;
    row.decode(context);
  }
}

void DecodeSnapshot(const Byte* fsuipcBlock, const Byte* tcasBlock, SimSnapshot& out) {
  // The default hooks report no spoilers and no supported Cessna 152, and make no placement.
  DecodeHooks none;
  int step = 0;
  DecodeSnapshot(fsuipcBlock, tcasBlock, out, none, step);
}

Currency GroundSpacingFor(Currency zeroFuelWeightHigh) {
  struct Rung {
    int64_t below;  // units of 256 lb
    int64_t spacing;  // ft
  };
  static constexpr Rung kLadder[] = {{10, 150}, {25, 150}, {50, 150}, {75, 150},
                                     {100, 175}, {250, 200}, {500, 250}, {3000, 350}};
  // The first rung whose bound exceeds the weight decides the spacing. For example, 80 is not
  // below 75 but is below 100, so the spacing is 175 ft.
  for (const Rung& rung : kLadder)
    if (zeroFuelWeightHigh < Currency::FromRaw(rung.below * 10000)) return Currency::FromRaw(rung.spacing * 10000);
  // A weight of 3000 or more falls past the last rung and gets 150 ft.
  return Currency::FromRaw(150 * 10000);
}

Boolean HeavyAircraftFor(Currency zeroFuelWeightHigh) {
  // The comparison is strict, so a weight of exactly 100 is not heavy.
  return ToBoolean(zeroFuelWeightHigh > Currency::FromRaw(100 * 10000));
}

}  // namespace vantorra
