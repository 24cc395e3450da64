/*
 * Shared scoring rules: a table-driven weight bonus, a floor to hundredths, and thresholds on the
 * record's half-second poll counters for autopilot use and simulation rate.
 */
#include "evaluation/score_rules.h"

#include <cmath>

#include "core/c_number.h"

namespace vantorra {
namespace {

// Weight class up to which a bonus applies; the stall-speed term is added to each but the first.
struct WeightBonus {
  double upTo;
  double bonus;
};
// The rows are searched in order, so the first row whose upTo reaches the weight wins. Example:
// class 30 falls in the 50 row, bonus 15, and a 60 kt stall speed adds 60 / 20 = 3, giving 18.
constexpr WeightBonus kWeightBonus[] = {{10, 0},   {20, 7},    {50, 15},   {100, 24},  {250, 30},
                                        {500, 37}, {1000, 45}, {1500, 53}, {1e300, 60}};

}  // namespace

double WeightBonusFor(Currency weightClass, Long iasStallLanding) {
  const double weight = weightClass.ToDouble();
  const double stallTerm = iasStallLanding > 0 ? iasStallLanding / 20.0 : 0;
  for (const WeightBonus& row : kWeightBonus)
    if (weight <= row.upTo) return row.bonus == 0 ? 0 : row.bonus + stallTerm;
  return 0;
}

double CutToHundredths(double score) { return std::floor(ParseCNumber(CNumberG(score * 100, 15))) / 100; }

// The count must be over 39 polls, so 40 half-second polls (20 seconds) is the least that counts.
bool AutopilotFlown(const flight::FlightRecord& record) { return record.AutopilotUsed > 39; }

bool SimRateWasAbnormal(const flight::FlightRecord& record) { return record.SimRateAbnormal > 19; }

std::string ScoreNotes(const flight::FlightRecord& record) {
  std::string notes;
  if (SimRateWasAbnormal(record)) notes += "Abnormal simulation rate during flight.\r\n";
  if (AutopilotFlown(record)) notes += "Autopilot used.\r\n";
  return notes;
}

}  // namespace vantorra
