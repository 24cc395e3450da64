#include "scenario/scenario_frame.h"

#include "form/file_dialogs.h"
#include "form/main_form.h"
#include "form/main_globals.h"
#include "core/files.h"
#include "scenario/current_scenario.h"
#include "scenario/saved_over.h"
#include "scenario/scenario_loader.h"
#include "scenario/scenario_text.h"

namespace vantorra::scenario {

using form::frmMain;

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
  WriteFile(path, TextSavedOver(BuildScenarioText(), ReadFile(path)));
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
