// Steps whose checks are not built yet. Each keeps its place in the poll; a family that is
// built moves its step into a file of its own.
#include "monitor/steps.h"

namespace vantorra {

void LightsMonitor(PollContext&) {}
void EngineStartUp(PollContext&) {}
void FailureLoadAndHelp(PollContext&) {}
void Com2AndMixture(PollContext&) {}

}  // namespace vantorra
