#pragma once
// The update downloader: brings a newer version of a file from a web address. It can first read
// a one-line version file and compare it with the version in hand, asks before fetching when so
// set, streams the update into a temporary file beside its destination while it shows the bytes,
// times and speed, and renames it over the destination, so the old file stays whole on every
// failure. Nothing it fetches is ever run: with AutoRun it opens the folder that holds the file.
// Every step goes to its log file and the main steps to the StatusMessage event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/property_bag.h"
#include "core/types.h"
#include "form/control.h"
#include "platform/file_fetch.h"

class QEventLoop;

namespace vantorra::controls {

class WebUpdate : public form::ControlForm {
 public:
  static constexpr Long kWidthTwips = 5040;
  static constexpr Long kHeightTwips = 1575;
  static constexpr Long kBackColor = 0x00E8F0F0;  // RGB(240,240,232)

  // fetch: the reads of web addresses and files; steadySeconds: a clock in seconds that does not
  // jump back (the standard one when empty).
  explicit WebUpdate(std::unique_ptr<platform::FileFetch> fetch = nullptr,
                     std::function<double()> steadySeconds = nullptr);
  ~WebUpdate();


  // The face: caption labels on the left, the values on the right.
  form::Label Label1{"Label1"};
  form::Label Label3{"Label3"};
  form::Label Label4{"Label4"};
  form::Label Label2{"Label2"};
  form::Label lblBytes{"lblBytes"};
  form::Label lblElapsed{"lblElapsed"};
  form::Label lblRemaining{"lblRemaining"};
  form::Label lblSpeed{"lblSpeed"};

  const std::string& DownloadLocation() const { return downloadLocation_; }
  void SetDownloadLocation(std::string value) { Store(downloadLocation_, std::move(value)); }
  const std::string& DownloadFile() const { return downloadFile_; }
  void SetDownloadFile(std::string value) { Store(downloadFile_, std::move(value)); }
  const std::string& DownloadVersionFile() const { return downloadVersionFile_; }
  void SetDownloadVersionFile(std::string value) { Store(downloadVersionFile_, std::move(value)); }
  const std::string& CurrentVersion() const { return currentVersion_; }
  void SetCurrentVersion(std::string value) { Store(currentVersion_, std::move(value)); }
  bool ConfirmDownload() const { return confirmDownload_; }
  void SetConfirmDownload(bool value) { Store(confirmDownload_, value); }
  bool AutoRun() const { return autoRun_; }
  void SetAutoRun(bool value) { Store(autoRun_, value); }
  const std::string& LogFilename() const { return logFilename_; }
  void SetLogFilename(std::string value) { Store(logFilename_, std::move(value)); }

  // The saved properties: read with their defaults, written leaving out the empty texts.
  void ReadProperties(const PropertyBag& bag);
  PropertyBag WriteProperties() const;
  // Told after every property change.
  form::Event OnPropertyChanged;

  // Runs the whole update once. A call while one runs is refused with "Update already running".
  void RunUpdate();
  // Ends the running read; its fetch then fails.
  void CancelDownload();
  // The status texts of the main steps, in order.
  std::vector<std::function<void(std::string&)>> StatusMessage;

  const std::string& TempFilePath() const { return tempFilePath_; }
  const std::string& ServerVersion() const { return serverVersion_; }
  bool Running() const { return running_; }

  // How long WaitSeconds's second lasts, in milliseconds: for tests only.
  void SetSecondForTests(int milliseconds) { secondMs_ = milliseconds; }

 private:
  template <class T, class U>
  void Store(T& field, U&& value) {
    field = std::forward<U>(value);
    OnPropertyChanged.Fire();
  }

  void Update();
  bool FetchToTemp(const std::string& source, const std::string& folder);
  bool CheckVersionFile(const std::string& path);
  std::string TargetPath() const;
  std::string MoveDownloadedFile(const std::string& target);
  void RunDownloadedFile(const std::string& path);
  void ReportStatus(const std::string& text);
  void WriteUpdateLog(const std::string& text, bool startOfNewLog = false);
  void OnDownloadProgress(const platform::FetchProgress& progress);
  void OnDownloadComplete(const platform::FetchResult& result);
  void WaitSeconds(int seconds);
  void MovingError(const std::string& description);

  std::unique_ptr<platform::FileFetch> fetch_;
  std::function<double()> clock_;

  std::string downloadLocation_, downloadFile_, downloadVersionFile_, currentVersion_;
  bool confirmDownload_ = false;
  bool autoRun_ = false;
  std::string logFilename_;

  std::string tempFilePath_;
  bool transferDone_ = false;
  bool transferStalled_ = false;
  std::string transferError_;
  std::string serverVersion_;
  std::string transferSource_;
  double transferStart_ = 0;
  Long lastElapsedSeconds_ = 0;
  std::string logText_;
  bool running_ = false;
  QEventLoop* wait_ = nullptr;
  int secondMs_ = 1000;
};

// The name of a read's status code in the update log; "" for an unknown code.
std::string AsyncStatusName(int code);

// Seconds as "m:ss".
std::string MinutesSeconds(Long seconds);

}  // namespace vantorra::controls
