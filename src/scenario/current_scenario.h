#pragma once
// The current scenario: its full path in the Tag of lblCurrentPilotFile ("" for none), shown
// shortened in the label's caption. Its path names the pilot's log book and flight log.
#include <string>

namespace vantorra::scenario {

std::string CurrentScenarioPath();
void MakeCurrentScenario(const std::string& path);

}  // namespace vantorra::scenario
