// The update downloader against a loopback server and local files: the version check, where the
// update goes, the transfer's failures, the events and the log, and that nothing fetched runs.
#include "controls/web_update.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <filesystem>

#include "controls/update_version.h"
#include "http_test_server.h"
#include "platform/local_clock.h"
#include "support/fault_capture.h"
#include "support/temp_folder.h"

namespace vantorra::controls {
namespace {

namespace fs = std::filesystem;

// The bytes served as the update and compared byte for byte after the move. Its CRLF line ends
// would show any conversion made on the way.
const std::string kUpdate = "the new program file\r\nversion 3.0.10\r\n";

// Each test gets a fresh temporary folder with an "app" folder as the download location, a
// loopback server serving the update and a version file holding 3.0.10, and a fixed clock so the
// log's time stamps are known in advance.
class WebUpdateTest : public ::testing::Test {
 protected:
  WebUpdateTest() {
    // The fixed clock stays installed for the whole test, and the destructor removes it so later
    // tests read the real clock again.
    platform::InstallLocalClock(&clock);
    update.SetSecondForTests(5);
    // This handler records each status text and then overwrites the text it was given. Later tests
    // show the change reaches neither the box, the log, nor the next handler.
    update.StatusMessage.push_back([this](std::string& text) {
      status.push_back(text);
      text = "changed by the handler";
    });
    update.SetLogFilename(folder.Path("update.log"));
    // The trailing slash makes the location a folder, so the update keeps the name taken from the
    // download address.
    update.SetDownloadLocation(folder.Folder() + "app/");
    // The folder must exist before the run; the tests never create it through WebUpdate.
    fs::create_directories(folder.Path("app"));
    server.Ok("/Vantorra.exe", kUpdate);
    server.Ok("/version.txt", "3.0.10\r\n");
    update.SetDownloadFile(server.Url("/Vantorra.exe"));
  }
  ~WebUpdateTest() override { platform::InstallLocalClock(nullptr); }

  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : faults.dialogs.shown) texts.push_back(box.text);
    return texts;
  }
  std::string Log() const { return folder.Read("update.log"); }
  // The names in the app folder.
  std::vector<std::string> AppFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path("app"))) names.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted to make the
    // comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are built in this order and destroyed in reverse, so the capture, the folder and the
  // server outlive update.
  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-webupdate"};
  platform::FixedLocalClock clock{{2026, 12, 11, 14, 3, 9}};
  testsupport::HttpTestServer server;
  WebUpdate update;
  std::vector<std::string> status;
};

// A result of 1 means the server's version is newer, -1 older and 0 the same. Parts compare as
// numbers, so 3.0.9 against 3.0.10 gives 1 where a text comparison would give -1. Padding around
// the served text is ignored, and 3.0 equals 3.0.0.
TEST(WebUpdateVersions, DottedNumbersCompareAsNumbers) {
  struct Case {
    const char *current, *server;
    int order;
  };
  for (const Case& c : {Case{"9.0", "10.0", 1}, Case{"3.0.9", "3.0.10", 1}, Case{"3.0.10", "3.0.9", -1},
                        Case{"3.0", "3.0.0", 0}, Case{"3.0", "\xEF\xBB\xBF" "3.0 ", 0}, Case{"1.2", " 1.3", 1},
                        Case{"beta", "alpha", -1}, Case{"1.0", "1.0 beta", 1}, Case{"10.0", "9.0", -1}}) {
    EXPECT_EQ(CompareVersions(c.current, c.server), c.order) << c.current << " / " << c.server;
  }
  // FileNameFromPath keeps what follows the last slash or backslash. A name with neither comes
  // back whole.
  EXPECT_EQ(FileNameFromPath("http://host/a/b.exe"), "b.exe");
  EXPECT_EQ(FileNameFromPath("C:\\x\\y.zip"), "y.zip");
  EXPECT_EQ(FileNameFromPath("plain"), "plain");
}

