#pragma once
// A file the user picked or the program keeps in its folders that cannot be read or written,
// where that must not end the program: one box names the file and the reason, then says what was
// therefore not done; the caller carries on.
#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

// The box: failure ("Cannot read <path>: <reason>", "Cannot write <file>: <reason>"), a blank
// line, then notDone ("The scenario was not saved.").
void TellFileFailure(const std::string& failure, std::string_view notDone);

// The file as ReadFileUntrapped gives it ("" when there is none); when it cannot be read, the box
// above says so and nothing is returned.
std::optional<std::string> ReadFileOrTell(std::string_view path, std::string_view notDone);

}  // namespace vantorra
