#pragma once
// The inode number of the file at path (0 when there is none). The program's writes put a new
// file in place of the old one, so a file that keeps its number was not written at all. Header
// only.
#include <sys/stat.h>

#include <string>

namespace vantorra::testsupport {

inline ino_t InodeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace vantorra::testsupport
