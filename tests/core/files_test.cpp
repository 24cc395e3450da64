#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/disk_names.h"
#include "core/files.h"
#include "support/fault_capture.h"
#include "temp_folder.h"

using namespace vantorra;
using testsupport::TempFolder;
using List = std::vector<std::string>;

namespace {

// The sanitizers' own checks need free file descriptors, so running out of them cannot be
// staged under them.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kCanRunOutOfDescriptors = false;
#else
constexpr bool kCanRunOutOfDescriptors = true;
#endif

// Lowers a resource limit for the life of the object, so that opening or writing a file fails
// the way a full disk or an exhausted process would make it fail (root included).
class ResourceLimit {
 public:
  ResourceLimit(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    setrlimit(resource_, &lowered);
  }
  ~ResourceLimit() { setrlimit(resource_, &saved_); }

 private:
  int resource_;
  rlimit saved_{};
};

}  // namespace

TEST(FileExists, AnswersForFilesOnlyAndNeverFails) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Put("Scenarios/pilot.scn", "x");
  struct Case {
    std::string path;
    bool file, folder;
  };
  const Case cases[] = {
      {dir.folder() + "Scenarios/pilot.scn", true, false},
      {dir.folder() + "Scenarios\\pilot.scn", true, false},   // old-style separators
      {dir.folder() + "scenarios/PILOT.SCN", true, false},    // names from a case-blind world
      {dir.folder() + "Scenarios", false, true},
      {dir.folder() + "SCENARIOS\\", false, true},
      {dir.folder() + "Scenarios/missing.scn", false, false},
      {dir.folder() + "Scenarios/pilot.scn/", false, false},  // a file named as a folder
      {"", false, false},
      {std::string("bad\0name", 8), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(FolderExists(c.path), c.folder) << c.path;
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(FileExists, NamesReachTheFileSystemAsUtf8) {
  TempFolder dir;
  dir.Put("caf\xC3\xA9.txt", "1");  // UTF-8 on disk
  EXPECT_TRUE(FileExists(dir.folder() + "caf\xE9.txt"));   // Windows-1252 in the program
  EXPECT_TRUE(FileExists(dir.folder() + "CAF\xC9.TXT"));   // and found without regard to case
  WriteFile(dir.folder() + "\xC5ngstr\xF6m.dat", "2");
  EXPECT_EQ(dir.Contents("\xC3\x85ngstr\xC3\xB6m.dat"), "2");
}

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

TEST(OnDisk, ResolvesEveryComponentThatDiffersInCase) {
  TempFolder dir;
  dir.Put("Sound/Voice1/Hello.WAV");
  EXPECT_EQ(OnDisk(dir.folder() + "sound\\VOICE1\\hello.wav"), dir.path() / "Sound/Voice1/Hello.WAV");
  // A new file in a folder written in another case lands in the existing folder.
  EXPECT_EQ(OnDisk(dir.folder() + "SOUND/new.txt"), dir.path() / "Sound/new.txt");
  // Nothing matches: the rest stays as written.
  EXPECT_EQ(OnDisk(dir.folder() + "Other/Sub/x"), dir.path() / "Other/Sub/x");
  EXPECT_EQ(OnDisk(dir.folder() + "sound/"), dir.path() / "Sound/");
}

TEST(ReadFile, GivesTheBytesUnchangedOrEmptyForAMissingFile) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  const std::string bytes = std::string("line1\r\nline2\nline3\r\xE9\0end", 22);
  dir.Put("data.txt", bytes);
  dir.Put("empty.txt");
  EXPECT_EQ(ReadFile(dir.folder() + "data.txt"), bytes);
  EXPECT_EQ(ReadFile(dir.folder() + "DATA.TXT"), bytes);
  EXPECT_EQ(ReadFile(dir.folder() + "empty.txt"), "");
  EXPECT_EQ(ReadFile(dir.folder() + "missing.txt"), "");
  EXPECT_EQ(ReadFile(dir.folder()), "");  // a folder is not a file
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(ReadFile, AFileThatCannotBeOpenedIsReported) {
  if (!kCanRunOutOfDescriptors) GTEST_SKIP() << "needs free file descriptors under the sanitizers";
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Put("data.txt", "abc");
  const std::string path = dir.folder() + "data.txt";
  {
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_THROW(ReadFile(path), ProgramEnded);
  }
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("\r\nLocation: ReadFile"), std::string::npos);
}

TEST(WriteFile, LeavesExactlyTheNewTextAndNoTemporaryFile) {
  TempFolder dir;
  dir.Put("settings.ini", "a much longer old content\r\n");
  WriteFile(dir.folder() + "settings.ini", "new\r\n");
  EXPECT_EQ(dir.Contents("settings.ini"), "new\r\n");
  WriteFile(dir.folder() + "fresh.txt", "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "fresh.txt"));
  EXPECT_EQ(dir.Contents("fresh.txt"), "");
  EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(WriteFile, ReplacesTheExistingFileWhateverTheCaseOfItsName) {
  TempFolder dir;
  dir.Put("Aircraft/C172.avu", "old");
  WriteFile(dir.folder() + "aircraft\\c172.AVU", "new");
  EXPECT_EQ(dir.Contents("Aircraft/C172.avu"), "new");
  EXPECT_EQ(dir.EntryCount(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "Aircraft"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(WriteFile, KeepsThePermissionsAndReplacesTheTargetOfALink) {
  namespace fs = std::filesystem;
  TempFolder dir;
  const auto real = dir.Put("real.txt", "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, dir.path() / "link.txt");
  WriteFile(dir.folder() + "link.txt", "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(dir.Contents("real.txt"), "new");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFile, AFailedWriteLeavesTheOldFileWhole) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  const std::string old = "old contents that must survive";
  dir.Put("logbook.htm", old);
  std::signal(SIGXFSZ, SIG_IGN);
  {
    ResourceLimit smallFiles(RLIMIT_FSIZE, 8);  // the disk "fills up" after 8 bytes
    EXPECT_THROW(WriteFile(dir.folder() + "logbook.htm", std::string(4096, 'x')), ProgramEnded);
  }
  EXPECT_EQ(dir.Contents("logbook.htm"), old);
  EXPECT_EQ(dir.EntryCount(), 1u);  // the temporary file is gone too
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("\r\nLocation: WriteFile"), std::string::npos);
}

TEST(WriteFile, AMissingFolderOrAFolderInTheWayIsReported) {
  TempFolder dir;
  dir.MakeFolder("Scenarios");
  for (const std::string& path : {dir.folder() + "nowhere/file.txt", dir.folder() + "Scenarios"}) {
    testsupport::FaultCapture capture;
    EXPECT_THROW(WriteFile(path, "x"), ProgramEnded) << path;
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_NE(capture.dialogs.shown[0].text.find("Location: WriteFile"), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Scenarios"));
}

TEST(CopyFileIfExists, CopiesOrQuietlyGivesFalse) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Put("fsuipc.dll", "module");
  dir.MakeFolder("FS9/modules");
  dir.Put("FSX/modules/fsuipc.dll", "theirs");
  const std::string source = dir.folder() + "fsuipc.dll";

  EXPECT_TRUE(CopyFileIfExists(source, dir.folder() + "FS9\\Modules\\fsuipc.dll"));
  EXPECT_EQ(dir.Contents("FS9/modules/fsuipc.dll"), "module");
  EXPECT_FALSE(CopyFileIfExists(dir.folder() + "missing.dll", dir.folder() + "FS9/modules/x.dll"));
  EXPECT_FALSE(CopyFileIfExists(source, dir.folder() + "FSX/modules/fsuipc.dll"));  // no overwrite
  EXPECT_EQ(dir.Contents("FSX/modules/fsuipc.dll"), "theirs");
  EXPECT_FALSE(CopyFileIfExists(source, dir.folder() + "FS8/modules/fsuipc.dll"));  // no such folder
  EXPECT_TRUE(CopyFileIfExists(source, dir.folder() + "FSX/modules/fsuipc.dll", true));
  EXPECT_EQ(dir.Contents("FSX/modules/fsuipc.dll"), "module");
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST(GetFileList, ListsEveryFileSlotButOnlyMatchingNames) {
  TempFolder dir;
  dir.Put("Sound/b.WAV");
  dir.Put("Sound/a.wav");
  dir.Put("Sound/C.txt");
  dir.MakeFolder("Sound/folder.wav");  // folders are not files
  const std::string sound = dir.folder() + "Sound";
  struct Case {
    std::string folder, filter;
    List expected;
  };
  const Case cases[] = {
      {sound, "wav", {"", "a.wav", "", ""}},
      {sound, "WAV", {"", "b.WAV", "", ""}},
      {sound, "*", {"", "a.wav", "b.WAV", "C.txt"}},
      {dir.folder() + "sound/", "txt", {"", "C.txt", "", ""}},
      {sound, "mp3", {"", "", "", ""}},
      {dir.folder() + "Missing", "*", {""}},
      {dir.folder() + "Sound/folder.wav", "*", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileList(c.folder, c.filter), c.expected) << c.folder << " " << c.filter;
}

TEST(GetFileList, AnUnreadableFolderIsReported) {
  if (!kCanRunOutOfDescriptors) GTEST_SKIP() << "needs free file descriptors under the sanitizers";
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.Put("Sound/a.wav");
  const std::string sound = dir.folder() + "Sound";
  {
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_THROW(GetFileList(sound, "*"), ProgramEnded);
  }
  EXPECT_NE(capture.dialogs.shown.at(0).text.find("Location: GetFileList"), std::string::npos);
}

TEST(GetSubFolders, ListsFoldersOrGivesOneEmptyName) {
  testsupport::FaultCapture capture;
  TempFolder dir;
  dir.MakeFolder("Sound/Voice2");
  dir.MakeFolder("Sound/alpha");
  dir.Put("Sound/readme.txt");
  dir.MakeFolder("Empty");
  dir.Put("Only files/a.txt");
  struct Case {
    std::string folder;
    List expected;
  };
  const Case cases[] = {
      {dir.folder() + "Sound", {"", "alpha", "Voice2"}},
      {dir.folder() + "SOUND\\", {"", "alpha", "Voice2"}},
      {dir.folder() + "Empty", {"", ""}},  // the same shape as a missing folder
      {dir.folder() + "Only files", {"", ""}},
      {dir.folder() + "Missing", {"", ""}},
      {dir.folder() + "Sound/readme.txt", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSubFolders(c.folder), c.expected) << c.folder;
  if (kCanRunOutOfDescriptors) {
    ResourceLimit noMoreFiles(RLIMIT_NOFILE, 3);
    EXPECT_EQ(GetSubFolders(dir.folder() + "Sound"), (List{"", ""}));  // unreadable: quiet
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}
