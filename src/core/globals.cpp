#include "core/globals.h"

namespace vantorra {

// Storage for the program-wide values; start-up overwrites the folder and separator.
const std::string ProductTitle = kProductTitle;
std::string ProgramFolder;
std::string DecimalSeparator = ".";

}  // namespace vantorra
