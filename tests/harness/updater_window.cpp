/*
 * Runs the update downloader's window once, driven by command-line switches. The switches become
 * three flags and a map of texts by switch name. The program installs dialogs that answer by
 * --confirm and a shell that only records what it is asked to open, then sets up a WebUpdate over
 * a network fetch and shows its face. It may run the update, photographs the face, and prints a
 * JSON dump of what was collected. The installed dialogs and shell are process-wide, so both are
 * uninstalled before the locals they point to go out of scope.
 */
#include "updater_window.h"

#include <QApplication>
#include <cstdio>
#include <map>

#include "controls/view/web_update_face.h"
#include "controls/web_update.h"
#include "harness_support.h"
#include "platform/shell.h"
#include "platform/text_codec.h"

namespace vantorra::harness {

namespace {

// The shell's openings recorded, nothing opened.
class RecordingShell final : public platform::Shell {
 public:
  // Every target is recorded and reported as opened, and the refused callback is never called, so
  // nothing outside the test is launched.
  int32_t Open(const std::string& target, std::function<void()> /*refused*/) override {
    opened.push_back(target);
    return platform::kShellOpened;
  }
  // Starting a program always reports failure.
  bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&) override { return false; }
  std::vector<std::string> opened;
};

}  // namespace

int RunUpdaterWindow(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> values;
  bool autoRun = false, run = false, dump = false;
  // These three switches only set their flag when present.
  std::vector<Switch> switches = {{"--auto-run", [&](const std::string&) { autoRun = true; }, false},
                                   {"--run", [&](const std::string&) { run = true; }, false},
                                   {"--dump", [&](const std::string&) { dump = true; }, false}};
  for (const char* name : {"--current-version", "--version-file", "--download-file", "--location", "--log", "--confirm",
                           "--timeout-ms", "--png"})
    switches.push_back({name, [&values, name](const std::string& text) { values[name] = text; }});
  // Bad switches exit with 2, kept apart from the 1 used for a failed photograph.
  if (!ReadSwitches("updater", arguments, switches, nullptr, {})) return 2;
  // An absent switch yields an empty string; a present one is converted from UTF-8 to Windows-1252
  // before it reaches the update.
  const auto value = [&](const char* name) {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : Utf8ToWin1252(it->second);
  };

  // Only the exact text "no" makes the question be answered No; an absent --confirm answers Yes.
  AnsweringDialogs dialogs(value("--confirm") == "no");
  platform::InstallDialogs(&dialogs);
  RecordingShell shell;
  platform::InstallShell(&shell);

  // The raw text goes to std::stoi, which throws on non-numeric input; without the switch the
  // fetch stalls out after 30000 ms.
  const int stallMs = values.count("--timeout-ms") ? std::stoi(values["--timeout-ms"]) : 30000;
  controls::WebUpdate update(platform::MakeNetworkFileFetch(stallMs));
  update.SetCurrentVersion(value("--current-version"));
  update.SetDownloadVersionFile(value("--version-file"));
  update.SetDownloadFile(value("--download-file"));
  update.SetDownloadLocation(value("--location"));
  update.SetLogFilename(value("--log"));
  update.SetAutoRun(autoRun);
  // Confirmation is asked whenever --confirm appears, whether its text is yes or no.
  update.SetConfirmDownload(values.count("--confirm") > 0);
  std::vector<std::string> status;
  update.StatusMessage.push_back([&](std::string& text) { status.push_back(text); });

  controls::WebUpdateFace face(update);
  face.setWindowTitle("Update");
  face.show();
  // Processing events before any grab lets the window lay out and paint.
  QApplication::processEvents();

  const QString png = QString::fromStdString(values["--png"]);
  bool photographed = false;
  // The first non-empty speed caption triggers one photograph; events are processed first so the
  // new caption is painted, and photographed stops later captions from saving again.
  update.lblSpeed.Watch().Connect([&] {
    if (photographed || png.isEmpty() || update.lblSpeed.Caption().empty()) return;
    QApplication::processEvents();
    photographed = face.grab().save(png);
  });
  if (run) update.RunUpdate();
  QApplication::processEvents();
  int code = 0;
  // If the speed never showed, the face is photographed at the end, and a failed save gives exit
  // code 1.
  if (!png.isEmpty() && !photographed && !face.grab().save(png)) {
    std::fprintf(stderr, "updater: cannot write %s\n", values["--png"].c_str());
    code = 1;
  }

  if (dump) {
    std::string json = "{\n";
    json += "  \"status\": " + Json(status) + ",\n";
    json += "  \"messages\": " + Json(dialogs.messages) + ",\n";
    json += "  \"opened\": " + Json(shell.opened) + ",\n";
    for (const form::Label* label : {&update.lblBytes, &update.lblElapsed, &update.lblRemaining, &update.lblSpeed})
      json += "  \"" + label->Name() + "\": " + Json(label->Caption()) + ",\n";
    // Drops the trailing ",\n" of the last of the seven entries so the object has no dangling
    // comma.
    json.erase(json.size() - 2);
    json += "\n}\n";
    std::fputs(json.c_str(), stdout);
  }
  // Uninstalls in the reverse order of installation.
  platform::InstallShell(nullptr);
  platform::InstallDialogs(nullptr);
  return code;
}

}  // namespace vantorra::harness
