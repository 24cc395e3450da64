#pragma once
// Applies a scenario file to the main window's controls.
#include <string>

namespace vantorra::scenario {

// Nothing happens when no file exists at path. Otherwise every key is applied through its
// control's setter, so each control's own change handling runs as a user's change would; the
// airport search runs after the airport text, so that the saved runway can be selected. The
// file then becomes the current scenario, and the start-up box shows whether it is the start-up
// scenario. A file that cannot be read changes nothing: a box names it and the reason and says
// that the scenario was not loaded. Any other run-time failure on the way is reported under
// "LoadScenarioData" and ends the program.
void LoadScenarioData(const std::string& path);

}  // namespace vantorra::scenario
