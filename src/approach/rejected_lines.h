#pragma once
// The lines of the runway data file a reader passed over for a bad number field (not a number,
// or beyond its field's range), kept so that the pilot can be told once what could not be read.
#include <string>
#include <string_view>

#include "core/types.h"

namespace vantorra::approach {

struct RejectedLines {
  Long count = 0;
  long long firstLine = 0;  // numbered from 1, as an editor shows it; 0 while count is 0
  // Counts the line at lineIndex (from 0, as the readers go through the file).
  void Add(long long lineIndex);
};

// "3 lines of <path> could not be read (the first is line 17)."; empty when none was rejected.
std::string RejectedLinesText(const RejectedLines& lines, std::string_view path);

// One plain box with that text when lines were rejected; nothing otherwise.
void TellRejectedLines(const RejectedLines& lines, std::string_view path);

}  // namespace vantorra::approach
