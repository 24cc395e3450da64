#pragma once
// The user's key at the maker's web service: a per-user setting ("Options", "UserKey"), empty
// until one is stored. The program has no field to enter it.
#include <string>

namespace vantorra {

std::string UserKey();

}  // namespace vantorra
