#pragma once
// Records each opening of a log-book window with the file and pilot it was given.
#include <string>
#include <vector>

#include "form/main_globals.h"
#include "logbook/log_book_windows.h"

namespace vantorra::testsupport {

class RecordingLogBookWindows final : public logbook::LogBookWindows {
 public:
  RecordingLogBookWindows() { logbook::InstallLogBookWindows(this); }
  ~RecordingLogBookWindows() override { logbook::InstallLogBookWindows(nullptr); }
  RecordingLogBookWindows(const RecordingLogBookWindows&) = delete;
  RecordingLogBookWindows& operator=(const RecordingLogBookWindows&) = delete;

  void ShowPilotLog() override { opened.push_back({DialogFileName, DialogArgument}); }
  void ShowCareerAnalyzer() override { analyzers.push_back(DialogFileName); }
  void ShowBriefing() override { ++briefings; }

  struct Opening {
    std::string file, pilot;
  };
  std::vector<Opening> opened;
  std::vector<std::string> analyzers;  // the flight log each career analyzer was given
  int briefings = 0;
};

}  // namespace vantorra::testsupport
