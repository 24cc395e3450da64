#pragma once
// The program's own command line: what is left of it once Qt has taken its options (-platform,
// -style, -reverse and the others Qt documents).
#include <optional>
#include <string>
#include <vector>

namespace vantorra::app {

// The usage line printed under a refused command line.
extern const char* const kCommandLineUsage;

// Why the program cannot follow arguments (the program's name first), naming the argument it
// does not know or the option that lacks its value; nullopt when it can.
std::optional<std::string> CommandLineProblem(const std::vector<std::string>& arguments);

}  // namespace vantorra::app
