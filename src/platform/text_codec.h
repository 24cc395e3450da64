#pragma once
// Edges of the program: its text is Windows-1252; Qt views and file-system names are UTF-8.
#include <string>
#include <string_view>

namespace vantorra {

std::string Win1252ToUtf8(std::string_view text);
std::string Utf8ToWin1252(std::string_view text);

}  // namespace vantorra
