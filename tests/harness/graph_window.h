#pragma once
// vantorra-harness --window graph: the career analyzer on a flight log, driven as a user would
// (aircraft, parameter, scroll bar), then a screenshot and a JSON dump of what the window shows.
//   --dat FILE [--aircraft TITLE] [--parameter NAME] [--scroll VALUE] [--png OUT] [--dump]
#include <string>
#include <vector>

namespace vantorra::harness {

// arguments: everything after the program name. Returns the process's exit code.
int RunGraphWindow(const std::vector<std::string>& arguments);

}  // namespace vantorra::harness