// A new instance has both flags false. Reading even an empty bag sets ConfirmDownload to the bag's
// default of true.
TEST(WebUpdateProperties, BagDefaultsAndOmissions) {
  WebUpdate update;
  EXPECT_FALSE(update.ConfirmDownload());  // a new instance
  EXPECT_FALSE(update.AutoRun());
  update.ReadProperties(PropertyBag());
  EXPECT_TRUE(update.ConfirmDownload());  // the bag's default
  EXPECT_FALSE(update.AutoRun());
  update.SetCurrentVersion("1.0");
  const PropertyBag bag = update.WriteProperties();
  // With the address and location properties still empty, only these three keys are written, in
  // this order.
  EXPECT_EQ(bag.Values().keys(), (QStringList{"AutoRun", "ConfirmDownload", "CurrentVersion"}));
  PropertyBag lower;
  // A key in lower case is still read, so the bag's lookup ignores case.
  lower.Put("downloadfile", "http://x/y");
  update.ReadProperties(lower);
  EXPECT_EQ(update.DownloadFile(), "http://x/y");
}

// This is the full path: the version file (3.0.10) is newer than 3.0.9, the question box is
// answered Yes, and the update replaces the old file in place. Every step is logged.
TEST_F(WebUpdateTest, NewerVersionReplacesTheFileInPlaceAndLogsTheRun) {
  folder.Write("app/Vantorra.exe", "old");
  update.SetCurrentVersion("3.0.9");
  update.SetDownloadVersionFile(server.Url("/version.txt"));
  update.SetConfirmDownload(true);
  // The single Yes answers the question box; no answer is queued for the closing "Download
  // complete" box.
  faults.dialogs.answers = {platform::MsgResult::Yes};
  update.RunUpdate();
  EXPECT_EQ(folder.Read("app/Vantorra.exe"), kUpdate);
  // The only name left is the update itself, so the temporary download was moved into place and
  // not left beside it.
  EXPECT_EQ(AppFolder(), std::vector<std::string>{"Vantorra.exe"});
  EXPECT_EQ(status, (std::vector<std::string>{"Newer version found", "Download Complete"}));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "A newer version is available.  Do you want to download this new version now?",
                         "Download complete"}));
  EXPECT_EQ(update.ServerVersion(), "3.0.10");
  const std::string log = Log();
  // rfind at position 0 checks the log's first line, so each run starts a new log stamped from the
  // fixed clock.
  EXPECT_EQ(log.rfind("11/12/2026 14:03:09  Download process started\r\n", 0), 0u) << log;
  // The version file fetched for the check is deleted once it has been read.
  EXPECT_NE(log.find("Deleted version file "), std::string::npos);
  EXPECT_NE(log.find("vbAsyncStatusCodeConnecting - "), std::string::npos);
  EXPECT_NE(log.find("vbAsyncStatusCodeEndDownloadData - "), std::string::npos);
  EXPECT_NE(log.find("File moved to " + folder.Folder() + "app/Vantorra.exe"), std::string::npos);
  EXPECT_TRUE(log.ends_with("  Download process completed\r\n"));
  const auto permissions = fs::status(folder.Path("app/Vantorra.exe")).permissions();
  // None of the three execute bits is set, so the fetched file is never made runnable.
  EXPECT_EQ(permissions & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec), fs::perms::none);
}

// Each case gives the current version, the text served as the version file, the queued answers,
// the confirm flag, the last status expected and whether the update lands in the app folder.
TEST_F(WebUpdateTest, VersionChecks) {
  struct Case {
    const char* current;
    const char* served;
    std::vector<platform::MsgResult> answers;
    bool confirm;
    std::string lastStatus;
    bool fetched;
  };
  for (const Case& c : {Case{"3.0.10", "3.0.10\r\n", {}, true, "Same version as server", false},
                        Case{"3.0.11", "3.0.10", {}, true, "Older version on server", false},
                        Case{"3.0.9", "3.0.10", {}, false, "Download Complete", true},
                        Case{"3.0.9", "3.0.10", {platform::MsgResult::No}, true, "Newer version found", false},
                        Case{"9.0", "\xEF\xBB\xBF" "10.0 ", {}, false, "Download Complete", true}}) {
    server.Ok("/version.txt", c.served);
    // The file is removed before each case, so exists() afterwards reflects only this run.
    fs::remove(folder.Path("app/Vantorra.exe"));
    status.clear();
    update.SetCurrentVersion(c.current);
    update.SetDownloadVersionFile(server.Url("/version.txt"));
    update.SetConfirmDownload(c.confirm);
    // An empty answer list is used where no question box is expected to need an answer.
    faults.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    update.RunUpdate();
    ASSERT_FALSE(status.empty()) << c.current;
    EXPECT_EQ(status.back(), c.lastStatus) << c.current;
    EXPECT_EQ(fs::exists(folder.Path("app/Vantorra.exe")), c.fetched) << c.current;
    // The version file is deleted in every case, including those where no download follows.
    EXPECT_NE(Log().find("Deleted version file"), std::string::npos) << c.current;
  }
}

