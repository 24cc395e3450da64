#pragma once
// How a problem developed over the recent log-book entries: its trend, how often it occurred in
// the last ten and whether it is an old one.
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::logbook {

// series: oldest first, true where the problem was reported; at least 10 values. The
// classification text ("improving occasional problem - ", "serious long term problem - "), or
// "" when the problem did not occur in the last ten values.
std::string ClassifyTrend(const std::vector<bool>& series);

// The text trimmed, its first character in upper case.
std::string Capitalise(std::string_view text);

}  // namespace vantorra::logbook
