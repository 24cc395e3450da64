#pragma once
// Which supported simulator is linked, and where it is installed, as the main window shows them.
#include <string>

namespace vantorra::form {

// The linked simulator's name when it is "FS2002", "FS2004" or "FSX"; otherwise "".
std::string GetRunningFS();
// The folder box of the linked simulator, as it stands; "" for any other simulator or none.
std::string GetFSFolder();

}  // namespace vantorra::form
