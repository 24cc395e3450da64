#pragma once
// The one reader of the runway data file's lines: "|"-separated fields, numbers in "." notation
// or in the underscore form (N47_30_2500). The runway index loader, the airport runway table and
// the random runway draw all read their lines here.
#include <string>
#include <string_view>
#include <vector>

#include "approach/runway.h"

namespace vantorra::approach {

// Calls each(line) for every line of text; CR LF, LF and CR all end a line, and the text after
// the last line end is a line too (empty when the text ends with a line end).
template <class Each>
void ForEachLine(std::string_view text, Each&& each) {
  size_t start = 0;
  for (;;) {
    // A plain scan: find_first_of tests each character against the set with a call of its own.
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      each(text.substr(start));
      return;
    }
    each(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}
// The number of lines ForEachLine visits.
size_t CountLines(std::string_view text);

// The line's fields: the text between the "|"s. The views point into line.
std::vector<std::string_view> SplitRunwayLine(std::string_view line);
// The same into fields, whose room is used again line after line.
void SplitRunwayLine(std::string_view line, std::vector<std::string_view>& fields);

// A number in the underscore form. kind "DECIMAL" (2_75 is 2.75, no sign), "LATITUDE"
// (N47_30_2500 is 47 degrees 30.25 minutes north; S negative) or anything else for LONGITUDE
// (E positive, W negative). Non-digits inside a part are skipped; a wrong hemisphere letter gives 0.
double ParseFileCoOrd(std::string_view kind, std::string_view value);

// "0" before a designator holding exactly one decimal digit (9L gives 09L); others unchanged.
std::string PadRunwayNumber(std::string_view designator);

enum class LineReading {
  Skipped,    // not a runway line the reader takes: passed over without a word
  BadNumber,  // a number field is not a number or leaves its range: passed over and counted
  Read,
};

// A line of the runway index: 21 fields or more, a heading field of at most three characters
// and 0..360, a far-end heading of at most 360, an offset threshold of at most 32000, fields 0 to 3
// filled. The threshold is read from the decimal fields 19 and 20.
LineReading ReadIndexLine(const std::vector<std::string_view>& fields, runway& out);

// A line of the airport runway table: fields 0 to 3 filled and a numeric heading; fields 0 to 18
// must be there. The threshold is read from the underscore fields 2 and 3.
LineReading ReadTableLine(const std::vector<std::string_view>& fields, runway& out);

}  // namespace vantorra::approach
