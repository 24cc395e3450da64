#include "scenario/scenario_frame.h"

#include <optional>
#include <string>

#include "form/file_dialogs.h"
#include "form/main_form.h"
#include "form/main_globals.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/trap.h"
#include "platform/dialogs.h"
#include "scenario/current_scenario.h"
#include "scenario/saved_over.h"
#include "scenario/scenario_loader.h"
#include "scenario/scenario_text.h"

namespace vantorra::scenario {

using form::frmMain;

namespace {

// Writes the scenario into path, over a file there with what Save does not write kept from it.
// A file that cannot be read or written stays exactly as it is; the reason, naming the file, is
// returned.
std::optional<std::string> WriteScenarioFile(const std::string& path) {
  try {
    WriteFileUntrapped(path, TextSavedOver(BuildScenarioText(), ReadFileUntrapped(path)));
  } catch (const std::exception&) {
    return FaultOf(std::current_exception()).description;  // "Cannot read (write) <file>: <reason>"
  }
  return std::nullopt;
}

}  // namespace

void cmdLoadPilot_Click() {
  DialogArgument = "PILOT";
  DialogFileName = CurrentScenarioPath();
  form::ShowLoadDialog();
  if (!DialogFileName.empty()) LoadScenarioData(DialogFileName);
}

void cmdSavePilot_Click() {
  auto& f = frmMain();
  DialogFileName.clear();
  if (!f.lblCurrentPilotFile.Caption().empty()) DialogFileName = CurrentScenarioPath();
  form::ShowSaveDialog();
  if (DialogFileName.empty()) return;
  const std::string path = DialogFileName;
  if (!FolderExists(form::ScenarioFolder())) {
    platform::CurrentDialogs().MessageBox("Please create the folder: " + form::ScenarioFolder(),
                                          platform::MsgButtons::Ok, platform::MsgIcon::None, "");
    return;
  }
  if (const auto failure = WriteScenarioFile(path)) return TellFileFailure(*failure, "The scenario was not saved.");
  MakeCurrentScenario(path);
  if (f.AutoLoadScenario.Checked()) {
    AutoLoadScenarioFileName = path;
  } else if (AutoLoadScenarioFileName == path) {
    AutoLoadScenarioFileName.clear();
  }
}

void ConnectScenarioFrame() {
  frmMain().cmdLoadPilot.OnClick.Connect(cmdLoadPilot_Click);
  frmMain().cmdSavePilot.OnClick.Connect(cmdSavePilot_Click);
}

}  // namespace vantorra::scenario
