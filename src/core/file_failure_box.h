#pragma once
// A file the user picked or the program keeps in its folders that cannot be read or written,
// where that must not end the program: one box names the file and the reason, then says what was
// therefore not done; the caller carries on.
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vantorra {

// The box: failure ("Cannot read <path>: <reason>", "Cannot write <file>: <reason>"), a blank
// line, then notDone ("The scenario was not saved.").
void TellFileFailure(const std::string& failure, std::string_view notDone);

// The file as ReadFileUntrapped gives it ("" when there is none); when it cannot be read, the box
// above says so and nothing is returned.
std::optional<std::string> ReadFileOrTell(std::string_view path, std::string_view notDone);

// Makes the file hold exactly text (WriteFileUntrapped) and returns true. A file that holds it
// already is not written again: nothing is lost when the user may not write it. A file that
// cannot be written is named in the box above and stays as it was, mode and all; false then.
bool WriteFileOrTell(std::string_view path, std::string_view text, std::string_view notDone);

// While one lives, a failure already told in the box is not told again: a procedure that reads
// or writes the same file several times (an aircraft change) names it once. Nested ones leave it
// to the outermost.
class OneBoxPerFailure {
 public:
  OneBoxPerFailure();
  ~OneBoxPerFailure();
  OneBoxPerFailure(const OneBoxPerFailure&) = delete;
  OneBoxPerFailure& operator=(const OneBoxPerFailure&) = delete;

 private:
  std::set<std::string> told_;
  bool owner_ = false;
};

}  // namespace vantorra
