/*
 * Drives the save and load file dialogs through the platform::FileDialog callbacks. Each
 * constructor fills a FileDialogView with captions and the listed files. The dialog layer then
 * calls ClickFile, TypeName and the Press methods, and PressAccept or PressCancel sets closed.
 * Input arrives in DialogArgument and DialogFileName, and the result leaves in DialogFileName, so
 * a caller reads it after ShowSaveDialog or ShowLoadDialog returns.
 */
#include "form/file_dialogs.h"

#include "form/main_form.h"
#include "form/main_globals.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/text.h"

namespace vantorra::form {
namespace {

using platform::CurrentDialogs;
using platform::MsgButtons;
using platform::MsgIcon;

// frmLoad lists scenarios only when DialogArgument equals this text; any other value lists flight
// plans.
constexpr const char* kScenarioMode = "PILOT";

// Lists the scenario folder into the view; false, after the message, when it is missing.
bool ListScenarioFolder(platform::FileDialogView& view) {
  const std::string folder = ScenarioFolder();
  // On false, view.files is left untouched and the calling constructor returns before setting the
  // name or the selection.
  if (!FolderExists(folder)) {
    CurrentDialogs().MessageBox("Please create the folder: " + folder, MsgButtons::Ok, MsgIcon::None, "");
    return false;
  }
  view.files = FilesWithExtension(folder, "SCN");
  return true;
}

// First exact, case-sensitive match, or -1: with {"a.scn", "b.scn"} and "b.scn" the result is 1.
int IndexOf(const std::vector<std::string>& files, const std::string& name) {
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i] == name) return static_cast<int>(i);
  return -1;
}

// All trailing separators go, but one character always stays, so "C:/Plans//" becomes "C:/Plans"
// and "/" stays "/".
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && IsPathSeparator(folder.back())) folder.pop_back();
  return folder;
}

}  // namespace

std::string ScenarioFolder() { return ProgramFolder + "Scenarios/"; }

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  const auto all = GetFileList(folder, "*");
  const std::string wanted = "." + UCase(extension);
  // The loop starts at index 1, so entry 0 of GetFileList's result is never taken as a file.
  for (size_t i = 1; i < all.size(); ++i) {
    const std::string& name = all[i];
    // The name must be longer than the suffix: "a.scn" (5 > 4) ends in ".scn", which matches
    // ".SCN", while a file named just ".scn" is skipped.
    if (name.size() > wanted.size() && UCase(Right(name, static_cast<long long>(wanted.size()))) == wanted)
      files.push_back(name);
  }
  return files;
}

frmSave::frmSave() {
  view_.caption = "Save the Scernario As";
  view_.listToolTip = "These are the existing scenarios in the Scenarios folder of Vantorra - add as many as you wish";
  view_.hasNameBox = true;
  view_.nameLabel = "Filename:";
  view_.nameToolTip = "Enter a name for a NEW scenario or leave the existing name unchanged";
  view_.acceptCaption = "Save Scenario";
  view_.acceptToolTip = "Save this scenario";
  view_.cancelToolTip = "Abort saving the scenario";
  // The captions are set first, so they are in place even when the folder is missing.
  if (!ListScenarioFolder(view_)) return;
  // Only the file name is offered: a current scenario outside the folder is saved into it.
  view_.name = GetFileName(DialogFileName);
  // With the current file absent from the listing, this is -1 and nothing is selected.
  view_.selected = IndexOf(view_.files, view_.name);
}

void frmSave::ClickFile(int index) {
  view_.selected = index;
  // The selection is stored even when the index is out of range; only a valid, non-empty entry
  // replaces the typed name.
  if (index >= 0 && index < static_cast<int>(view_.files.size()) && !view_.files[index].empty())
    view_.name = view_.files[index];
}

void frmSave::PressAccept() {
  // A name with a separator would write outside the folder, or into a folder that is not there.
  if (Trim(view_.name).empty() || view_.name.find_first_of("/\\") != std::string::npos) {
    CurrentDialogs().MessageBox("Please enter a name for the file in which to save the Scenario data.", MsgButtons::Ok,
                                MsgIcon::None, ProductTitle);
    return;
  }
  // The trimmed name is tested case-insensitively: "Lesson1" becomes "Lesson1.scn", and
  // "Lesson1.SCN" is kept.
  if (UCase(Right(Trim(view_.name), 4)) != ".SCN") view_.name += ".scn";
  DialogFileName = ScenarioFolder() + view_.name;
  view_.closed = true;
}

// The empty DialogFileName is how a caller tells a cancel from a save.
void frmSave::PressCancel() {
  DialogFileName.clear();
  view_.closed = true;
}

frmLoad::frmLoad() {
  view_.acceptToolTip = "Load a scenario";
  view_.cancelToolTip = "Abort loading a scenario";
  if (DialogArgument == kScenarioMode) {
    view_.acceptCaption = "Load Scenario";
    view_.caption = "Select a Scenario to Load";
    view_.listToolTip =
        "These are the existing pilot profiles in the PilotRoster folder of Aviandra - pick a pilot to load";
    if (!ListScenarioFolder(view_)) return;
    // No trailing separator here, because PressAccept adds "/" itself.
    folder_ = WithoutTrailingSeparator(ScenarioFolder());
    const std::string prefix = ScenarioFolder();
    // Preselects the current scenario only when it sits under the folder: "<folder>a.scn" looks up
    // "a.scn".
    if (DialogFileName.size() > prefix.size() && DialogFileName.compare(0, prefix.size(), prefix) == 0)
      view_.selected = IndexOf(view_.files, DialogFileName.substr(prefix.size()));
    return;
  }
  view_.caption = "Select a Flight Plan to Load";
  view_.listToolTip = "Click on a Flight Plan and then click the Load Plan button";
  // Flight plans come from whatever folder the text box holds, with its trailing separators
  // removed.
  folder_ = WithoutTrailingSeparator(frmMain().txtFlightPlanFolder.Text());
  view_.files = FilesWithExtension(folder_, "PLN");
  view_.acceptCaption = "Load Plan";
}

void frmLoad::ClickFile(int index) {
  // Accepts -1, which clears the selection. Any other out-of-range index keeps the previous
  // selection.
  if (index >= -1 && index < static_cast<int>(view_.files.size())) view_.selected = index;
}

void frmLoad::DoubleClickFile(int index) {
  ClickFile(index);
  PressAccept();
}

void frmLoad::PressAccept() {
  if (view_.selected < 0) {
    // The caption completes the prompt, for example "Please Select a Flight Plan to Load!".
    CurrentDialogs().MessageBox("Please " + view_.caption + "!", MsgButtons::Ok, MsgIcon::None, ProductTitle);
    return;
  }
  DialogFileName = folder_ + "/" + view_.files[static_cast<size_t>(view_.selected)];
  view_.closed = true;
}

void frmLoad::PressCancel() {
  DialogFileName.clear();
  view_.closed = true;
}

void ShowSaveDialog() {
  // The dialog exists only while ShowFileDialog runs, so the caller must read the result from
  // DialogFileName.
  frmSave dialog;
  CurrentDialogs().ShowFileDialog(dialog);
}

void ShowLoadDialog() {
  frmLoad dialog;
  CurrentDialogs().ShowFileDialog(dialog);
}

std::string BrowseForFolder(const std::string& title, const std::string& startFolder) {
  return CurrentDialogs().BrowseForFolder(title, startFolder);
}

}  // namespace vantorra::form