// The confirm flag is on, yet no question box appears and the update is fetched on both runs. The
// version request and its question happen only when both a current version and a version address
// are set.
TEST_F(WebUpdateTest, NoVersionCheckWithoutACurrentVersionOrAVersionAddress) {
  update.SetConfirmDownload(true);
  update.SetDownloadVersionFile(server.Url("/version.txt"));
  update.RunUpdate();  // no current version
  update.SetCurrentVersion("1.0");
  update.SetDownloadVersionFile("");
  update.RunUpdate();
  EXPECT_EQ(server.Requests("/version.txt"), 0);
  EXPECT_EQ(server.Requests("/Vantorra.exe"), 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Download complete", "Download complete"}));
}

// A 404 or 500 reply counts as no version file, and its HTML body is never read as a version. The
// run stops, keeps no temporary path and never requests the update.
TEST_F(WebUpdateTest, AVersionFileThatIsNoneStopsTheUpdate) {
  server.Status("/missing.txt", 404, "<html>Not here</html>");
  server.Status("/error.txt", 500, "<html>Error</html>");
  for (const char* path : {"/missing.txt", "/error.txt"}) {
    status.clear();
    update.SetCurrentVersion("1.0");
    update.SetDownloadVersionFile(server.Url(path));
    update.RunUpdate();
    EXPECT_EQ(status, std::vector<std::string>{"Unable to download version file " + server.Url(path)});
    EXPECT_EQ(update.TempFilePath(), "");
  }
  EXPECT_EQ(server.Requests("/Vantorra.exe"), 0);
  EXPECT_FALSE(fs::exists(folder.Path("app/Vantorra.exe")));
}

// The location is read as follows. A trailing slash or backslash, or an existing folder without
// one, keeps the downloaded name. Anything else is the full name of the target.
TEST_F(WebUpdateTest, WhereTheUpdateGoes) {
  struct Case {
    std::string location;
    std::string target;
  };
  fs::create_directories(folder.Path("existing"));
  for (const Case& c : {Case{folder.Folder() + "app/", "app/Vantorra.exe"},
                        Case{folder.Folder() + "app\\", "app/Vantorra.exe"},
                        Case{folder.Folder() + "existing", "existing/Vantorra.exe"},
                        Case{folder.Folder() + "app/New Name.exe", "app/New Name.exe"}}) {
    update.SetDownloadLocation(c.location);
    update.RunUpdate();
    EXPECT_EQ(folder.Read(c.target), kUpdate) << c.location;
  }
}

// When the location names an existing file, the run stops before fetching anything (zero
// requests). That is why the source in the message is empty. The status adds a reason after " - ",
// the box omits it, and the log still ends as a finished run.
TEST_F(WebUpdateTest, ALocationNamingAFileEndsWithTheMovingError) {
  const std::string location = folder.Write("app/notes.txt", "keep");
  update.SetDownloadLocation(location);
  update.RunUpdate();
  EXPECT_EQ(folder.Read("app/notes.txt"), "keep");
  EXPECT_EQ(AppFolder(), std::vector<std::string>{"notes.txt"});
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].rfind("Error moving file from  to " + location + " - ", 0), 0u) << status[0];
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Error moving file from  to " + location});
  EXPECT_EQ(server.Requests("/Vantorra.exe"), 0);
  EXPECT_TRUE(Log().ends_with("Download process completed\r\n"));
}

