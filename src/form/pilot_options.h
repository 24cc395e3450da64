#pragma once
// Options of the current pilot held on the main window.
#include <string>
#include <string_view>

namespace vantorra::form {

// The pilot whose log books take the flights flown with no scenario loaded.
inline constexpr std::string_view kDefaultPilot = "Default Pilot";

// The default pilot's file with extension (".htm", ".dat"), in the program's Scenarios folder.
std::string DefaultPilotFile(std::string_view extension);

// The current scenario file's path (the tag of lblCurrentPilotFile) without its extension,
// followed by extension (".htm", ".dat"); the default pilot's file when no scenario is loaded.
std::string GetPilotFile(std::string_view extension);

// The current pilot's name as reports and log books show it: the name box's text (txtPilotName),
// or the default pilot's name when no scenario is loaded.
std::string PilotName();

// True when the "Spoken Tips" option (chkSpokenTips) is checked.
bool WantSpokenTips();

}  // namespace vantorra::form
