#pragma once
// Edges of the program: its text is Windows-1252; Qt views and file-system names are UTF-8.
#include <string>
#include <string_view>

namespace vantorra {

std::string Win1252ToUtf8(std::string_view text);
std::string Utf8ToWin1252(std::string_view text);

// A name from the file system that Windows-1252 cannot spell (a folder under a Cyrillic user
// name): inside the program it keeps its own bytes, and both conversions pass it through as it is,
// so it reaches the file system and the window unchanged.
void KeepFileSystemName(std::string_view name);
void ForgetFileSystemNames();  // for tests

}  // namespace vantorra
