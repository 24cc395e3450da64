/*
 * Checks how failures are counted per poll into the record's FailureTicks rows and summarised at
 * flight end as text lines and a bonus. Electrics count only with the battery master on. Any set
 * bit in the engine mask counts one tick in the single engines row.
 */
#include "evaluation/failure_summary.h"

#include <gtest/gtest.h>

#include "core/globals.h"

namespace vantorra {
namespace {

constexpr size_t kAdf = 0, kElectrics = 6, kEngines = 7, kVacuum = 15;

// One tick per poll, held as Currency.
Currency Ticks(double polls) { return CCur(polls); }

TEST(FailureSummary, CountsEveryFlagSetInThePoll) {
  flight::FlightRecord r;
  SimSnapshot s;
  s.FailVacuum = True;
  s.EngineFailMask = 0x3;  // two engines: one row
  s.FailElectrics = True;  // battery off: not counted
  CountFailureDurations(r, s);
  CountFailureDurations(r, s);
  EXPECT_EQ(r.FailureTicks[kVacuum], Ticks(2));
  EXPECT_EQ(r.FailureTicks[kEngines], Ticks(2));
  EXPECT_EQ(r.FailureTicks[kElectrics], Ticks(0));
  s.BatteryMaster = 1;
  CountFailureDurations(r, s);
  EXPECT_EQ(r.FailureTicks[kElectrics], Ticks(1));
}

struct SummaryCase {
  const char* name;
  size_t row;
  double ticks;
  bool failedNow;
  Long duration;
  const char* separator;
  std::string text;
  Long bonus;
};

// Seconds are ticks over two, so 61 ticks give 30.5 s, written with the current separator. A
// failure still set in the last poll adds ", still inop", and with no ticks only the name appears.
// In the capped case the text reports all 1860 s, while the bonus matches the 25 of the vacuum
// case, whose 600 s equal its whole flight.
const SummaryCase kSummaryCases[] = {
    {"no failure", kAdf, 0, false, 600, ".", "", 0},
    {"vacuum still failed", kVacuum, 1200, true, 600, ".", "Vacuum System inop for 600 secs, still inop\r\n", 25},
    {"engine repaired", kEngines, 61, false, 600, ".", "Engine(s) inop for 30.5 secs\r\n", 2},
    {"engine repaired, comma", kEngines, 61, false, 600, ",", "Engine(s) inop for 30,5 secs\r\n", 2},
    {"failed only now", kAdf, 0, true, 600, ".", "ADF inop\r\n", 0},
    // Half an hour's taxi with the vacuum failed, then a 60 s flight: at most the whole flight.
    {"ratio capped", kVacuum, 3600 + 120, true, 60, ".", "Vacuum System inop for 1860 secs, still inop\r\n", 25},
};

void Fail(SimSnapshot& s, size_t row) {
  if (row == kAdf) s.FailAdf = True;
  if (row == kEngines) s.EngineFailMask = 1;
  if (row == kVacuum) s.FailVacuum = True;
}

TEST(FailureSummary, LinesAndBonus) {
  for (const SummaryCase& c : kSummaryCases) {
    flight::FlightRecord r;
    SimSnapshot s;
    r.FailureTicks[c.row] = Ticks(c.ticks);
    if (c.failedNow) Fail(s, c.row);
    DecimalSeparator = c.separator;
    const FailureSummary summary = SummarizeFailures(r, s, c.duration);
    DecimalSeparator = ".";
    EXPECT_EQ(summary.text, c.text) << c.name;
    EXPECT_EQ(summary.bonus, c.bonus) << c.name;
  }
}

TEST(FailureSummary, ElectricsWithTheBatteryOffAreNotListed) {
  flight::FlightRecord r;
  SimSnapshot s;
  s.FailElectrics = True;
  // With the battery off, a failed electrical system gives no line even though it is failed now.
  EXPECT_EQ(SummarizeFailures(r, s, 600).text, "");
  s.BatteryMaster = 1;
  EXPECT_EQ(SummarizeFailures(r, s, 600).text, "Electrical System inop\r\n");
}

}  // namespace
}  // namespace vantorra
