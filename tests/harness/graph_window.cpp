/*
 * Drives the graph dialog for the harness in the same way as the briefing window. The .dat path
 * reaches the form through DialogFileName, and FlightLog, GraphForm and GraphDialog are built in
 * that order. The dialog is loaded and shown, then the aircraft and parameter are chosen from
 * their drop-down lists by exact text and the scroll bar is set. It ends with an optional
 * screenshot and a JSON dump of the labels and scroll bar. Each failed step prints a message and
 * sets exit code 1, but later steps still run. Bad usage returns 2.
 */
#include "graph_window.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <cstdio>
#include <optional>

#include "form/main_globals.h"
#include "harness_support.h"
#include "logbook/graph_form.h"
#include "logbook/view/graph_dialog.h"
#include "platform/text_codec.h"

namespace vantorra::harness {

namespace {

struct Options {
  std::string dat, aircraft, parameter, png;
  std::optional<int> scroll;
  bool dump = false;
};

bool Parse(const std::vector<std::string>& arguments, Options& options) {
  const std::vector<Switch> switches = {
      {"--dump", [&](const std::string&) { options.dump = true; }, false},
      {"--dat", [&](const std::string& v) { options.dat = v; }},
      {"--aircraft", [&](const std::string& v) { options.aircraft = v; }},
      {"--parameter", [&](const std::string& v) { options.parameter = v; }},
      {"--scroll", [&](const std::string& v) { options.scroll = std::stoi(v); }},
      {"--png", [&](const std::string& v) { options.png = v; }},
  };
  // --dat is passed to ReadSwitches as the switch whose usage text is "--dat FILE".
  return ReadSwitches("graph", arguments, switches, "--dat FILE", options.dat);
}

// Chooses an entry of a drop-down list as the user does; false when it is not listed.
bool Choose(QWidget* widget, const std::string& text) {
  auto* list = qobject_cast<QComboBox*>(widget);
  // A text not found returns index -1. The list is then left untouched, and the caller reports it.
  const int index = list->findText(QString::fromStdString(text), Qt::MatchExactly);
  if (index < 0) return false;
  list->setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, which is the signal a user's pick sends, so it
  // is emitted here.
  emit list->activated(index);
  return true;
}

std::string Dump(const logbook::GraphForm& form, const std::vector<std::string>& messages) {
  std::vector<std::string> dates, values;
  // Places run from 1 to kGraphPlaces. A hidden value label is dumped as "" whatever its caption
  // holds, so the dump matches what is on screen.
  for (int i = 1; i <= logbook::kGraphPlaces; ++i) {
    dates.push_back(form.lblGrad(i).Caption());
    values.push_back(form.lblValue(i).Visible() ? form.lblValue(i).Caption() : "");
  }
  std::string json = "{\n";
  json += "  \"lblTitle\": " + Json(form.lblTitle.Caption()) + ",\n";
  json += "  \"lblTop\": " + Json(form.lblTop.Caption()) + ",\n";
  json += "  \"lblMiddle\": " + Json(form.lblMiddle.Caption()) + ",\n";
  json += "  \"lblBottom\": " + Json(form.lblBottom.Caption()) + ",\n";
  json += "  \"lblLeft.Visible\": " + Json(form.lblLeft.Visible()) + ",\n";
  json += "  \"lblRight.Visible\": " + Json(form.lblRight.Visible()) + ",\n";
  json += "  \"GraphAxis.Visible\": " + Json(form.GraphAxis.Visible()) + ",\n";
  json += "  \"scrRange.Max\": " + std::to_string(form.scrRange.Max()) + ",\n";
  json += "  \"scrRange.Value\": " + std::to_string(form.scrRange.Value()) + ",\n";
  json += "  \"scrRange.LargeChange\": " + std::to_string(form.scrRange.LargeChange()) + ",\n";
  json += "  \"scrRange.Enabled\": " + Json(form.scrRange.Enabled()) + ",\n";
  json += "  \"lblGrad\": " + Json(dates) + ",\n";
  json += "  \"lblValue\": " + Json(values) + ",\n";
  json += "  \"messages\": " + Json(messages) + "\n}\n";
  return json;
}

}  // namespace

int RunGraphWindow(const std::vector<std::string>& arguments) {
  Options options;
  if (!Parse(arguments, options)) return 2;
  AnsweringDialogs dialogs;
  platform::InstallDialogs(&dialogs);

  // The path is converted with Utf8ToWin1252 before being handed to the form through
  // DialogFileName.
  DialogFileName = Utf8ToWin1252(options.dat);
  logbook::FlightLog log;
  logbook::GraphForm form(log);
  view::GraphDialog dialog(form);
  form.Load();
  dialog.show();
  QApplication::processEvents();

  int code = 0;
  // The aircraft is chosen before the parameter. A name not in a list is reported, but the run
  // continues to the screenshot and dump.
  if (!options.aircraft.empty() && !Choose(dialog.Widget("cmdAC"), options.aircraft)) {
    std::fprintf(stderr, "graph: no aircraft \"%s\" in the list\n", options.aircraft.c_str());
    code = 1;
  }
  if (!options.parameter.empty() && !Choose(dialog.Widget("cmbParameter"), options.parameter)) {
    std::fprintf(stderr, "graph: no parameter \"%s\" in the list\n", options.parameter.c_str());
    code = 1;
  }
  if (options.scroll) {
    auto* bar = qobject_cast<QScrollBar*>(dialog.Widget("scrRange"));
    // A disabled bar or a value outside its minimum to maximum is reported with code 1. Otherwise
    // QScrollBar::setValue emits valueChanged, so no signal is emitted by hand here.
    if (!bar->isEnabled() || *options.scroll < bar->minimum() || *options.scroll > bar->maximum()) {
      std::fprintf(stderr, "graph: the scroll bar cannot reach %d\n", *options.scroll);
      code = 1;
    } else {
      bar->setValue(*options.scroll);
    }
  }
  // Processes the choices' and scroll's results before the dialog is grabbed.
  QApplication::processEvents();

  if (!options.png.empty() && !dialog.grab().save(QString::fromStdString(options.png))) {
    std::fprintf(stderr, "graph: cannot write %s\n", options.png.c_str());
    code = 1;
  }
  if (options.dump) std::fputs(Dump(form, dialogs.messages).c_str(), stdout);
  platform::InstallDialogs(nullptr);
  return code;
}

}  // namespace vantorra::harness
