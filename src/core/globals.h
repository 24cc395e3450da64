#pragma once
// Program-wide values: the product title, and two set once at start-up.
#include <string>

namespace vantorra {

// The product title shown on the window and on message boxes.
inline constexpr const char* kProductTitle = "Vantorra PRO 2015";
extern const std::string ProductTitle;

// The program's writable folder, with a trailing separator; root of every data path.
// Global: every library's data paths start here, and only the start-up knows it.
extern std::string ProgramFolder;

// The user's decimal separator, detected at start-up.
// Global: the run-time rules of number text read it everywhere; only the start-up knows it.
extern std::string DecimalSeparator;

}  // namespace vantorra
