#pragma once
// Program-wide values set once at start-up.
#include <string>

namespace vantorra {

// The product title shown on the window and on message boxes.
inline constexpr const char* kProductTitle = "Vantorra PRO 2015";
extern std::string ProductTitle;

// The program's writable folder, with a trailing separator; root of every data path.
extern std::string ProgramFolder;

// The user's decimal separator, detected at start-up.
extern std::string DecimalSeparator;

}  // namespace vantorra
