// The praise of a flight without a problem so far, climbing through 2000 ft in Take Off mode or
// descending through it in Landing mode.
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

const CheckRow kPraiseRows[] = {
    {"climbing through 2000 ft without a problem",
     [](const PollContext& p) {
       return IsTrue(p.Mode().TakeOff) && p.now.RadioAltitude > Ft(2000) && p.prev.RadioAltitude > Ft(1900) &&
              p.prev.RadioAltitude <= Ft(2000) && p.evaluation.FlightPPScore(p) == 0;
     },
     Perhaps("FlightGoodSoFar2.wav", 98, 120, 4)},
    {"descending through 2000 ft without a problem",
     [](const PollContext& p) {
       return IsTrue(p.Mode().Landing) && p.now.RadioAltitude < Ft(2000) && p.prev.RadioAltitude >= Ft(2000) &&
              p.prev.RadioAltitude < Ft(2100) && p.evaluation.FlightPPScore(p) == 0;
     },
     Perhaps("FlightGoodSoFar3.wav", 98, 120, 4)},
};

}  // namespace

void FlightRemarks(PollContext& p) { RunRows(p, kPraiseRows, Run::All); }

}  // namespace vantorra
