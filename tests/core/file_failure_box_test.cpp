// The writes of the program's own files that must not end it: a file the user may not write is
// named in a box with what was not saved and left exactly as it was; one that holds the text
// already is not written again; a procedure that fails on the same file again and again names it
// once.
#include "core/file_failure_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fault_capture.h"
#include "support/file_inode.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;
using testsupport::FaultCapture;
using testsupport::InodeOf;
using testsupport::OrdinaryUser;
using testsupport::TempFolder;

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kNoEntries = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// A file the user may not write, and a new file in a folder the user may not add to (where the
// new text's temporary file cannot be made): the box, false, and the folder as it was.
TEST(WriteFileOrTell, AFileThatCannotBeWrittenIsNamedAndLeftAsItWas) {
  struct Case {
    const char* what;
    const char* name;
    const char* old;  // nullptr: no such file
    fs::perms fileMode, folderMode;
  };
  const Case cases[] = {
      {"a read-only file", "settings.ini", "[Misc]\r\nEndFlight=1\r\n", kReadOnly, fs::perms::owner_all},
      {"a writable file in a read-only folder", "settings.ini", "[Misc]\r\nEndFlight=1\r\n", fs::perms::owner_read | fs::perms::owner_write,
       kNoEntries},
      {"a new file in a read-only folder", "SoundCard.dat", nullptr, fs::perms::none, kNoEntries},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultCapture capture;
    TempFolder dir;
    const std::string path = dir.Folder() + c.name;
    if (c.old) {
      dir.Write(c.name, c.old);
      fs::permissions(path, c.fileMode);
    }
    fs::permissions(dir.Root(), c.folderMode);
    bool written = true;
    {
      OrdinaryUser user(dir.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      written = WriteFileOrTell(path, "new", "The settings were not saved.");
    }
    fs::permissions(dir.Root(), fs::perms::owner_all);
    EXPECT_FALSE(written);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text,
              "Cannot write " + path + ": Permission denied\r\n\r\nThe settings were not saved.");
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(capture.terminator.ended, 0);
    if (c.old) {
      EXPECT_EQ(dir.Read(c.name), c.old);
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, c.fileMode);
    }
    EXPECT_EQ(dir.EntryCount(), c.old ? 1u : 0u);  // no temporary file
  }
}

// What the file holds already is not written again: not even tried on a file the user may not
// write (no box), and a writable file stays the very file it was.
TEST(WriteFileOrTell, AFileThatHoldsTheTextAlreadyIsNotWrittenAgain) {
  FaultCapture capture;
  TempFolder dir;
  const std::string locked = dir.Write("locked.dat", "-1");
  fs::permissions(locked, kReadOnly);
  const std::string open = dir.Write("open.dat", "-1");
  const ino_t before = InodeOf(open);
  {
    OrdinaryUser user(dir.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    EXPECT_TRUE(WriteFileOrTell(locked, "-1", "Not saved."));
    EXPECT_TRUE(WriteFileOrTell(open, "-1", "Not saved."));
    EXPECT_EQ(InodeOf(open), before);
    EXPECT_TRUE(WriteFileOrTell(open, "2", "Not saved."));
    EXPECT_NE(InodeOf(open), before);  // a new text replaces the file
    EXPECT_TRUE(WriteFileOrTell(dir.Folder() + "new.dat", "", "Not saved."));
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
  EXPECT_EQ(dir.Read("open.dat"), "2");
  EXPECT_TRUE(dir.Exists("new.dat"));
}

// While a OneBoxPerFailure lives (nested ones included), each failure is told once; a read and a
// write of the same file are two failures. After it, the box comes again.
TEST(OneBoxPerFailure, TellsEachFailureOnceWhileItLives) {
  FaultCapture capture;
  TempFolder dir;
  const std::string path = dir.Write("Aircraft.dat", "MonitorEngines-T=1\r\n");
  fs::permissions(path, fs::perms::none);
  OrdinaryUser user(dir.Root());
  if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  {
    const OneBoxPerFailure once;
    EXPECT_FALSE(WriteFileOrTell(path, "a", "First."));
    {
      const OneBoxPerFailure nested;
      EXPECT_FALSE(WriteFileOrTell(path, "b", "Second."));
      EXPECT_FALSE(ReadFileOrTell(path, "Not read."));
    }
    EXPECT_FALSE(ReadFileOrTell(path, "Not read again."));
  }
  EXPECT_FALSE(WriteFileOrTell(path, "c", "Third."));
  ASSERT_EQ(capture.dialogs.shown.size(), 3u);
  EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot write " + path + ": Permission denied\r\n\r\nFirst.");
  EXPECT_EQ(capture.dialogs.shown[1].text, "Cannot read " + path + ": Permission denied\r\n\r\nNot read.");
  EXPECT_EQ(capture.dialogs.shown[2].text, "Cannot write " + path + ": Permission denied\r\n\r\nThird.");
}

}  // namespace
}  // namespace vantorra
