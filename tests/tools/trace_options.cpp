/*
 * Reads the arguments the tracing tools share into a TraceOptions and prints their usage line. A
 * tool calls ParseTraceOptions first and, when it returns false, passes the error it filled to
 * TraceUsage and exits with the code that returns.
 */
#include "trace_options.h"

#include <cstdio>
#include <cstdlib>

namespace vantorra::tools {

bool ParseTraceOptions(const std::vector<std::string>& args, TraceOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    // A flag given last with no value after it falls through to the error branch, so "--polls"
    // alone is reported as incomplete.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--program-folder" && hasValue) {
      options.programFolder = args[++i];
    } else if (args[i] == "--scenario" && hasValue) {
      options.scenarioFile = args[++i];
    } else if (args[i] == "--set" && hasValue) {
      options.settings.push_back(args[++i]);
    } else if (args[i] == "--runways" && hasValue) {
      options.runways = args[++i];
    } else if (args[i] == "--seed" && hasValue) {
      // strtol does no checking here: "--seed abc" gives 0, and a negative number stays "no seed".
      options.seed = std::strtol(args[++i].c_str(), nullptr, 10);
    } else if (args[i] == "--polls" && hasValue) {
      options.polls = std::strtol(args[++i].c_str(), nullptr, 10);
    } else {
      error = "unknown or incomplete argument: " + args[i];
      return false;
    }
  }
  // polls keeps its -1 unless --polls was given, so "--polls -3" fails here too.
  if (options.polls < 0) {
    error = "--polls N is required";
    return false;
  }
  return true;
}

int TraceUsage(const std::string& tool, const std::string& problem) {
  std::fprintf(stderr,
               "%s: %s\nusage: %s [--program-folder DIR] [--scenario FILE] [--set NAME=VALUE]... [--runways FILE] "
               "[--seed N] --polls N\n",
               tool.c_str(), problem.c_str(), tool.c_str());
  return 2;
}

}  // namespace vantorra::tools
