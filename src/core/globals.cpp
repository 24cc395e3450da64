#include "core/globals.h"

namespace vantorra {

std::string ProductTitle = kProductTitle;
std::string ProgramFolder;
std::string DecimalSeparator = ".";

}  // namespace vantorra
