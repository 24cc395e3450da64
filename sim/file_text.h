#pragma once
// A whole file's bytes, for the stand-in's own readers (scripts, the scenery list, stored maps).
#include <filesystem>
#include <optional>
#include <string>

namespace vantorra::sim {

// Nothing when the file cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace vantorra::sim
