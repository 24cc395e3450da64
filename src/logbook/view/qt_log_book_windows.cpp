#include "logbook/view/qt_log_book_windows.h"

#include "logbook/pilot_log_form.h"
#include "logbook/view/pilot_log_dialog.h"

namespace vantorra::view {

void QtLogBookWindows::ShowPilotLog() {
  logbook::PilotLogForm form(log_);
  PilotLogDialog dialog(form, parent_);
  form.Load();
  dialog.exec();
}

}  // namespace vantorra::view
