/*
 * Tracks equipment failures flag by flag and turns them into the landing report's failure lines
 * and bonus. CountFailureDurations adds one tick per call to the record's FailureTicks slot of
 * each set flag. SummarizeFailures reads those ticks together with the flags of the current poll.
 * Both walk the same table, so a row's position ties its test, its texts and its weights to its
 * tick slot. The electrical row counts only while the battery master is on, and the engine row
 * while any engine fail bit is set.
 */
#include "evaluation/failure_summary.h"

#include <algorithm>

#include "core/checked.h"
#include "core/numbers.h"

namespace vantorra {
namespace {

// weight is scaled by the share of the flight spent failed. stillFailedBonus is added whole when
// the item is still failed at the time of the summary.
struct FailureRow {
  bool (*failed)(const SimSnapshot&);
  const char* counted;
  const char* uncounted;
  double weight;
  double stillFailedBonus;
};

// In the order of the record's FailureTicks.
constexpr FailureRow kFailureRows[flight::kFailureFlags] = {
    {[](const SimSnapshot& s) { return IsTrue(s.FailAdf); }, "ADF inop for ", "ADF inop", 2, 1},
    {[](const SimSnapshot& s) { return IsTrue(s.FailAsi); }, "ASI inop for ", "ASI inop", 20, 15},
    {[](const SimSnapshot& s) { return IsTrue(s.FailAltimeter); }, "Altimeter inop for ", "Altimeter inop", 20, 15},
    {[](const SimSnapshot& s) { return IsTrue(s.FailAttitude); }, "Attitude Indicator inop for ",
     "Attitude Indicator inop", 30, 15},
    {[](const SimSnapshot& s) { return IsTrue(s.FailCom1); }, "COM1 Radio inop for ", "COM1 Radio inop", 5, 3},
    {[](const SimSnapshot& s) { return IsTrue(s.FailCompass); }, "Whiskey Compass inop for ", "Whiskey Compass inop",
     2, 2},
    {[](const SimSnapshot& s) { return IsTrue(s.FailElectrics) && s.BatteryMaster != 0; },
     "Electrical System inop for ", "Electrical System inop", 20, 20},
    {[](const SimSnapshot& s) { return s.EngineFailMask != 0; }, "Engine(s) inop for ", "Engine(s) inop", 80, 80},
    {[](const SimSnapshot& s) { return IsTrue(s.FailFuelIndicator); }, "Fuel Indicator(s) inop for ",
     "Fuel Indicator(s) inop", 5, 1},
    {[](const SimSnapshot& s) { return IsTrue(s.FailHeadingIndicator); }, "Heading Indicator inop for ",
     "Heading Indicator inop", 15, 3},
    {[](const SimSnapshot& s) { return IsTrue(s.FailVsi); }, "VSI inop for ", "VSI inop", 15, 15},
    {[](const SimSnapshot& s) { return IsTrue(s.FailTransponder); }, "Transponder inop for ", "Transponder inop", 2,
     1},
    {[](const SimSnapshot& s) { return IsTrue(s.FailNav1); }, "NAV1 Radio inop for ", "NAV1 Radio inop", 15, 20},
    {[](const SimSnapshot& s) { return IsTrue(s.FailPitot); }, "Pitot Static System inop for ",
     "Pitot Static System inop", 50, 30},
    {[](const SimSnapshot& s) { return IsTrue(s.FailTurnCoordinator); }, "Turn Coordinator inop for ",
     "Turn Coordinator inop", 5, 5},
    {[](const SimSnapshot& s) { return IsTrue(s.FailVacuum); }, "Vacuum System inop for ", "Vacuum System inop", 25,
     25},
};

}  // namespace

void CountFailureDurations(flight::FlightRecord& record, const SimSnapshot& now) {
  for (size_t k = 0; k < std::size(kFailureRows); ++k)
    if (kFailureRows[k].failed(now)) record.FailureTicks[k] = record.FailureTicks[k] + CCur(1);
}

FailureSummary SummarizeFailures(const flight::FlightRecord& record, const SimSnapshot& now, Long flightDuration) {
  FailureSummary summary;
  Currency bonus;
  for (size_t k = 0; k < std::size(kFailureRows); ++k) {
    const FailureRow& row = kFailureRows[k];
    const double ticks = record.FailureTicks[k].ToDouble();
    const bool failedNow = row.failed(now);
    if (ticks > 0) {
      // Two ticks make one second, so 120 ticks are reported as 60 secs.
      const double seconds = ticks / 2;
      summary.text += row.counted + CStr(seconds) + " secs" + (failedNow ? ", still inop" : "") + "\r\n";
      // Ticks count from the connect, on the ground too; the flight's duration from the lift-off.
      const double share = flightDuration > 0 ? std::min(seconds / flightDuration, 1.0) : 1.0;
      bonus = bonus + CCur(share * row.weight);
      if (failedNow) bonus = bonus + CCur(row.stillFailedBonus);
    } else if (failedNow) {
      summary.text += std::string(row.uncounted) + "\r\n";
    }
  }
  // The sum is halved and truncated. Example: an ASI failed for 60 s of a 600 s flight and still
  // failed gives 0.1*20+15 = 17, and 17/2 leaves 8 percent.
  summary.bonus = CLng(Int(Int(bonus.ToDouble()) / 2));
  return summary;
}

}  // namespace vantorra
