#include "app/log_book_opener.h"

#include "form/main_form.h"
#include "form/main_globals.h"
#include "form/pilot_options.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/launch_application.h"
#include "logbook/log_book_windows.h"
#include "platform/dialogs.h"

namespace vantorra::app {

namespace {

// True when the pilot's file exists; otherwise the user is told that there is nothing to show.
bool PilotHasLoggedFlights(const std::string& file) {
  if (FileExists(file)) return true;
  platform::CurrentDialogs().MessageBox("This pilot has no logged flights", platform::MsgButtons::Ok,
                                        platform::MsgIcon::None, "");
  return false;
}

}  // namespace

void cmdTraditionalLog_Click() {
  DialogFileName = form::GetPilotFile(".dat");
  DialogArgument = form::PilotName();
  if (PilotHasLoggedFlights(DialogFileName)) logbook::CurrentLogBookWindows().ShowPilotLog();
}

void cmdViewLogBook_Click() {
  const std::string logBook = form::GetPilotFile(".htm");
  // The desktop's opener runs as the pilot does: a book the pilot cannot read is named here, with
  // the reason, rather than after the opener has given up on it.
  if (PilotHasLoggedFlights(logBook) && ReadFileOrTell(logBook, "The log book was not shown."))
    LaunchApplicationOrTell(logBook);
}

void cmdCareerAnalyzer_Click() {
  DialogFileName = form::GetPilotFile(".dat");
  logbook::CurrentLogBookWindows().ShowCareerAnalyzer();
}

void cmdBriefing_Click() { logbook::CurrentLogBookWindows().ShowBriefing(); }

}  // namespace vantorra::app
