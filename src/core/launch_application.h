#pragma once
// The one way the program opens documents, folders, programs and web pages.
#include <cstdint>
#include <functional>
#include <string>

namespace vantorra {

// Opens a document, folder, program or web address with the desktop's default action and
// returns the shell's code (32 or less: could not be opened). A failure of the shell itself is
// shown in a box of its own and ends the program.
int32_t LaunchApplication(const std::string& target);

// LaunchApplication for what the pilot asked to see (the log book, a map, the manual, the forum,
// the social post): when the desktop cannot open it, at once or when its opener gives up later,
// a box names the file or address, so that the pilot can open it by hand.
void LaunchApplicationOrTell(const std::string& target);

}  // namespace vantorra
