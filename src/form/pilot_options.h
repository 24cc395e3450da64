#pragma once
// Options of the current pilot held on the main window.
#include <string>
#include <string_view>

namespace vantorra::form {

// The current scenario file's path (the tag of lblCurrentPilotFile) without its extension,
// followed by extension (".htm", ".dat"); the extension alone when no scenario is loaded.
std::string GetPilotFile(std::string_view extension);

// True when the "Spoken Tips" option (chkSpokenTips) is checked.
bool WantSpokenTips();

}  // namespace vantorra::form
