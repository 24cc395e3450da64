/*
 * Holds the log-book windows in one replaceable slot: NoWindows, whose three openings do nothing,
 * serves until InstallLogBookWindows puts another one in.
 */
#include "logbook/log_book_windows.h"

#include "platform/installed.h"

namespace vantorra::logbook {
namespace {

class NoWindows final : public LogBookWindows {
 public:
  void ShowPilotLog() override {}
  void ShowCareerAnalyzer() override {}
  void ShowBriefing() override {}
};

platform::Installed<LogBookWindows, NoWindows> windows;

}  // namespace

LogBookWindows& CurrentLogBookWindows() { return windows.Current(); }
void InstallLogBookWindows(LogBookWindows* installed) { windows.Install(installed); }

}  // namespace vantorra::logbook
