/*
 * Runs the traditional log-book dialog on a flight log from the command line. It parses switches
 * and installs message-box answering, plus a PDF printer when asked. It then loads the form and
 * drives aircraft choice, page buttons and printing through the real widgets before saving a
 * picture and dumping the form as JSON. It exits with 2 on bad switches, 1 when an aircraft, page
 * or picture can't be had, else 0.
 */
#include "pilot_log_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <optional>

#include "form/main_globals.h"
#include "logbook/pilot_log_form.h"
#include "logbook/view/pilot_log_dialog.h"
#include "logbook/view/qt_printer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text_codec.h"
#include "harness_support.h"

namespace vantorra::harness {

namespace {

// An empty string or unset page means the step was not asked for.
struct Options {
  std::string dat, pilot, aircraft, printPdf, png;
  std::optional<int> page;
  bool dump = false;
};

bool Parse(const std::vector<std::string>& arguments, Options& options) {
  const std::vector<Switch> switches = {
      {"--dump", [&](const std::string&) { options.dump = true; }, false},
      {"--dat", [&](const std::string& v) { options.dat = v; }},
      {"--pilot", [&](const std::string& v) { options.pilot = v; }},
      {"--aircraft", [&](const std::string& v) { options.aircraft = v; }},
      {"--page", [&](const std::string& v) { options.page = std::stoi(v); }},
      {"--print-pdf", [&](const std::string& v) { options.printPdf = v; }},
      {"--png", [&](const std::string& v) { options.png = v; }},
  };
  // --dat is required; "--dat FILE" is the text of the error line.
  return ReadSwitches("pilotlog", arguments, switches, "--dat FILE", options.dat);
}

// Every entry but "messages" ends with a comma, so messages must stay the last key.
std::string Dump(const logbook::PilotLogForm& form, const std::vector<std::string>& messages) {
  std::string json = "{\n";
  json += "  \"lblTitle\": " + Json(form.lblTitle.Caption()) + ",\n";
  json += "  \"lblPage\": " + Json(form.lblPage.Caption()) + ",\n";
  json += "  \"txtData\": " + Json(form.txtData.Text()) + ",\n";
  json += "  \"cmdAC.Items\": " + Json(form.cmdAC.Items()) + ",\n";
  json += "  \"cmdAC.Text\": " + Json(form.cmdAC.Text()) + ",\n";
  // Keys join the button's name and a suffix, for example "cmdPrint.Visible": true.
  for (const form::Button* button : {&form.cmdPrevVol, &form.cmdNextVol, &form.cmdPrint}) {
    json += "  \"" + button->Name() + ".Visible\": " + (button->Visible() ? "true" : "false") + ",\n";
    json += "  \"" + button->Name() + ".Enabled\": " + (button->Enabled() ? "true" : "false") + ",\n";
  }
  json += "  \"messages\": " + Json(messages) + "\n}\n";
  return json;
}

}  // namespace

int RunPilotLogWindow(const std::vector<std::string>& arguments) {
  Options options;
  if (!Parse(arguments, options)) return 2;

  AnsweringDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  std::unique_ptr<view::PdfPrinter> printer;
  // Without --print-pdf no printer is installed and cmdPrint is never clicked.
  if (!options.printPdf.empty()) {
    printer = std::make_unique<view::PdfPrinter>(QString::fromStdString(options.printPdf));
    platform::InstallPrinter(printer.get());
  }

  // Both globals are set before form.Load(), converted to Windows-1252, the encoding Json converts
  // back from.
  DialogFileName = Utf8ToWin1252(options.dat);
  DialogArgument = Utf8ToWin1252(options.pilot);
  logbook::FlightLog log;
  logbook::PilotLogForm form(log);
  view::PilotLogDialog dialog(form);
  form.Load();
  dialog.show();
  // Events are processed so the shown dialog is laid out before its widgets are driven.
  QApplication::processEvents();

  int code = 0;
  if (!options.aircraft.empty()) {
    auto* list = qobject_cast<QComboBox*>(dialog.Widget("cmdAC"));
    const int index = list->findText(QString::fromStdString(options.aircraft), Qt::MatchExactly);
    // A missing aircraft sets exit code 1, but the run goes on so the picture and dump are still
    // made.
    if (index < 0) {
      std::fprintf(stderr, "pilotlog: no aircraft \"%s\" in the list\n", options.aircraft.c_str());
      code = 1;
    } else {
      list->setCurrentIndex(index);
      // setCurrentIndex does not emit activated, so the signal is emitted explicitly.
      emit list->activated(index);  // as the user's choice
    }
  }
  if (options.page) {
    // Each button is clicked only while it is enabled and visible; for example, from page 1 toward
    // page 3, next is clicked up to twice, and stopping short is reported.
    auto* previous = qobject_cast<QPushButton*>(dialog.Widget("cmdPrevVol"));
    auto* next = qobject_cast<QPushButton*>(dialog.Widget("cmdNextVol"));
    while (form.CurrentPage > *options.page && previous->isEnabled() && previous->isVisible()) previous->click();
    while (form.CurrentPage < *options.page && next->isEnabled() && next->isVisible()) next->click();
    if (form.CurrentPage != *options.page) {
      std::fprintf(stderr, "pilotlog: page %d cannot be reached\n", *options.page);
      code = 1;
    }
  }
  // Printing comes after the aircraft and page steps, so it prints what they chose.
  if (printer) qobject_cast<QPushButton*>(dialog.Widget("cmdPrint"))->click();
  QApplication::processEvents();

  // Only the dialog is grabbed, not the whole screen.
  if (!options.png.empty() && !dialog.grab().save(QString::fromStdString(options.png))) {
    std::fprintf(stderr, "pilotlog: cannot write %s\n", options.png.c_str());
    code = 1;
  }
  // The dump comes last, so messages also holds any box raised by printing.
  if (options.dump) std::fputs(Dump(form, dialogs.messages).c_str(), stdout);

  // Both are uninstalled because the objects they point to are locals about to be destroyed.
  platform::InstallPrinter(nullptr);
  platform::InstallDialogs(nullptr);
  return code;
}

}  // namespace vantorra::harness
