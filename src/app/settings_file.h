#pragma once
// settings.ini in the program folder: the program-wide settings that are not part of a scenario
// (simulator and flight-plan folders, start-up scenario, transition altitude, end-of-flight rule,
// FSX flight-plan reading, spoken tips, voice-command mode, start-up pilot file). The controls
// of the main window hold them between the load at start-up and the save at exit.
#include <string>

namespace vantorra::app {

// Reads settings.ini into the controls; without the file, fills the simulator folders from the
// registry instead. A PilotFile named there is loaded as a scenario before it returns. A file
// that cannot be read is named in a box and treated as missing; false then: the file is to be
// left as it is (not saved over at the end).
bool LoadSettingsTab();
// Writes settings.ini from the controls (atomically: the old file stays whole if the write fails).
// A file that already holds that text is not written again; one that cannot be written is named
// in a box, and the program goes on (to its end, as asked).
void SaveSettingsTab();

// The file's text as SaveSettingsTab writes it.
std::string BuildSettingsText();

// A value as written into the file: in double quotes when it holds ";", "," or "//", which
// would otherwise end it when read back.
std::string QuoteSettingValue(const std::string& value);

}  // namespace vantorra::app
