#pragma once
// Opening the log-book windows, modal to the main window. The Qt windows are installed when the
// program is wired together; until then opening one does nothing.
namespace vantorra::logbook {

class LogBookWindows {
 public:
  virtual ~LogBookWindows() = default;
  // The traditional log book of the flight log named by DialogFileName, for the pilot named by
  // DialogArgument; returns when the user has closed it. A log that cannot be read is named in a
  // box in place of the window.
  virtual void ShowPilotLog() = 0;
  // The career analyzer of the flight log named by DialogFileName; as above for a log that cannot
  // be read.
  virtual void ShowCareerAnalyzer() = 0;
  // The briefing over the HTML log books of the program's "Scenarios" folder.
  virtual void ShowBriefing() = 0;
};

LogBookWindows& CurrentLogBookWindows();
void InstallLogBookWindows(LogBookWindows* windows);  // nullptr restores the one that opens nothing

}  // namespace vantorra::logbook
