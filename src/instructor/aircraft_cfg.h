#pragma once
// The instructor's reading of the loaded aircraft's aircraft.cfg: the maximum range, the service
// ceiling and the fuel capacity the aircraft's description texts give ("Maximum Range\n696 nm
// ..."), each the first whole number after its label, commas between thousands allowed; 0 when
// a text does not give it.
#include <string>
#include <string_view>

#include "core/types.h"

namespace vantorra::instructor {

struct CfgFigures {
  Long MaximumRange = 0;    // nautical miles
  Long ServiceCeiling = 0;  // feet
  Long FuelCapacity = 0;    // as the text gives it (U.S. gallons in the simulator's own aircraft)
  friend bool operator==(const CfgFigures&, const CfgFigures&) = default;
};

// The figures of an aircraft.cfg text: its [fltsim.N] description and [General] performance
// entries, in file order; the first text that names a figure gives it.
CfgFigures ParseCFGFile(std::string_view text);

// Reads the file at path into figures when it exists; false, with figures as they were, when
// path is empty or names no file. A file that exists but cannot be read is named in a box and
// taken as a missing one.
bool LoadCFGData(const std::string& path, CfgFigures& figures);

}  // namespace vantorra::instructor
