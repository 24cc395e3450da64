#pragma once
// The scenario file's text, built from the main window's approach controls.
#include <string>

namespace vantorra::scenario {

// The five approach sections, keys in table order, "Key=value" lines ended by CR LF and one
// empty line before every section header but the first. Reads the controls only.
std::string BuildScenarioText();

}  // namespace vantorra::scenario
