#pragma once
// The scenario frame's buttons: Load picks a scenario file and applies it, Save picks a name and
// writes the approach set-up there, keeping what a file saved over holds besides.
namespace vantorra::scenario {

void cmdLoadPilot_Click();
// Writes the scenario text into the file the save dialog names (over an existing file, with the
// sections and keys it does not write kept from there: TextSavedOver), makes it the current scenario
// and updates the start-up scenario by the start-up box. When the file there cannot be read (its
// other sections would be lost) or written, a box names the file and the reason, and nothing
// changes: the file stays as it was, the current scenario too.
void cmdSavePilot_Click();

// Connects the two buttons of frmMain() to the handlers above.
void ConnectScenarioFrame();

}  // namespace vantorra::scenario
