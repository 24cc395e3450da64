/*
 * Accepts only --program-folder with its folder, any number of times; anything else stops the
 * check.
 */
#include "app/command_line.h"

namespace vantorra::app {

const char* const kCommandLineUsage = "usage: vantorra [--program-folder DIR] [Qt options such as -platform NAME]\n";

std::optional<std::string> CommandLineProblem(const std::vector<std::string>& arguments) {
  // Index 0 is the program's name.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--program-folder") {
      if (i + 1 >= arguments.size()) return "--program-folder needs a folder";
      ++i;
    } else if (argument.size() > 1 && argument[0] == '-') {
      return "unknown option: " + argument;
    } else {
      return "unexpected argument: " + argument;
    }
  }
  return std::nullopt;
}

}  // namespace vantorra::app
