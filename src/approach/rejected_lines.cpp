/*
 * Counts the runway lines a reader rejects, keeping the number of the first one, and turns the
 * count into the single message the pilot gets.
 */
#include "approach/rejected_lines.h"

#include "platform/dialogs.h"

namespace vantorra::approach {

void RejectedLines::Add(long long lineIndex) {
  if (count == 0) firstLine = lineIndex + 1;
  ++count;
}

std::string RejectedLinesText(const RejectedLines& lines, std::string_view path) {
  if (lines.count == 0) return "";
  const std::string first = std::to_string(lines.firstLine);
  // A count of 1 gets the singular wording and names its line.
  if (lines.count == 1) return "1 line of " + std::string(path) + " could not be read (line " + first + ").";
  return std::to_string(lines.count) + " lines of " + std::string(path) + " could not be read (the first is line " +
         first + ").";
}

void TellRejectedLines(const RejectedLines& lines, std::string_view path) {
  const std::string text = RejectedLinesText(lines, path);
  if (!text.empty()) platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

}  // namespace vantorra::approach
