/*
 * Drives the briefing dialog for the harness. It parses the switches, installs AnsweringDialogs to
 * collect message texts, and points ProgramFolder at the given folder. It then builds BriefingLog,
 * BriefingForm and BriefingDialog in that order and loads and shows the dialog. Next it works the
 * Qt widgets as a user would: it picks a log book, presses Load and presses a category button.
 * Last, it optionally saves a screenshot and prints a JSON dump. The exit code is 2 for bad usage,
 * 1 for a failed action or screenshot, and 0 otherwise.
 */
#include "briefing_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <cstdio>
#include <optional>

#include "core/globals.h"
#include "harness_support.h"
#include "logbook/briefing_form.h"
#include "logbook/view/briefing_dialog.h"
#include "platform/text_codec.h"

namespace vantorra::harness {

namespace {

struct Options {
  std::string programFolder, png;
  // The optionals tell a missing switch from an explicit 0.
  std::optional<int> load;
  std::optional<int> category;
  bool dump = false;
};

bool Parse(const std::vector<std::string>& arguments, Options& options) {
  // --dump is flagged false, the only entry that takes no value. The --program-folder usage text
  // and its target go to ReadSwitches separately.
  const std::vector<Switch> switches = {
      {"--dump", [&](const std::string&) { options.dump = true; }, false},
      {"--program-folder", [&](const std::string& v) { options.programFolder = v; }},
      {"--load", [&](const std::string& v) { options.load = std::stoi(v); }},
      {"--category", [&](const std::string& v) { options.category = std::stoi(v); }},
      {"--png", [&](const std::string& v) { options.png = v; }},
  };
  return ReadSwitches("briefing", arguments, switches, "--program-folder DIR", options.programFolder);
}

// The JSON is built by hand in a fixed key order. Text box keys come from the controls' own names,
// and values go through Json.
std::string Dump(const logbook::BriefingForm& form, const std::vector<std::string>& messages) {
  std::string json = "{\n";
  json += "  \"lstFiles.Items\": " + Json(form.lstFiles.Items()) + ",\n";
  for (const form::TextBox* box : {&form.txtNoImprovement, &form.txtImproving, &form.txtMastering, &form.txtMastered})
    json += "  \"" + box->Name() + "\": " + Json(box->Text()) + ",\n";
  json += "  \"lstResults.Items\": " + Json(form.lstResults.Items()) + ",\n";
  for (const form::Button* button : {&form.cmdLanding, &form.cmdFlights, &form.cmdCircuits})
    json += "  \"" + button->Name() + ".Enabled\": " + Json(button->Enabled()) + ",\n";
  json += "  \"messages\": " + Json(messages) + "\n}\n";
  return json;
}

}  // namespace

int RunBriefingWindow(const std::vector<std::string>& arguments) {
  Options options;
  if (!Parse(arguments, options)) return 2;
  AnsweringDialogs dialogs;
  // Message boxes from the form go to `dialogs` instead of the screen. Their texts are dumped at
  // the end, and the install is undone before returning.
  platform::InstallDialogs(&dialogs);

  ProgramFolder = Utf8ToWin1252(options.programFolder);
  // Appends a separator when missing, so that paths built by appending to ProgramFolder land
  // inside the folder.
  if (ProgramFolder.back() != '/' && ProgramFolder.back() != '\\') ProgramFolder += '/';
  logbook::BriefingLog log;
  logbook::BriefingForm form(log);
  view::BriefingDialog dialog(form);
  // The form loads before the dialog is shown. processEvents lets Qt handle the show before any
  // widget is used.
  form.Load();
  dialog.show();
  QApplication::processEvents();

  int code = 0;
  if (options.load) {
    auto* files = qobject_cast<QComboBox*>(dialog.Widget("lstFiles"));
    // An index outside the list's count is reported with code 1, and nothing is clicked.
    if (*options.load < 0 || *options.load >= files->count()) {
      std::fprintf(stderr, "briefing: no log book %d in the list\n", *options.load);
      code = 1;
    } else {
      files->setCurrentIndex(*options.load);
      // setCurrentIndex does not emit QComboBox::activated, so the signal a user's choice sends is
      // emitted by hand before Load is pressed.
      emit files->activated(*options.load);
      qobject_cast<QPushButton*>(dialog.Widget("cmdLoad"))->click();
    }
  }
  if (options.category) {
    static const char* const buttons[] = {"cmdLanding", "cmdFlights", "cmdCircuits"};
    // Category 1 to 3 maps to buttons[0] to buttons[2]. Any other value is a usage error with code
    // 2. A disabled button is left unclicked without an error.
    if (*options.category < 1 || *options.category > 3) {
      std::fprintf(stderr, "briefing: --category takes 1, 2 or 3\n");
      code = 2;
    } else {
      auto* button = qobject_cast<QPushButton*>(dialog.Widget(buttons[*options.category - 1]));
      if (button->isEnabled()) button->click();
    }
  }
  // Processes the clicks' results before the dialog is grabbed.
  QApplication::processEvents();

  if (!options.png.empty() && !dialog.grab().save(QString::fromStdString(options.png))) {
    std::fprintf(stderr, "briefing: cannot write %s\n", options.png.c_str());
    code = 1;
  }
  // The dump goes to stdout even when an earlier step failed, so it shows the state the window was
  // left in.
  if (options.dump) std::fputs(Dump(form, dialogs.messages).c_str(), stdout);
  platform::InstallDialogs(nullptr);
  return code;
}

}  // namespace vantorra::harness