// The box's source lies in the app folder, so the download is made there before the rename. After
// the rename fails, the temporary file is gone and the folder in the way is untouched.
TEST_F(WebUpdateTest, AFailedRenameLeavesTheOldFileWhole) {
  fs::create_directories(folder.Path("app/Vantorra.exe/inside"));  // a folder stands where the file goes
  update.RunUpdate();
  EXPECT_TRUE(fs::is_directory(folder.Path("app/Vantorra.exe/inside")));
  EXPECT_EQ(AppFolder(), std::vector<std::string>{"Vantorra.exe"});
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().rfind("Error moving file from " + folder.Folder() + "app/", 0), 0u);
}

// Three failures are tried: a transfer cut short, a 404 reply and an address the server does not
// know. In each, the old file stays whole and no temporary file remains.
TEST_F(WebUpdateTest, TransfersThatFail) {
  struct Case {
    std::string name;
    std::function<void()> serve;
  };
  server.Short("/cut.exe", "only part", 100, false);
  server.Status("/gone.exe", 404, "<html>gone</html>");
  for (const std::string path : {"/cut.exe", "/gone.exe", "/nothing-here.exe"}) {
    // Each case starts from an app folder holding only the old file, named as the address names
    // it.
    fs::remove_all(folder.Path("app"));
    folder.Write("app" + path, "old");
    status.clear();
    update.SetDownloadFile(server.Url(path));
    update.RunUpdate();
    EXPECT_EQ(folder.Read("app" + path), "old") << path;
    EXPECT_EQ(AppFolder(), std::vector<std::string>{path.substr(1)}) << path;
    EXPECT_EQ(status, std::vector<std::string>{"Unable to download " + server.Url(path)}) << path;
    EXPECT_NE(Log().find("Download error : "), std::string::npos) << path;
  }
}

// The file is saved under the name asked for, moved.exe, and not the redirect target's name. The
// log records where the redirect led.
TEST_F(WebUpdateTest, ChunkedTransfersAndARedirectToTheSameHost) {
  server.Ok("/chunked.exe", kUpdate, true);
  server.Redirect("/moved.exe", server.Url("/chunked.exe"));
  update.SetDownloadFile(server.Url("/moved.exe"));
  update.RunUpdate();
  EXPECT_EQ(folder.Read("app/moved.exe"), kUpdate);
  EXPECT_NE(Log().find("vbAsyncStatusCodeRedirecting - " + server.Url("/chunked.exe")), std::string::npos);
}

TEST_F(WebUpdateTest, AStalledTransferEndsWithinTheTimeOut) {
  // This instance is given its own fetcher, built with 300, which its error message reports as the
  // stall time in milliseconds.
  WebUpdate stalling(platform::MakeNetworkFileFetch(300));
  stalling.SetSecondForTests(5);
  stalling.StatusMessage.push_back([this](std::string& text) { status.push_back(text); });
  folder.Write("app/Vantorra.exe", "old");
  server.Short("/stall.exe", "a few bytes", 5000, true);
  stalling.SetDownloadLocation(folder.Folder() + "app/");
  stalling.SetDownloadFile(server.Url("/stall.exe"));
  QElapsedTimer timer;
  timer.start();
  stalling.RunUpdate();
  // The 20-second bound is loose on purpose: it only has to separate the 300 ms stall from the
  // default 30 s.
  EXPECT_LT(timer.elapsed(), 20000);  // the stall time given, not the default 30 s
  EXPECT_EQ(folder.Read("app/Vantorra.exe"), "old");
  EXPECT_EQ(AppFolder(), std::vector<std::string>{"Vantorra.exe"});
  // Only the first of the two statuses is checked: the stall's own message.
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[0], "Download error - No data received for 300 milliseconds");
}

TEST_F(WebUpdateTest, LocalFilesAreReadWhole) {
  const std::string source = folder.Write("source/Vantorra.exe", kUpdate);
  for (const std::string& address : {source, "file://" + source}) {
    fs::remove(folder.Path("app/Vantorra.exe"));
    update.SetDownloadFile(address);
    update.RunUpdate();
    EXPECT_EQ(folder.Read("app/Vantorra.exe"), kUpdate) << address;
  }
}

