/*
 * Each window gets a form over the shared tables and then a dialog viewing it. The dialog runs
 * modally, for the pilot log and the analyzer only once their form loads.
 */
#include "logbook/view/qt_log_book_windows.h"

#include "logbook/briefing_form.h"
#include "logbook/graph_form.h"
#include "logbook/pilot_log_form.h"
#include "logbook/view/briefing_dialog.h"
#include "logbook/view/graph_dialog.h"
#include "logbook/view/pilot_log_dialog.h"

namespace vantorra::view {

void QtLogBookWindows::ShowPilotLog() {
  // The form is declared first so that the dialog, destroyed first, never outlives the form it
  // refers to.
  logbook::PilotLogForm form(log_);
  PilotLogDialog dialog(form, parent_);
  if (form.Load()) dialog.exec();
}

void QtLogBookWindows::ShowCareerAnalyzer() {
  logbook::GraphForm form(log_);
  GraphDialog dialog(form, parent_);
  if (form.Load()) dialog.exec();
}

void QtLogBookWindows::ShowBriefing() {
  logbook::BriefingForm form(briefing_);
  BriefingDialog dialog(form, parent_);
  form.Load();
  dialog.exec();
}

}  // namespace vantorra::view
