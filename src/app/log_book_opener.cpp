#include "app/log_book_opener.h"

#include "form/main_form.h"
#include "form/main_globals.h"
#include "form/pilot_options.h"
#include "core/files.h"
#include "logbook/log_book_windows.h"
#include "platform/dialogs.h"

namespace vantorra::app {

void cmdTraditionalLog_Click() {
  DialogFileName = form::GetPilotFile(".dat");
  DialogArgument = form::frmMain().txtPilotName.Text();
  if (!FileExists(DialogFileName)) {
    platform::CurrentDialogs().MessageBox("This pilot has no logged flights", platform::MsgButtons::Ok,
                                          platform::MsgIcon::None, "");
    return;
  }
  logbook::CurrentLogBookWindows().ShowPilotLog();
}

void cmdCareerAnalyzer_Click() {
  DialogFileName = form::GetPilotFile(".dat");
  logbook::CurrentLogBookWindows().ShowCareerAnalyzer();
}

void cmdBriefing_Click() { logbook::CurrentLogBookWindows().ShowBriefing(); }

}  // namespace vantorra::app