// With AutoRun set, the shell is asked to open the download folder and not the downloaded file. No
// box appears, not even the completion box.
TEST_F(WebUpdateTest, AutoRunOpensTheFolderNeverTheFile) {
  update.SetAutoRun(true);
  update.RunUpdate();
  EXPECT_EQ(faults.shell.opened, std::vector<std::string>{folder.Folder() + "app/"});
  EXPECT_NE(Log().find("Opened folder " + folder.Folder() + "app/"), std::string::npos);
  EXPECT_TRUE(Boxes().empty());
}

// An empty download file or location ends the run before anything else. Each message is both a
// status and a box.
TEST_F(WebUpdateTest, MissingSettingsStopAtOnce) {
  update.SetDownloadFile("");
  update.RunUpdate();
  update.SetDownloadFile("x");
  update.SetDownloadLocation("");
  update.RunUpdate();
  EXPECT_EQ(status, (std::vector<std::string>{"No download filename specified", "No download location specified"}));
  EXPECT_EQ(Boxes(), status);
  // Each run began a new log: only the second's lines remain.
  EXPECT_EQ(Log(), "11/12/2026 14:03:09  Download process started\r\n"
                   "11/12/2026 14:03:09  No download location specified\r\n");
}

// An empty log name writes no log file, yet the status events still arrive.
TEST_F(WebUpdateTest, WithoutALogFileTheEventsStillCome) {
  update.SetLogFilename("");
  update.RunUpdate();
  EXPECT_EQ(status, std::vector<std::string>{"Download Complete"});
  EXPECT_FALSE(fs::exists(folder.Path("update.log")));
}

// The fixture's handler runs first and overwrites its argument, yet this handler still sees
// "Download Complete". So each handler gets the original text. The nested run is refused with a
// status, and the server is hit once.
TEST_F(WebUpdateTest, ARunIsRefusedWhileOneRuns) {
  std::vector<std::string> nested;
  update.StatusMessage.push_back([&](std::string& text) {
    if (text == "Download Complete") update.RunUpdate();
    nested.push_back(text);
  });
  update.RunUpdate();
  EXPECT_EQ(status, (std::vector<std::string>{"Download Complete", "Update already running"}));
  EXPECT_EQ(server.Requests("/Vantorra.exe"), 1);
}

// A read that the test drives: progress notifications at chosen moments, then the next
// scripted completion (a failure when none is left), unless the read was cancelled.
class ScriptedFetch final : public platform::FileFetch {
 public:
  // Start runs to its end before returning. It counts the start, calls onStart, then replays every
  // step, moving the shared clock before each progress call. A Cancel made in any of these ends
  // the read with no completion, and clears the flag for the next read.
  void Start(const std::string&, const std::string&, std::function<void(const platform::FetchProgress&)> progress,
             std::function<void(const platform::FetchResult&)> complete) override {
    ++starts;
    if (onStart) onStart(starts);
    for (const auto& [at, step] : steps) {
      if (now) *now = at;
      progress(step);
    }
    if (cancelled) {
      cancelled = false;
      return;
    }
    platform::FetchResult result{false, false, "", "scripted end"};
    if (!results.empty()) {
      result = results.front();
      results.erase(results.begin());
    }
    complete(result);
  }
  void Cancel() override { cancelled = true; }
  std::vector<std::pair<double, platform::FetchProgress>> steps;
  std::vector<platform::FetchResult> results;
  std::function<void(int)> onStart;
  // This points at the clock the WebUpdate under test reads, so each step's time is in place when
  // its progress arrives.
  double* now = nullptr;
  bool cancelled = false;
  int starts = 0;
};

