#pragma once
// The main window's own shared values.
#include <string>

#include "core/types.h"

namespace vantorra {

// ---- The window's shared values.
// The start-up scenario's path ("" for none).
extern std::string AutoLoadScenarioFileName;
// The chosen instructor voice: a sub-folder of the program's Sound folder.
extern std::string InstructorFolder;
// Texts handed to and returned by the file pickers.
extern std::string DialogArgument;
extern std::string DialogFileName;
// Cleared at start so that the first sound-timer tick shows the tip of the day once.
extern Boolean StartupTipDone;
// True in an instance that found another one running; it saves nothing when it closes.
extern Boolean DuplicateInstance;

}  // namespace vantorra
