/*
 * String-only path helpers. None of them touch the file system. GetFolder and GetFileName split a
 * path at the same point, given by FolderLength, so their results joined give the path back. Each
 * public helper runs under a Trap named after it.
 */
#include "core/paths.h"

#include "core/trap.h"

namespace vantorra {

std::string GetFileExtension(std::string_view name) {
  return Trap("GetFileExtension", [&] {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
  });
}

std::string RemoveFileExtension(std::string_view name) {
  return Trap("RemoveFileExtension", [&] {
    const size_t dot = name.rfind('.');
    // A leading dot is kept as part of the name: ".profile" stays whole.
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
  });
}

std::string LastFolder(std::string_view path) {
  return Trap("LastFolder", [&] {
    std::string_view rest = path;
    // Only one trailing separator is dropped; "a//" gives "".
    if (!rest.empty() && IsPathSeparator(rest.back())) rest.remove_suffix(1);
    size_t start = rest.size();
    while (start > 0 && !IsPathSeparator(rest[start - 1])) --start;
    return std::string(rest.substr(start));
  });
}

namespace {
// Length of GetFolder's part.
size_t FolderLength(std::string_view path) {
  // The scan starts one before the last character, so a trailing separator does not count: "/a/b/"
  // gives 3, that is "/a/". A one-character path and "a/" give 0.
  if (path.size() < 2) return 0;
  for (size_t i = path.size() - 1; i-- > 0;)
    if (IsPathSeparator(path[i])) return i + 1;
  return 0;
}
}  // namespace

std::string GetFolder(std::string_view path) {
  return Trap("GetFolder", [&] { return std::string(path.substr(0, FolderLength(path))); });
}

std::string GetFileName(std::string_view path) {
  return Trap("GetFileName", [&] { return std::string(path.substr(FolderLength(path))); });
}

std::string TidyFolder(std::string_view folder) {
  return Trap("TidyFolder", [&] {
    std::string tidy(folder);
    // An empty folder becomes "/".
    if (tidy.empty() || !IsPathSeparator(tidy.back())) tidy += '/';
    return tidy;
  });
}

}  // namespace vantorra
