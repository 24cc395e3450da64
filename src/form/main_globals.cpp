/*
 * Defines the main window's shared texts, each starting empty, and its two flags, both starting
 * False.
 */
#include "form/main_globals.h"

namespace vantorra {

std::string AutoLoadScenarioFileName;
std::string InstructorFolder;
std::string DialogArgument;
std::string DialogFileName;
Boolean StartupTipDone = False;
Boolean DuplicateInstance = False;
std::string SettingsPilotFile;

}  // namespace vantorra
