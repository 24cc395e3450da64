/*
 * Checks the path helpers on names with Windows and POSIX separators, including empty text and
 * names with no dot or no separator.
 */
#include <gtest/gtest.h>

#include "core/paths.h"

using namespace vantorra;

TEST(FileExtension, TakesTheTextAroundTheLastDot) {
  struct Case {
    const char* name;
    const char* extension;
    const char* withoutExtension;
  };
  // Without a dot, the whole name is the extension. A dot that is the first character still gives
  // an extension but is not removed. A dot inside a folder name counts too.
  const Case cases[] = {
      {"archive.tar.gz", "gz", "archive.tar"},
      {"README", "README", "README"},
      {"name.", "", "name"},
      {".hidden", "hidden", ".hidden"},  // the only dot is the first character
      {"a.b.c", "c", "a.b"},
      {"C:\\a.b\\file", "b\\file", "C:\\a"},  // a dot in a folder name counts too
      {"/home/pilot/Scenarios/Joe.scn", "scn", "/home/pilot/Scenarios/Joe"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFileExtension(c.name), c.extension) << c.name;
    EXPECT_EQ(RemoveFileExtension(c.name), c.withoutExtension) << c.name;
  }
}

TEST(PathParts, AcceptBothSeparators) {
  struct Case {
    const char* path;
    const char* last;
    const char* folder;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\a\\b\\", "b", "C:\\a\\", "b\\"},
      {"C:\\a\\b", "b", "C:\\a\\", "b"},
      {"C:\\a\\b.txt", "b.txt", "C:\\a\\", "b.txt"},
      {"/fs9/Aircraft/c172/", "c172", "/fs9/Aircraft/", "c172/"},
      {"/fs9/Aircraft\\c172", "c172", "/fs9/Aircraft\\", "c172"},
      {"name", "name", "", "name"},
      {"C:\\a\\\\", "", "C:\\a\\", "\\"},  // only one trailing separator is skipped
      {"/", "", "", "/"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastFolder(c.path), c.last) << c.path;
    EXPECT_EQ(GetFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(GetFileName(c.path), c.file) << c.path;
  }
}

TEST(TidyFolder, AppendsASlashOnlyWhenNoSeparatorEndsThePath) {
  // The appended separator is always a forward slash, even after a Windows path.
  const std::pair<const char*, const char*> cases[] = {
      {"", "/"}, {"/fs9", "/fs9/"}, {"/fs9/", "/fs9/"}, {"C:\\FS9\\", "C:\\FS9\\"}, {"C:\\FS9", "C:\\FS9/"}};
  for (auto [in, out] : cases) EXPECT_EQ(TidyFolder(in), out) << in;
}
