/*
 * The current scenario's path lives only in the label's Tag. MakeCurrentScenario sets the Tag and
 * the caption together, so the two always describe the same file.
 */
#include "scenario/current_scenario.h"

#include "form/main_form.h"
#include "scenario/scenario_values.h"

namespace vantorra::scenario {

std::string CurrentScenarioPath() { return form::frmMain().lblCurrentPilotFile.Tag(); }

void MakeCurrentScenario(const std::string& path) {
  auto& label = form::frmMain().lblCurrentPilotFile;
  label.SetTag(path);
  label.SetCaption(CurrentScenarioCaption(path));
}

}  // namespace vantorra::scenario
