#pragma once
// A whole file's bytes, for the stand-in's own files: read (scripts, the scenery list, stored
// maps) and written (its simulator folder, stored maps).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vantorra::sim {

// Nothing when the file cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// Writes the file whole: the bytes go into a new file in the same folder, which is then renamed
// over the path. Whenever the process ends, killed included, the path holds its old contents,
// nothing, or the new bytes whole; never a part. A temporary file that a process ended part-way
// left for the same path is removed. False with the system's reason in `error`.
bool WriteFileText(const std::filesystem::path& path, std::string_view text, std::error_code& error);

}  // namespace vantorra::sim
