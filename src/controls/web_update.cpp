/*
 * Runs one update. Update checks the properties, may fetch and compare the version file, checks
 * that the destination folder is writable, fetches the update into that folder and renames it over
 * the target. Each fetch goes through FetchToTemp, which starts the FileFetch and spins a nested
 * event loop until OnDownloadComplete or CancelDownload quits it, while OnDownloadProgress fills
 * the value labels. Status texts go through ReportStatus to the StatusMessage handlers and to the
 * log. RunUpdate is the entry point: it refuses a second run and turns faults into a message box
 * and a log line.
 */
#include "controls/web_update.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "controls/update_version.h"
#include "core/atomic_write.h"
#include "core/disk_names.h"
#include "core/runtime_fault.h"
#include "platform/dialogs.h"
#include "platform/local_clock.h"
#include "platform/qt_text.h"
#include "platform/shell.h"

namespace vantorra::controls {

namespace {

constexpr const char* kLatestAlready = "The current version is already the latest version.  No update performed.";
constexpr const char* kNewerQuestion = "A newer version is available.  Do you want to download this new version now?";

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Box(const std::string& text) {
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

// Pads to two digits: 5 gives "05".
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Rounds to the nearest whole second: 2.6 gives 3.
Long WholeSeconds(double seconds) { return static_cast<Long>(std::nearbyint(seconds)); }

// The folder part of a program path ("" for a bare name: the current folder).
std::string FolderOf(const std::string& path) {
  const size_t at = path.find_last_of("\\/");
  // The trailing separator is kept: "apps/tool.bin" gives "apps/".
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// The first line of a file (up to CR or LF).
std::string FirstLine(const std::string& path) {
  std::ifstream in(OnDisk(path), std::ios::binary);
  if (!in) throw RuntimeFault(fault::FileNotFound, "File not found");
  std::string line;
  char c;
  bool any = false;
  while (in.get(c)) {
    any = true;
    if (c == '\r' || c == '\n') break;
    line += c;
  }
  // An empty file is a fault, but a file starting with a line break gives "".
  if (!any) throw RuntimeFault(62, "Input past end of file");
  return line;
}

}  // namespace

std::string AsyncStatusName(int code) {
  // Codes outside the listed ones, including the gaps such as 7 to 9, give "".
  switch (code) {
    case 0: return "vbAsyncStatusCodeError";
    case 1: return "vbAsyncStatusCodeFindingResource";
    case 2: return "vbAsyncStatusCodeConnecting";
    case 3: return "vbAsyncStatusCodeRedirecting";
    case 4: return "vbAsyncStatusCodeBeginDownloadData";
    case 5: return "vbAsyncStatusCodeDownloadingData";
    case 6: return "vbAsyncStatusCodeEndDownloadData";
    case 10: return "vbAsyncStatusCodeUsingCachedCopy";
    case 11: return "vbAsyncStatusCodeSendingRequest";
    case 13: return "vbAsyncStatusCodeMIMETypeAvailable";
    case 14: return "vbAsyncStatusCodeCacheFileNameAvailable";
    case 15: return "vbAsyncStatusCodeBeginSyncOperation";
    case 16: return "vbAsyncStatusCodeEndSyncOperation";
    default: return "";
  }
}

std::string MinutesSeconds(Long seconds) {
  // 125 seconds gives "2:05".
  return std::to_string(seconds / 60) + ":" + TwoDigits(static_cast<int>(seconds % 60));
}

// A missing fetch or clock is replaced by the network fetch and the steady clock.
WebUpdate::WebUpdate(std::unique_ptr<platform::FileFetch> fetch, std::function<double()> steadySeconds)
    : fetch_(fetch ? std::move(fetch) : platform::MakeNetworkFileFetch()),
      clock_(steadySeconds ? std::move(steadySeconds) : SteadySeconds) {
  EndBuilding();
  Label1.SetCaption("Bytes Transferred:");
  Label3.SetCaption("Elapsed Time");
  Label4.SetCaption("Estimated Time Remaining");
  Label2.SetCaption("Transfer Speed");
  lblBytes.SetCaption("0 of 0 bytes");
  // Rows are 360 twips apart. Captions sit at left 120 and values at left 2280.
  const Long rows[] = {120, 480, 840, 1200};
  form::Label* captions[] = {&Label1, &Label3, &Label4, &Label2};
  form::Label* values[] = {&lblBytes, &lblElapsed, &lblRemaining, &lblSpeed};
  for (int i = 0; i < 4; ++i) {
    captions[i]->Move(120, rows[i], 2655, 255);
    values[i]->Move(2280, rows[i], 2655, 255);
  }
}

WebUpdate::~WebUpdate() = default;

void WebUpdate::ReadProperties(const PropertyBag& bag) {
  // Missing text keys read as empty strings.
  const auto text = [&](const char* key) { return FromQt(bag.Read(key, QString()).toString()); };
  downloadLocation_ = text("DownloadLocation");
  downloadFile_ = text("DownloadFile");
  downloadVersionFile_ = text("DownloadVersionFile");
  currentVersion_ = text("CurrentVersion");
  // ConfirmDownload reads as true when absent, although the field itself starts false.
  confirmDownload_ = bag.Read("ConfirmDownload", true).toBool();
  autoRun_ = bag.Read("AutoRun", false).toBool();
  logFilename_ = text("LogFilename");
  // Fired once for the whole read, not once per property.
  OnPropertyChanged.Fire();
}

PropertyBag WebUpdate::WriteProperties() const {
  PropertyBag bag;
  const auto text = [&](const char* key, const std::string& value) { bag.Write(key, ToQt(value), QString()); };
  text("DownloadLocation", downloadLocation_);
  text("DownloadFile", downloadFile_);
  text("DownloadVersionFile", downloadVersionFile_);
  text("CurrentVersion", currentVersion_);
  bag.Put("ConfirmDownload", confirmDownload_);
  bag.Put("AutoRun", autoRun_);
  text("LogFilename", logFilename_);
  return bag;
}

void WebUpdate::RunUpdate() {
  // The nested event loops in FetchToTemp and WaitSeconds can deliver a second call while one
  // runs. That call only reaches the handlers and is not logged.
  if (running_) {
    std::string text = "Update already running";
    for (const auto& handler : StatusMessage) {
      std::string copy = text;
      handler(copy);
    }
    return;
  }
  running_ = true;
  try {
    Update();
  } catch (const RuntimeFault& failure) {
    const std::string text = std::to_string(failure.number) + " - " + failure.description;
    Box(text);
    WriteUpdateLog(text);
  } catch (const std::exception& failure) {
    // Any other standard exception is reported under number 5.
    const std::string text = "5 - " + std::string(failure.what());
    Box(text);
    WriteUpdateLog(text);
  }
  // Reached on success and after either caught fault.
  running_ = false;
}

void WebUpdate::Update() {
  // Starts the log afresh. The early returns below skip the closing "completed" line.
  WriteUpdateLog("Download process started", true);
  if (downloadFile_.empty()) {
    ReportStatus("No download filename specified");
    Box("No download filename specified");
    return;
  }
  if (downloadLocation_.empty()) {
    ReportStatus("No download location specified");
    Box("No download location specified");
    return;
  }
  // The version check runs only when both CurrentVersion and DownloadVersionFile are set. The
  // version file is fetched with an empty folder argument.
  if (!currentVersion_.empty() && !downloadVersionFile_.empty()) {
    if (!FetchToTemp(downloadVersionFile_, "")) {
      ReportStatus("Unable to download version file " + downloadVersionFile_);
      return;
    }
    if (!CheckVersionFile(tempFilePath_)) return;
  }

  // The update goes into a temporary file beside its destination and is renamed over it: the
  // old file stays whole whatever fails.
  const std::string target = TargetPath();
  // An empty folder part means the current folder.
  const QFileInfo folder(QString::fromStdString(OnDisk(FolderOf(target).empty() ? "." : FolderOf(target)).string()));
  if (!folder.isDir() || !folder.isWritable()) {
    // Cleared so the error text shows an empty source rather than the version file's path.
    tempFilePath_.clear();
    MovingError("Path not found");
  } else if (FetchToTemp(downloadFile_, FolderOf(target))) {
    const std::string placed = MoveDownloadedFile(target);
    if (!placed.empty()) {
      ReportStatus("Download Complete");
      WaitSeconds(1);
      if (autoRun_) {
        RunDownloadedFile(placed);
      } else {
        Box("Download complete");
      }
    }
  } else {
    ReportStatus("Unable to download " + downloadFile_);
    Box("Unable to download " + downloadFile_);
  }
  WriteUpdateLog("Download process completed");
}

// Returns true only when this fetch's completion reported a path that is a regular file. Every
// failure is logged or reported, and the boolean is the only result.
bool WebUpdate::FetchToTemp(const std::string& source, const std::string& folder) {
  try {
    transferDone_ = false;
    transferStalled_ = false;
    transferError_.clear();
    for (auto* label : {&lblBytes, &lblElapsed, &lblRemaining, &lblSpeed}) label->SetCaption("");
    transferSource_ = source;
    // Progress times are measured from this moment.
    transferStart_ = clock_();
    tempFilePath_.clear();  // only this read's file counts
    fetch_->Start(
        source, folder, [this](const platform::FetchProgress& progress) { OnDownloadProgress(progress); },
        [this](const platform::FetchResult& result) { OnDownloadComplete(result); });
    // A fetch that completed inside Start has already set transferDone_, so no loop is entered.
    if (!transferDone_) {
      QEventLoop loop;
      wait_ = &loop;
      loop.exec();
      wait_ = nullptr;
    }
    QCoreApplication::processEvents();
    // A stalled fetch becomes a fault, caught below as a "Download error" message.
    if (transferStalled_) throw RuntimeFault(fault::PathFileAccess, transferError_);
    std::error_code missing;
    if (!tempFilePath_.empty() && std::filesystem::is_regular_file(OnDisk(tempFilePath_), missing)) {
      WriteUpdateLog("Downloaded " + source + " to " + tempFilePath_);
      return true;
    }
    WriteUpdateLog("Unable to download " + source);
    return false;
  } catch (const std::exception& failure) {
    // The loop has ended or never started, so the pointer must not outlive it.
    wait_ = nullptr;
    const std::string text = "Download error - " + std::string(failure.what());
    ReportStatus(text);
    Box(text);
    return false;
  }
}

void WebUpdate::OnDownloadProgress(const platform::FetchProgress& progress) {
  // Updated on every progress report, even when total is 0.
  lblBytes.SetCaption(std::to_string(progress.received) + " of " + std::to_string(progress.total) + " bytes copied.");
  if (progress.total != 0) {
    const Long elapsed = WholeSeconds(clock_() - transferStart_);
    // The time labels change at most once per whole second. For example, 10 s in with 250 of 1000
    // bytes received gives a remaining time of 10 / 0.25 - 10 = "0:30" and a speed of "25 bps".
    if (elapsed != lastElapsedSeconds_) {
      lblElapsed.SetCaption(MinutesSeconds(elapsed));
      const double fraction = static_cast<double>(progress.received) / static_cast<double>(progress.total);
      if (fraction != 0) lblRemaining.SetCaption(MinutesSeconds(WholeSeconds(elapsed / fraction - elapsed)));
      if (elapsed != 0) lblSpeed.SetCaption(std::to_string(WholeSeconds(progress.received / static_cast<double>(elapsed))) + " bps");
      lastElapsedSeconds_ = elapsed;
    }
  }
  // Plain data reports are not logged, to keep the log short.
  if (progress.code != platform::fetch_status::Data)
    WriteUpdateLog(AsyncStatusName(progress.code) + " - " + progress.text);
}

void WebUpdate::OnDownloadComplete(const platform::FetchResult& result) {
  if (result.ok) {
    WriteUpdateLog(transferSource_ + " was copied to: " + result.path);
    // This is the only place tempFilePath_ is set, and only on success.
    tempFilePath_ = result.path;
  } else {
    WriteUpdateLog("Download error : " + result.error);
    transferStalled_ = result.stalled;
    transferError_ = result.error;
  }
  transferDone_ = true;
  // Lets FetchToTemp's nested loop return.
  if (wait_) wait_->quit();
}

void WebUpdate::CancelDownload() {
  try {
    fetch_->Cancel();
  } catch (const std::exception&) {
  }
  // Marks the fetch done even if the fetch never calls back, so FetchToTemp can resume, and with
  // no path set it returns false.
  transferDone_ = true;
  if (wait_) wait_->quit();
}

bool WebUpdate::CheckVersionFile(const std::string& path) {
  try {
    serverVersion_ = FirstLine(path);
    bool answer = false;
    // Only the third branch can set answer. With ConfirmDownload off it is true without asking,
    // and any dialog result other than No counts as yes.
    const int order = CompareVersions(currentVersion_, serverVersion_);
    if (order == 0) {
      ReportStatus("Same version as server");
      Box(kLatestAlready);
    } else if (order < 0) {
      ReportStatus("Older version on server");
      Box(kLatestAlready);
    } else {
      ReportStatus("Newer version found");
      answer = !confirmDownload_ ||
               platform::CurrentDialogs().MessageBox(kNewerQuestion, platform::MsgButtons::YesNo,
                                                     platform::MsgIcon::Question, "") != platform::MsgResult::No;
    }
    std::error_code error;
    // The version file is deleted in every branch. A failed delete turns even a yes into false
    // through the catch below.
    if (!std::filesystem::remove(OnDisk(path), error) || error)
      throw RuntimeFault(fault::PathFileAccess, error ? error.message() : "File not found");
    WriteUpdateLog("Deleted version file " + path);
    return answer;
  } catch (const std::exception& failure) {
    const std::string text = "Error checking version file - " + std::string(failure.what());
    ReportStatus(text);
    Box(text);
    return false;
  }
}

std::string WebUpdate::TargetPath() const {
  // Three cases: a location ending in a separator gets the file name appended; an existing
  // location gets "/" and the name; any other location is taken as the full target path.
  const std::string name(FileNameFromPath(downloadFile_));
  if (EndsInSeparator(downloadLocation_)) return downloadLocation_ + name;
  std::error_code missing;
  if (std::filesystem::exists(OnDisk(downloadLocation_), missing)) return downloadLocation_ + "/" + name;
  return downloadLocation_;
}

std::string WebUpdate::MoveDownloadedFile(const std::string& target) {
  // Waits one second, with events processed, before renaming.
  WaitSeconds(1);
  std::error_code error;
  std::filesystem::rename(OnDisk(tempFilePath_), OnDisk(target), error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(OnDisk(tempFilePath_), ignored);  // nothing is left beside the target
    MovingError(error.message());
    return "";
  }
  WriteUpdateLog("File moved to " + target);
  return target;
}

void WebUpdate::MovingError(const std::string& description) {
  // The message names the download location, not the computed target.
  const std::string text = "Error moving file from " + tempFilePath_ + " to " + downloadLocation_;
  ReportStatus(text + " - " + description);
  Box(text);
}

void WebUpdate::RunDownloadedFile(const std::string& path) {
  // Nothing fetched is run or opened: the user is shown where the file is.
  std::string folder = FolderOf(path);
  // A bare file name means the current folder.
  if (folder.empty()) folder = ".";
  try {
    platform::CurrentShell().Open(folder, {});
    WriteUpdateLog("Opened folder " + folder);
  } catch (const std::exception& failure) {
    ReportStatus("Error executing " + path + " - " + failure.what());
  }
}

void WebUpdate::ReportStatus(const std::string& text) {
  for (const auto& handler : StatusMessage) {
    // Each handler gets its own copy, so one handler's change never reaches the next.
    std::string copy = text;  // a change the handler makes is not used
    handler(copy);
  }
  WriteUpdateLog(text);
}

void WebUpdate::WriteUpdateLog(const std::string& text, bool startOfNewLog) {
  // No log file name means no logging at all.
  if (logFilename_.empty()) return;
  try {
    if (startOfNewLog) logText_.clear();
    platform::LocalClock& clock = platform::CurrentLocalClock();
    const platform::LocalTime now = clock.Now();
    const std::string line = clock.ShortDate(now) + " " + TwoDigits(now.Hour) + ":" + TwoDigits(now.Minute) + ":" +
                             TwoDigits(now.Second) + "  " + text + "\r\n";
    const std::string log = logText_ + line;
    // The whole log is rewritten each time. logText_ takes the new line only after the write
    // succeeds, so a failed line is not carried into later writes.
    ReplaceFileContents(OnDisk(logFilename_), log);
    logText_ = log;
  } catch (...) {
    // The log is a help, never a reason to stop.
  }
}

void WebUpdate::WaitSeconds(int seconds) {
  QEventLoop loop;
  // The extra millisecond keeps the timeout above zero when tests set a zero-length second. Events
  // keep being processed during the wait.
  QTimer::singleShot(seconds * secondMs_ + 1, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vantorra::controls