// Every Start replays the same steps, so the captions end at the last step whichever read runs.
// The clock starts at 100.
TEST(WebUpdateProgress, LabelsAtMostOncePerElapsedSecond) {
  testsupport::FaultCapture faults;
  double now = 100;
  auto fetch = std::make_unique<ScriptedFetch>();
  fetch->now = &now;
  fetch->steps = {{100.2, {1024, 0, 4, ""}},   {100.6, {2048, 10240, 5, ""}}, {101.4, {4096, 10240, 5, ""}},
                  {101.45, {5120, 10240, 5, ""}}, {102.5, {6144, 10240, 5, ""}}};
  WebUpdate update(std::move(fetch), [&] { return now; });
  std::vector<std::string> seen;
  update.lblElapsed.Watch().Connect([&] { seen.push_back(update.lblElapsed.Caption()); });
  update.SetDownloadFile("x");
  update.SetDownloadLocation("/nonexistent-folder/");
  update.SetCurrentVersion("1");
  update.SetDownloadVersionFile("v");
  update.RunUpdate();
  EXPECT_EQ(update.lblBytes.Caption(), "6144 of 10240 bytes copied.");
  // 100.6 rounds to 1 s, 101.4 and 101.45 to 1 s again, 102.5 to 2 s (halves to even).
  EXPECT_EQ(seen, (std::vector<std::string>{"0:01", "0:02"}));
  // 6144 bytes over the 2 s elapsed time shown gives 3072.
  EXPECT_EQ(update.lblSpeed.Caption(), "3072 bps");
  EXPECT_EQ(update.lblRemaining.Caption(), "0:01");  // 2 / 0.6 - 2 = 1.33
}

// While the total length is 0 (unknown), the byte count still shows but the elapsed and speed
// captions stay empty.
TEST(WebUpdateProgress, NoTimeOrSpeedWhileTheLengthIsUnknown) {
  testsupport::FaultCapture faults;
  double now = 0;
  auto fetch = std::make_unique<ScriptedFetch>();
  fetch->now = &now;
  fetch->steps = {{3, {100, 0, 4, ""}}, {5, {200, 0, 5, ""}}};
  WebUpdate update(std::move(fetch), [&] { return now; });
  update.SetDownloadFile("x");
  update.SetDownloadLocation("/tmp/");
  update.RunUpdate();
  EXPECT_EQ(update.lblBytes.Caption(), "200 of 0 bytes copied.");
  EXPECT_EQ(update.lblElapsed.Caption(), "");
  EXPECT_EQ(update.lblSpeed.Caption(), "");
}

// The first run's scripted result points the version check at an empty file. Reading it fails, and
// the file and its path are kept.
TEST(WebUpdateProgress, ACancelledReadWithAStaleTemporaryPathFails) {
  testsupport::FaultCapture faults;
  testsupport::TempFolder folder{"vantorra-webupdate-cancel"};
  auto fetch = std::make_unique<ScriptedFetch>();
  ScriptedFetch& script = *fetch;
  WebUpdate update(std::move(fetch));
  update.SetSecondForTests(5);
  std::vector<std::string> status;
  update.StatusMessage.push_back([&](std::string& text) { status.push_back(text); });
  // The first run's version file cannot be read: it stays, and its path with it.
  const std::string unreadable = folder.Write("version.tmp", "");
  script.results = {{true, false, unreadable, ""}};
  update.SetDownloadFile("x");
  update.SetDownloadLocation(folder.Folder());
  update.SetCurrentVersion("1.0");
  update.SetDownloadVersionFile("v");
  update.RunUpdate();
  EXPECT_EQ(status, std::vector<std::string>{"Error checking version file - Input past end of file"});
  EXPECT_EQ(update.TempFilePath(), unreadable);

  // The second run has no current version, so it goes straight to the download. Cancelling from
  // onStart means the fetch never completes. The run reports the failure, creates no file named x,
  // and does not touch the stale version file.
  script.onStart = [&](int) { update.CancelDownload(); };
  update.SetCurrentVersion("");
  status.clear();
  update.RunUpdate();
  EXPECT_EQ(status, std::vector<std::string>{"Unable to download x"});
  EXPECT_FALSE(fs::exists(folder.Path("x")));
  EXPECT_TRUE(fs::exists(unreadable));
}

}  // namespace
}  // namespace vantorra::controls
