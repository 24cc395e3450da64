/*
 * These tests cover file helpers that take paths written in the program's Windows style:
 * backslashes, components of any case, and Windows-1252 names stored as UTF-8. ReadFile and
 * WriteFile report a failure with a box naming the file and the system's reason, then end the
 * program with ProgramEnded. WriteFile writes through a temporary file renamed into place, keeping
 * the old file whole, its permissions and any link. CopyFileIfExists, GetFileList and
 * GetSubFolders answer quietly where they can. ResourceLimit and OrdinaryUser are used to provoke
 * real failures.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/disk_names.h"
#include "core/files.h"
#include "support/fault_capture.h"
#include "support/ordinary_user.h"
#include "support/resource_limit.h"
#include "support/temp_folder.h"

using namespace vantorra;
using testsupport::kCanRunOutOfDescriptors;
using testsupport::ResourceLimit;
using testsupport::TempFolder;
using List = std::vector<std::string>;

// FileExists is true only for files and FolderExists only for folders. A file named with a
// trailing slash is neither. An empty name or one holding a NUL gives false with no box.
TEST(FileExists, AnswersForFilesOnlyAndNeverFails) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Write("Scenarios/pilot.scn", "x");
  struct Case {
    std::string path;
    bool file, folder;
  };
  const Case cases[] = {
      {dir.Folder() + "Scenarios/pilot.scn", true, false},
      {dir.Folder() + "Scenarios\\pilot.scn", true, false},   // old-style separators
      {dir.Folder() + "scenarios/PILOT.SCN", true, false},    // names from a case-blind world
      {dir.Folder() + "Scenarios", false, true},
      {dir.Folder() + "SCENARIOS\\", false, true},
      {dir.Folder() + "Scenarios/missing.scn", false, false},
      {dir.Folder() + "Scenarios/pilot.scn/", false, false},  // a file named as a folder
      {"", false, false},
      {std::string("bad\0name", 8), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(FolderExists(c.path), c.folder) << c.path;
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// Names are Windows-1252 in the program and UTF-8 on disk: "caf\xE9" finds the file written as
// "caf\xC3\xA9", and case is ignored for the accented letter too.
TEST(FileExists, NamesReachTheFileSystemAsUtf8) {
  TempFolder dir;
  dir.Write("caf\xC3\xA9.txt", "1");  // UTF-8 on disk
  EXPECT_TRUE(FileExists(dir.Folder() + "caf\xE9.txt"));   // Windows-1252 in the program
  EXPECT_TRUE(FileExists(dir.Folder() + "CAF\xC9.TXT"));   // and found without regard to case
  // WriteFile converts the name the same way, so reading it back needs the UTF-8 spelling.
  WriteFile(dir.Folder() + "\xC5ngstr\xF6m.dat", "2");
  EXPECT_EQ(dir.Read("\xC3\x85ngstr\xC3\xB6m.dat"), "2");
}

// This failure gets its own Yes/No box with a question icon. Yes opens the download page, and the
// program ends whatever the answer.
TEST(FileExists, AFailingFileSystemShowsItsOwnBoxAndEndsTheProgram) {
  testsupport::FaultCapture capture;
  capture.dialogs.answers.push_back(platform::MsgResult::Yes);
  EXPECT_THROW(ReportFileSystemFailure(RuntimeFault(429, "ActiveX component can't create object")), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  const auto& box = capture.dialogs.shown[0];
  EXPECT_EQ(box.text,
            "Error: 429 - ActiveX component can't create object\r\nLocation: FileExists\r\n\r\n"
            "The 'Windows Script Runtime' can often fix this error.\r\n"
            "Would you like to visit Microsoft's web site to download it?");
  EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(box.icon, platform::MsgIcon::Question);
  EXPECT_EQ(capture.shell.opened, List{kScriptRuntimeDownloadPage});
  EXPECT_EQ(capture.terminator.ended, 1);
}

TEST(FileExists, AnsweringNoStillEndsTheProgram) {
  testsupport::FaultCapture capture;
  EXPECT_THROW(ReportFileSystemFailure(RuntimeFault(429, "x")), ProgramEnded);
  EXPECT_TRUE(capture.shell.opened.empty());
  EXPECT_EQ(capture.terminator.ended, 1);
}

// Each component is matched without regard to case against what exists. From the first component
// with no match, the rest stays as written, and a trailing slash is kept.
TEST(OnDisk, ResolvesEveryComponentThatDiffersInCase) {
  TempFolder dir;
  dir.Write("Sound/Voice1/Hello.WAV");
  EXPECT_EQ(OnDisk(dir.Folder() + "sound\\VOICE1\\hello.wav"), dir.Root() / "Sound/Voice1/Hello.WAV");
  // A new file in a folder written in another case lands in the existing folder.
  EXPECT_EQ(OnDisk(dir.Folder() + "SOUND/new.txt"), dir.Root() / "Sound/new.txt");
  // Nothing matches: the rest stays as written.
  EXPECT_EQ(OnDisk(dir.Folder() + "Other/Sub/x"), dir.Root() / "Other/Sub/x");
  EXPECT_EQ(OnDisk(dir.Folder() + "sound/"), dir.Root() / "Sound/");
}

TEST(ReadFile, GivesTheBytesUnchangedOrEmptyForAMissingFile) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  // The length 22 keeps the NUL and the text after it, so the test checks that no byte is lost or
  // changed.
  const std::string bytes = std::string("line1\r\nline2\nline3\r\xE9\0end", 22);
  dir.Write("data.txt", bytes);
  dir.Write("empty.txt");
  EXPECT_EQ(ReadFile(dir.Folder() + "data.txt"), bytes);
  EXPECT_EQ(ReadFile(dir.Folder() + "DATA.TXT"), bytes);
  EXPECT_EQ(ReadFile(dir.Folder() + "empty.txt"), "");
  EXPECT_EQ(ReadFile(dir.Folder() + "missing.txt"), "");
  // A missing file, an empty file and a folder all read as empty, with no box.
  EXPECT_EQ(ReadFile(dir.Folder()), "");  // a folder is not a file
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(ReadFile, SkipsAByteOrderMarkAtTheStartOnly) {
  struct Case {
    std::string file, read;
  };
  // Only one complete mark at the very start is dropped; a second mark, a mark later in the text
  // or an incomplete mark stays as text.
  const Case cases[] = {
      {"\xEF\xBB\xBF[FS Folders]\r\nFS2004=/fs9/\r\n", "[FS Folders]\r\nFS2004=/fs9/\r\n"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only one mark is the file's
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},              // not at the start: text
      {"\xEF\xBBx", "\xEF\xBBx"},                       // an incomplete mark is text too
  };
  TempFolder dir;
  for (const Case& c : cases) {
    dir.Write("text.txt", c.file);
    EXPECT_EQ(ReadFile(dir.Folder() + "text.txt"), c.read) << c.file;
  }
}

// The report names the file and the system's reason.
TEST(ReadFile, AFileThatCannotBeOpenedIsReported) {
  if (!kCanRunOutOfDescriptors) GTEST_SKIP() << "needs free file descriptors under the sanitizers";
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Write("data.txt", "abc");
  const std::string path = dir.Folder() + "data.txt";
  {
    // With a limit of 3 descriptors, only the three standard streams fit. The open fails with "Too
    // many open files", reported as error 75.
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_THROW(ReadFile(path), ProgramEnded);
  }
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 75 - Cannot read " + path + ": Too many open files\r\nLocation: ReadFile"),
            std::string::npos)
      << capture.dialogs.shown[0].text;
}

// A shorter text leaves no trace of the longer old content. An empty text still creates the file,
// and the count of 2 shows no temporary file was left.
TEST(WriteFile, LeavesExactlyTheNewTextAndNoTemporaryFile) {
  TempFolder dir;
  dir.Write("settings.ini", "a much longer old content\r\n");
  WriteFile(dir.Folder() + "settings.ini", "new\r\n");
  EXPECT_EQ(dir.Read("settings.ini"), "new\r\n");
  WriteFile(dir.Folder() + "fresh.txt", "");
  EXPECT_TRUE(std::filesystem::exists(dir.Root() / "fresh.txt"));
  EXPECT_EQ(dir.Read("fresh.txt"), "");
  EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(WriteFile, ReplacesTheExistingFileWhateverTheCaseOfItsName) {
  TempFolder dir;
  dir.Write("Aircraft/C172.avu", "old");
  // The name in another case resolves to the existing file, which is replaced instead of a second
  // one being made beside it.
  WriteFile(dir.Folder() + "aircraft\\c172.AVU", "new");
  EXPECT_EQ(dir.Read("Aircraft/C172.avu"), "new");
  EXPECT_EQ(dir.EntryCount(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Root() / "Aircraft"),
                          std::filesystem::directory_iterator()),
            1);
}

// Writing through a link replaces the link's target, leaves the link a link and keeps the target's
// permission bits.
TEST(WriteFile, KeepsThePermissionsAndReplacesTheTargetOfALink) {
  namespace fs = std::filesystem;
  TempFolder dir;
  const auto real = dir.Write("real.txt", "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, dir.Root() / "link.txt");
  WriteFile(dir.Folder() + "link.txt", "new");
  EXPECT_TRUE(fs::is_symlink(dir.Root() / "link.txt"));
  EXPECT_EQ(dir.Read("real.txt"), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFile, ANewFileGetsTheUsualModeUnderTheUmask) {
  namespace fs = std::filesystem;
  TempFolder dir;
  // Under umask 022 a new file gets 0644 (rw-r--r--); the old umask is put back at once.
  const mode_t before = ::umask(022);
  WriteFile(dir.Folder() + "new.txt", "new");
  ::umask(before);
  EXPECT_EQ(fs::status(dir.Path("new.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(WriteFile, AFailedWriteLeavesTheOldFileWhole) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  const std::string old = "old contents that must survive";
  dir.Write("logbook.htm", old);
  // SIGXFSZ is ignored so that going past RLIMIT_FSIZE makes the write fail with "File too large"
  // instead of killing the test process.
  std::signal(SIGXFSZ, SIG_IGN);
  {
    ResourceLimit smallFiles(RLIMIT_FSIZE, 8);  // the disk "fills up" after 8 bytes
    EXPECT_THROW(WriteFile(dir.Folder() + "logbook.htm", std::string(4096, 'x')), ProgramEnded);
  }
  // The old file survives because the new text goes to a temporary file first, which is removed
  // when the write fails.
  EXPECT_EQ(dir.Read("logbook.htm"), old);
  EXPECT_EQ(dir.EntryCount(), 1u);  // the temporary file is gone too
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Cannot write " + dir.Folder() + "logbook.htm: File too large\r\nLocation: WriteFile"),
            std::string::npos) << capture.dialogs.shown[0].text;
}

// The rename that puts a new file in place needs only the folder's permission; a file the user
// may not write is refused all the same, reported as the other failures are and left as it was,
// by every caller: the trapped write, the untrapped one and the copy.
TEST(WriteFile, AReadOnlyFileIsReportedAndLeftAsItWas) {
  namespace fs = std::filesystem;
  testsupport::FaultCapture capture;
  TempFolder dir;
  const std::string path = dir.Write("SoundCard.dat", "-1");
  const std::string source = dir.Write("source.dat", "new");
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(path, readOnly);
  {
    testsupport::OrdinaryUser user(dir.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    // All three callers refuse the file. Only the trapped WriteFile shows a box (error 70) and
    // ends the program. The untrapped write throws the RuntimeFault for its caller, and the copy
    // just returns false.
    EXPECT_THROW(WriteFile(path, "3"), ProgramEnded);
    try {
      WriteFileUntrapped(path, "3");
      ADD_FAILURE() << "the untrapped write replaced a read-only file";
    } catch (const RuntimeFault& fault) {
      EXPECT_EQ(fault.number, fault::PermissionDenied);
      EXPECT_EQ(fault.description, "Cannot write " + path + ": Permission denied");
    }
    EXPECT_FALSE(CopyFileIfExists(source, path, true));
  }
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 70 - Cannot write " + path +
                                                ": Permission denied\r\nLocation: WriteFile"),
            std::string::npos)
      << capture.dialogs.shown[0].text;
  EXPECT_EQ(dir.Read("SoundCard.dat"), "-1");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, readOnly);
  EXPECT_EQ(dir.EntryCount(), 2u);  // no temporary file
}

// The report names the file and the system's reason.
TEST(WriteFile, AMissingFolderOrAFolderInTheWayIsReported) {
  TempFolder dir;
  dir.MakeFolder("Scenarios");
  dir.Write("plain");
  struct Case {
    std::string path, error;
  };
  // A missing folder, or a file standing where a folder should be, gives error 76; a folder
  // standing where the file goes gives 75.
  const Case cases[] = {
      {dir.Folder() + "nowhere/file.txt", "Error: 76 - Cannot write " + dir.Folder() + "nowhere/file.txt: No such file or directory"},
      {dir.Folder() + "plain/file.txt", "Error: 76 - Cannot write " + dir.Folder() + "plain/file.txt: Not a directory"},
      {dir.Folder() + "Scenarios", "Error: 75 - Cannot write " + dir.Folder() + "Scenarios: Is a directory"},
  };
  for (const Case& c : cases) {
    testsupport::FaultCapture capture;
    EXPECT_THROW(WriteFile(c.path, "x"), ProgramEnded) << c.path;
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_NE(capture.dialogs.shown[0].text.find(c.error + "\r\nLocation: WriteFile"), std::string::npos)
        << capture.dialogs.shown[0].text;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Root() / "Scenarios"));
}

// A write killed half-way leaves ".<name>.tmp-<pid>-<n>"; the next write of the same file removes
// it once its maker is gone, and leaves those of running processes and of other files alone.
TEST(WriteFile, TemporaryFilesOfAKilledWriteAreRemovedAtTheNextWrite) {
  TempFolder dir;
  // The child exits at once and is reaped, so its pid names a process that is gone; getppid names
  // one still running.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string goneId = std::to_string(gone), runningId = std::to_string(getppid());
  dir.Write(".settings.ini.tmp-" + goneId + "-0", "half");
  dir.Write(".settings.ini.tmp-" + runningId + "-3", "in progress");
  dir.Write(".logbook.htm.tmp-" + goneId + "-0", "another file's");
  dir.Write(".settings.ini.tmp-x" + goneId + "-0", "not a temporary name");
  // Only a temporary file of settings.ini whose exact pattern names a gone process is removed; the
  // others are left.
  WriteFile(dir.Folder() + "settings.ini", "[Misc]\r\n");
  EXPECT_FALSE(dir.Exists(".settings.ini.tmp-" + goneId + "-0"));
  EXPECT_TRUE(dir.Exists(".settings.ini.tmp-" + runningId + "-3"));
  EXPECT_TRUE(dir.Exists(".logbook.htm.tmp-" + goneId + "-0"));
  EXPECT_TRUE(dir.Exists(".settings.ini.tmp-x" + goneId + "-0"));
  EXPECT_EQ(dir.Read("settings.ini"), "[Misc]\r\n");
}

TEST(CopyFileIfExists, CopiesOrQuietlyGivesFalse) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Write("fsuipc.dll", "module");
  dir.MakeFolder("FS9/modules");
  dir.Write("FSX/modules/fsuipc.dll", "theirs");
  const std::string source = dir.Folder() + "fsuipc.dll";

  // The target's folder is found without regard to case or separator, so "FS9\\Modules" reaches
  // FS9/modules.
  EXPECT_TRUE(CopyFileIfExists(source, dir.Folder() + "FS9\\Modules\\fsuipc.dll"));
  EXPECT_EQ(dir.Read("FS9/modules/fsuipc.dll"), "module");
  EXPECT_FALSE(CopyFileIfExists(dir.Folder() + "missing.dll", dir.Folder() + "FS9/modules/x.dll"));
  // An existing target is kept unless the overwrite flag is passed; a missing source or target
  // folder also gives false, and no case shows a box.
  EXPECT_FALSE(CopyFileIfExists(source, dir.Folder() + "FSX/modules/fsuipc.dll"));  // no overwrite
  EXPECT_EQ(dir.Read("FSX/modules/fsuipc.dll"), "theirs");
  EXPECT_FALSE(CopyFileIfExists(source, dir.Folder() + "FS8/modules/fsuipc.dll"));  // no such folder
  EXPECT_TRUE(CopyFileIfExists(source, dir.Folder() + "FSX/modules/fsuipc.dll", true));
  EXPECT_EQ(dir.Read("FSX/modules/fsuipc.dll"), "module");
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// The list starts with an empty slot and has one slot per file in the folder, folders not counted.
// Matching names fill the first slots in order, ignoring case, and the rest stay empty. The filter
// compares extensions with case, so "wav" matches a.wav but not b.WAV, while "*" matches all. A
// missing folder, or one with no files, gives just the leading slot.
TEST(GetFileList, ListsEveryFileSlotButOnlyMatchingNames) {
  TempFolder dir;
  dir.Write("Sound/b.WAV");
  dir.Write("Sound/a.wav");
  dir.Write("Sound/C.txt");
  dir.MakeFolder("Sound/folder.wav");  // folders are not files
  const std::string sound = dir.Folder() + "Sound";
  struct Case {
    std::string folder, filter;
    List expected;
  };
  const Case cases[] = {
      {sound, "wav", {"", "a.wav", "", ""}},
      {sound, "WAV", {"", "b.WAV", "", ""}},
      {sound, "*", {"", "a.wav", "b.WAV", "C.txt"}},
      {dir.Folder() + "sound/", "txt", {"", "C.txt", "", ""}},
      {sound, "mp3", {"", "", "", ""}},
      {dir.Folder() + "Missing", "*", {""}},
      {dir.Folder() + "Sound/folder.wav", "*", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileList(c.folder, c.filter), c.expected) << c.folder << " " << c.filter;
}

TEST(GetFileList, AnUnreadableFolderIsReported) {
  if (!kCanRunOutOfDescriptors) GTEST_SKIP() << "needs free file descriptors under the sanitizers";
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Write("Sound/a.wav");
  const std::string sound = dir.Folder() + "Sound";
  {
    // Unlike a missing folder, a folder that exists but cannot be opened is reported and ends the
    // program.
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_THROW(GetFileList(sound, "*"), ProgramEnded);
  }
  EXPECT_NE(capture.dialogs.shown.at(0).text.find("Location: GetFileList"), std::string::npos);
}

// The list is a leading empty name, then the subfolders ordered without regard to case. A folder
// with none, a missing folder or a file gives two empty names.
TEST(GetSubFolders, ListsFoldersOrGivesOneEmptyName) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.MakeFolder("Sound/Voice2");
  dir.MakeFolder("Sound/alpha");
  dir.Write("Sound/readme.txt");
  dir.MakeFolder("Empty");
  dir.Write("Only files/a.txt");
  struct Case {
    std::string folder;
    List expected;
  };
  const Case cases[] = {
      {dir.Folder() + "Sound", {"", "alpha", "Voice2"}},
      {dir.Folder() + "SOUND\\", {"", "alpha", "Voice2"}},
      {dir.Folder() + "Empty", {"", ""}},  // the same shape as a missing folder
      {dir.Folder() + "Only files", {"", ""}},
      {dir.Folder() + "Missing", {"", ""}},
      {dir.Folder() + "Sound/readme.txt", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSubFolders(c.folder), c.expected) << c.folder;
  if (kCanRunOutOfDescriptors) {
    // Here a folder that cannot be opened is quiet and gives the same two empty names.
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_EQ(GetSubFolders(dir.Folder() + "Sound"), (List{"", ""}));  // unreadable: quiet
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}
