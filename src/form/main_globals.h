#pragma once
// The main window's own shared values: texts and flags the window's handlers, the start-up and
// the file pickers hand to each other, and that no control holds.
#include <string>

#include "core/types.h"

namespace vantorra {

// The start-up scenario's path ("" for none).
// Global: settings.ini sets it before the window's load and the first sound tick reads it.
extern std::string AutoLoadScenarioFileName;
// The chosen instructor voice: a sub-folder of the program's Sound folder.
// Global: every sound request reads it; the instructor list holds only its caption.
extern std::string InstructorFolder;
// Texts handed to and returned by the file pickers.
// Global: the pickers of every library take their argument and leave their answer here.
extern std::string DialogArgument;
extern std::string DialogFileName;
// Cleared at start so that the first sound-timer tick shows the tip of the day once.
// Global: the window's load and the first sound tick, two separate events, share it.
extern Boolean StartupTipDone;
// True in an instance that found another one running; it saves nothing when it closes.
// Global: the window's load finds it out and its unload, a later event, reads it.
extern Boolean DuplicateInstance;
// The PilotFile of settings.ini.
// Global: settings.ini is read into it at start-up and written from it at exit.
extern std::string SettingsPilotFile;

}  // namespace vantorra
