/*
 * Handles the simulator folders of the settings page and starts the external runway-data generator
 * on one of them. GetFSRegistryValues fills the three folder boxes from HKEY_LOCAL_MACHINE, and
 * the browse buttons let the user replace them. The generator buttons run the batch on their box's
 * folder. cmdGenerateRunwayData generates from GetFSFolder, then saves the settings tab, closes
 * the simulator link and ends the program, in that order.
 */
#include "approach/runway_generator.h"

#include <tuple>
#include <utility>

#include "core/files.h"
#include "core/globals.h"
#include "core/program_end.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/registry_value.h"
#include "core/text.h"
#include "form/file_dialogs.h"
#include "form/main_form.h"
#include "form/sim_folders.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"

namespace vantorra::approach {
namespace {

void Say(const std::string& text) {
  platform::CurrentDialogs().MessageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, "");
}

// All four files must be in ProgramFolder before the batch starts; the first missing one is named
// and stops the check.
const char* const kGeneratorFiles[] = {"MakeRwys.exe", "AVDRRwys.exe", "AVDRRwys.avd", "AVDRRwy.bat"};

const char* const kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const char* const kMicrosoftGamesFSX = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
const char* const kDovetailFSX = "SOFTWARE\\Wow6432Node\\DovetailGames\\FSX";

// The folder box gets the registry's folder, or nothing when the registry has none.
void SetFolder(form::TextBox& box, const std::string& folder) {
  // A blank or whitespace-only registry value empties the box instead of leaving an earlier folder
  // in it.
  box.SetText(Trim(folder).empty() ? std::string() : TidyFolder(folder));
}

std::string Value(const std::string& key, const char* name) {
  return RegistryText(GetRegistryValue(HKEY_LOCAL_MACHINE, key, name));
}

}  // namespace

void GenerateRunwayData(const std::string& folder) {
  // The folder is checked before the generator files, so a bad folder is reported even when files
  // are also missing.
  if (!FolderExists(folder)) {
    Say("The folder: " + folder + " does not exist.");
    return;
  }
  for (const char* name : kGeneratorFiles) {
    if (!FileExists(ProgramFolder + name)) {
      Say(std::string("Error cannot find: ") + name);
      return;
    }
  }
  // The batch gets the folder as one argument, whatever characters it holds.
  if (!platform::CurrentShell().StartProgram("/bin/sh", {ProgramFolder + "AVDRRwy.bat", folder}, ProgramFolder))
    Say("New Flight Simulator runway data could not be generated.");
}

void GetFSRegistryValues() {
  auto& f = form::frmMain();
  platform::CurrentDialogs().MessageBox(
      "If using FSX you MUST first connect to FSX so that VTRA can detect \r\nwhich version of FSX you are using... and "
      "then disconnect from FSX.",
      platform::MsgButtons::Ok, platform::MsgIcon::None, ProductTitle);
  // The FS2002 DisplayIcon value passes through GetFolder before reaching its box, while the
  // FS2004 InstallLocation goes in directly.
  SetFolder(f.txtFS2002Folder, GetFolder(Value(std::string(kUninstallKey) + "Flight Simulator 8.0", "DisplayIcon")));
  SetFolder(f.txtFS2004Folder, Value(std::string(kUninstallKey) + "Flight Simulator 9.0", "InstallLocation"));
  bool dovetail = false;
  // Below label version 4.939 the choice rests on the link's SimulatorVersion, otherwise on the
  // snapshot's edition code. Both come from a connection, which is why the box above asks the user
  // to connect first.
  if (Val(f.lblVer.Caption()) < 4.939) {
    dovetail = LinkState().SimulatorVersion == 9;
  } else {
    dovetail = CurrentSnapshot().SimulatorEditionCode > 100;
  }
  // The two FSX keys use different value names: Install_Path for the Dovetail key and SetupPath
  // for the Microsoft one.
  SetFolder(f.txtFSXFolder, dovetail ? Value(kDovetailFSX, "Install_Path") : Value(kMicrosoftGamesFSX, "SetupPath"));
}

void ConnectSimFolderHandlers() {
  auto& f = form::frmMain();
  f.GetFSRegistryValues.Set([] { GetFSRegistryValues(); });
  f.cmdRegistryInfo.OnClick.Connect([] { GetFSRegistryValues(); });
  const std::pair<form::Button*, form::TextBox*> generators[] = {{&f.cmdMakeRunwaysFS2002, &f.txtFS2002Folder},
                                                                 {&f.cmdMakeRunwaysFS2004, &f.txtFS2004Folder},
                                                                 {&f.cmdMakeRunwaysFSX, &f.txtFSXFolder}};
  const std::tuple<form::Button*, form::TextBox*, const char*> browsers[] = {
      {&f.cmdFS2002Folder, &f.txtFS2002Folder, "Select the folder that contains Flight Simulator 2002"},
      {&f.cmdFS2004Folder, &f.txtFS2004Folder, "Select the folder that contains Flight Simulator 2004"},
      {&f.cmdFSXFolder, &f.txtFSXFolder, "Select the folder that contains Flight Simulator X"}};
  for (const auto& [button, box, title] : browsers) {
    // The handler keeps pointers to frmMain's box and the title text; an empty result from the
    // folder dialog leaves the box unchanged.
    button->OnClick.Connect([box, title] {
      const std::string chosen = form::BrowseForFolder(title, box->Text());
      if (!chosen.empty()) box->SetText(TidyFolder(chosen));
    });
  }
  for (const auto& [button, box] : generators) {
    button->OnClick.Connect([button, box] {
      // The button is disabled before the batch starts, and nothing here enables it again.
      button->SetEnabled(false);
      GenerateRunwayData(box->Text());
    });
  }
  f.cmdGenerateRunwayData.OnClick.Connect([&f] {
    GenerateRunwayData(form::GetFSFolder());
    // Settings are saved before the link is closed and the program ended, so the chosen folders
    // survive the exit.
    f.SaveSettingsTab();
    CloseSimLink();
    EndProgram();
  });
}

}  // namespace vantorra::approach
