#pragma once
// Where a path of the program lies on disk. The program's paths are Windows-1252 text with "/" or
// "\" between components; the file system gets UTF-8 names with "/". The files come from a
// world where letter case does not matter, so a name that is not found as written is looked up
// without regard to case in its folder, component by component.
#include <filesystem>
#include <string>
#include <string_view>

namespace vantorra {

// The path as written, converted: UTF-8, every "\" turned into "/".
std::filesystem::path NativePath(std::string_view programPath);

// The path on disk: as written when it exists; otherwise each component that does not exist
// as written is replaced by the entry of its folder that matches it without regard to case
// (the first in byte order when several do). Components after one that matches nothing stay as
// written, so the result names where a new file would be created.
std::filesystem::path OnDisk(std::string_view programPath);

// A name from the file system as program text (Windows-1252).
std::string ProgramText(const std::filesystem::path& name);

}  // namespace vantorra
