// Steps whose checks are not built yet. Each keeps its place in the poll; a family that is
// built moves its step into a file of its own.
#include "monitor/steps.h"

namespace vantorra {

void TaxiInstrumentAdvice(PollContext&) {}
void PreflightSuggestion(PollContext&) {}
void PlanLengthAnnouncement(PollContext&) {}
void FuelAnnouncements(PollContext&) {}
void DoorCheck(PollContext&) {}
void Boeing737StartChecks(PollContext&) {}
void CessnaChecks(PollContext&) {}
void Boeing737SystemChecks(PollContext&) {}

}  // namespace vantorra
