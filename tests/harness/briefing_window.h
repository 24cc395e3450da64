#pragma once
// vantorra-harness --window briefing: the briefing over the log books of a program folder's
// "Scenarios" folder, driven as a user would (log book N of the list from 0, Load, a category
// button), then a screenshot and a JSON dump of what the window shows.
//   --program-folder DIR [--load N] [--category 1|2|3] [--png OUT] [--dump]
#include <string>
#include <vector>

namespace vantorra::harness {

// arguments: everything after the program name. Returns the process's exit code.
int RunBriefingWindow(const std::vector<std::string>& arguments);

}  // namespace vantorra::harness
