#pragma once
// The arguments the flight-tracing test tools share:
//   [--program-folder DIR] [--scenario FILE] [--set NAME=VALUE | --set NAME(i)=VALUE]...
//   [--runways FILE] [--seed N] --polls N
#include <string>
#include <vector>

namespace vantorra::tools {

struct TraceOptions {
  std::string programFolder;
  std::string scenarioFile;
  std::vector<std::string> settings;
  std::string runways;
  long seed = -1;   // none: the random source as it starts
  long polls = -1;  // required
};

// False, with the reason in `error`, for an unknown or incomplete argument or no --polls.
bool ParseTraceOptions(const std::vector<std::string>& args, TraceOptions& options, std::string& error);

// Prints the problem and the arguments above on the standard error; returns the exit code 2.
int TraceUsage(const std::string& tool, const std::string& problem);

}  // namespace vantorra::tools
