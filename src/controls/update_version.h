#pragma once
// Comparing the version in hand with the first line of an update's version file.
#include <string_view>

namespace vantorra::controls {

// Below 0: server older; 0: the same; above 0: server newer. When both are dotted numbers
// ("3.0.10", blanks around them and a UTF-8 byte-order mark ignored) they compare part by part
// as numbers, a missing part counting 0; otherwise the untrimmed texts compare byte by byte.
int CompareVersions(std::string_view current, std::string_view server);

// The part after the last "\" or "/"; the whole text when it has neither.
std::string_view FileNameFromPath(std::string_view path);

// True when the text ends in "\" or "/".
bool EndsInSeparator(std::string_view path);

}  // namespace vantorra::controls
