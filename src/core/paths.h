#pragma once
// Path-string helpers. The program builds paths with "/"; every helper that takes a path apart
// accepts "\" as well, since paths from the simulator and from older files use it.
#include <string>
#include <string_view>

namespace vantorra {

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// The text after the last "."; a name without "." is returned whole, one ending in "." gives "".
std::string GetFileExtension(std::string_view name);

// The text before the last "."; unchanged when there is none or it is the first character.
// A "." in a folder name counts like any other ("a.b/file" gives "a").
std::string RemoveFileExtension(std::string_view name);

// The last component; one trailing separator is skipped ("/a/b/" and "/a/b" give "b").
std::string LastFolder(std::string_view path);

// The path up to and including its last separator that is not the last character; "" when none.
std::string GetFolder(std::string_view path);

// What follows GetFolder's part ("/a/b.txt" gives "b.txt", "/a/b/" gives "b/").
std::string GetFileName(std::string_view path);

// The path with a trailing separator: "/" is appended when it ends in neither "/" nor "\".
std::string TidyFolder(std::string_view folder);

}  // namespace vantorra
