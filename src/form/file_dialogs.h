#pragma once
// The program's two file dialogs and the folder picker. The dialogs take their input from, and
// return their result in, DialogArgument and DialogFileName (main_globals.h): DialogFileName
// holds the chosen full path when a dialog closes, "" when it was cancelled. The window system's
// side of them is platform::Dialogs.
#include <string>

#include "platform/dialogs.h"

namespace vantorra::form {

// The folder of the scenario files, with its trailing separator.
std::string ScenarioFolder();

// The files of the folder whose extension equals extension without regard to case, in name
// order; none when the folder is missing.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension);

// Names the scenario file to write: lists the scenario folder's files, offers the current
// scenario's file name, insists on a plain name and appends ".scn" unless the name ends in it.
class frmSave final : public platform::FileDialog {
 public:
  frmSave();  // the Load of the window: reads DialogFileName
  const platform::FileDialogView& View() const override { return view_; }
  void ClickFile(int index) override;
  void DoubleClickFile(int index) override { ClickFile(index); }
  void TypeName(const std::string& name) override { view_.name = name; }
  void PressAccept() override;
  void PressCancel() override;

 private:
  platform::FileDialogView view_;
};

// Picks a scenario file (DialogArgument "PILOT") or a flight plan (any other argument) from
// the scenario folder or the flight-plan folder of txtFlightPlanFolder.
class frmLoad final : public platform::FileDialog {
 public:
  frmLoad();  // the Load of the window: reads DialogArgument and DialogFileName
  const platform::FileDialogView& View() const override { return view_; }
  void ClickFile(int index) override;
  void DoubleClickFile(int index) override;
  void TypeName(const std::string&) override {}
  void PressAccept() override;
  void PressCancel() override;

 private:
  platform::FileDialogView view_;
  std::string folder_;  // the listed folder, without a trailing separator
};

// Show the dialog modally through the dialog layer; the result is in DialogFileName.
void ShowSaveDialog();
void ShowLoadDialog();

// The folder picker on startFolder: the chosen folder, "" when cancelled.
std::string BrowseForFolder(const std::string& title, const std::string& startFolder);

}  // namespace vantorra::form
