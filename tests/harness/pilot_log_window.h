#pragma once
// vantorra-harness --window pilotlog: the traditional log book on a flight log, driven as a user
// would (aircraft choice, page buttons, print with the box answered OK), then a screenshot, a
// PDF of the print and a JSON dump of what the window shows.
#include <string>
#include <vector>

namespace vantorra::harness {

// arguments: everything after the program name. Returns the process's exit code.
int RunPilotLogWindow(const std::vector<std::string>& arguments);

}  // namespace vantorra::harness
