#pragma once
// Opening the simulator link at start-up and whenever the monitor has lost it, with the checks
// of the link module's version and of the simulator, and the status texts that tell the user
// what was found.
#include <string>
#include <vector>

#include "core/types.h"

namespace vantorra {

// The program's own version.
constexpr int kProgramMajor = 3;
constexpr int kProgramMinor = 0;
constexpr int kProgramRevision = 0;

// Texts of the link's result codes, indexed by the code.
extern const std::vector<std::string> SimLinkErrorText;
// Simulator names indexed by the simulator code.
extern const std::vector<std::string> SimulatorNames;
// The name shown for a simulator code that has no entry of its own.
inline constexpr const char* kUnknownSimulatorName = "FS Unknown";

// The marker file that lifts the minimum version of the link module.
inline constexpr const char* kNoVersionCheckFile = "NoVersionCheck.txt";

void FSConnect();

// The name of a simulator code as FSConnect shows it.
std::string SimulatorName(Long code);
// "       [<title> v3.0.0]", the tail of the status line.
std::string ProductVersionTag();

}  // namespace vantorra
