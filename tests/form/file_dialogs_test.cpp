/*
 * Tests the scenario and flight-plan file dialogs against a temporary program folder. The dialogs
 * under test are frmSave, frmLoad, ShowSaveDialog, ShowLoadDialog and BrowseForFolder. The dialogs
 * talk to callers through globals: DialogArgument picks the mode ("PILOT" for scenarios, "FLIGHT
 * PLAN" for plans), and DialogFileName carries the current file in and the chosen file out, or ""
 * on cancel. FaultCapture records the message boxes shown, and queues scripted users for the
 * platform file dialog and the folder picker. Without a scripted user, a dialog counts as
 * cancelled.
 */
#include <gtest/gtest.h>

#include "form/file_dialogs.h"
#include "form/main_form.h"
#include "form/main_globals.h"
#include "core/globals.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

using namespace vantorra;
using namespace vantorra::form;
using testsupport::Pick;

namespace {

class FileDialogs : public ::testing::Test {
 protected:
  FileDialogs() {
    testsupport::ResetProgramState();
    // ProgramFolder is set after the reset so that it holds for the test. The Scenarios folder
    // sits inside it, and `scenarios` keeps that folder's path.
    ProgramFolder = folder.Folder();
    scenarios = folder.MakeFolder("Scenarios");
    // Only the three .scn names of mixed case should be listed. "notes.txt", "scn" with no
    // extension and "plan.pln" are not scenario files.
    for (const char* name : {"x.scn", "Y.SCN", "b.Scn", "notes.txt", "scn", "plan.pln"}) folder.Write("Scenarios/" + std::string(name));
    InstallForm(&form);
  }
  ~FileDialogs() override {
    // Tear-down runs in the reverse order of set-up: the form is uninstalled before the program
    // state is reset.
    InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : capture.dialogs.shown) texts.push_back(box.text);
    return texts;
  }

  testsupport::FaultCapture capture;
  testsupport::TempFolder folder;
  std::string scenarios;
  MainForm form;
};

TEST_F(FileDialogs, SaveListsScenarioFilesOfAnyCaseAndOffersTheCurrentFileName) {
  // The listing is sorted regardless of case as b.Scn, x.scn, Y.SCN. The current file Y.SCN is
  // therefore offered by name and preselected at index 2.
  DialogFileName = scenarios + "Y.SCN";
  frmSave dialog;
  EXPECT_EQ(dialog.View().caption, "Save the Scernario As");
  EXPECT_EQ(dialog.View().files, (std::vector<std::string>{"b.Scn", "x.scn", "Y.SCN"}));
  EXPECT_EQ(dialog.View().name, "Y.SCN");
  EXPECT_EQ(dialog.View().selected, 2);
  dialog.ClickFile(1);
  EXPECT_EQ(dialog.View().name, "x.scn");
}

// A current scenario elsewhere is offered by its file name, which is saved into the folder.
TEST_F(FileDialogs, SaveOffersTheBareNameOfAScenarioOutsideTheFolder) {
  // A current scenario outside the folder, whether written with "/" or "\", is offered by its bare
  // name with nothing selected. Accepting saves it into the Scenarios folder.
  for (const char* current : {"/home/pilot/elsewhere/mine.scn", "C:\\old\\Pilots\\mine.scn"}) {
    DialogFileName = current;
    frmSave dialog;
    EXPECT_EQ(dialog.View().name, "mine.scn") << current;
    EXPECT_EQ(dialog.View().selected, -1);
    dialog.PressAccept();
    EXPECT_EQ(DialogFileName, scenarios + "mine.scn");
  }
}

TEST_F(FileDialogs, SaveAppendsTheExtensionUnlessTheNameEndsInIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "a.scn"}, {"a.SCN", "a.SCN"}, {"a.Scn ", "a.Scn "}, {"  a", "  a.scn"}, {"a.scn.txt", "a.scn.txt.scn"}};
  for (const auto& [typed, saved] : cases) {
    frmSave dialog;
    dialog.TypeName(typed);
    dialog.PressAccept();
    EXPECT_TRUE(dialog.View().closed) << typed;
    EXPECT_EQ(DialogFileName, scenarios + saved) << typed;
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(FileDialogs, SaveRefusesAnEmptyNameAndANameWithAFolder) {
  // Blank names and any name holding "/" or "\" get the same message under ProductTitle. The
  // dialog stays open and DialogFileName keeps "preset".
  for (const char* typed : {"", "   ", "sub/a", "..\\a", "/tmp/a.scn"}) {
    capture.dialogs.shown.clear();
    DialogFileName = "preset";
    frmSave dialog;
    dialog.TypeName(typed);
    dialog.PressAccept();
    EXPECT_FALSE(dialog.View().closed) << typed;
    ASSERT_EQ(capture.dialogs.shown.size(), 1u) << typed;
    EXPECT_EQ(capture.dialogs.shown[0].text, "Please enter a name for the file in which to save the Scenario data.");
    EXPECT_EQ(capture.dialogs.shown[0].title, ProductTitle);
    EXPECT_EQ(DialogFileName, "preset");
  }
}

TEST_F(FileDialogs, CancelReturnsNothingEvenWhenPreset) {
  DialogFileName = scenarios + "x.scn";
  // Even though DialogFileName was preset, a cancel clears it to "". This holds for both the
  // unscripted save and the explicit cancel on load.
  ShowSaveDialog();  // no user scripted: cancelled
  EXPECT_EQ(DialogFileName, "");
  DialogArgument = "PILOT";
  DialogFileName = scenarios + "x.scn";
  capture.dialogs.fileDialogUsers.push_back([](platform::FileDialog& d) { d.PressCancel(); });
  ShowLoadDialog();
  EXPECT_EQ(DialogFileName, "");
}

TEST_F(FileDialogs, LoadPreselectsTheCurrentScenarioOnlyInsideTheFolder) {
  DialogArgument = "PILOT";
  const std::pair<std::string, int> cases[] = {
      {scenarios + "x.scn", 1}, {scenarios + "X.scn", -1}, {"/elsewhere/x.scn", -1}, {"", -1}};
  for (const auto& [current, selected] : cases) {
    DialogFileName = current;
    frmLoad dialog;
    EXPECT_EQ(dialog.View().caption, "Select a Scenario to Load");
    EXPECT_EQ(dialog.View().acceptCaption, "Load Scenario");
    EXPECT_FALSE(dialog.View().hasNameBox);
    EXPECT_EQ(dialog.View().selected, selected) << current;
  }
}

TEST_F(FileDialogs, LoadReturnsThePickedFileAndPicksByDoubleClick) {
  DialogArgument = "PILOT";
  // Pick scripts a user choosing the listed file named Y.SCN.
  capture.dialogs.fileDialogUsers.push_back(Pick("Y.SCN"));
  ShowLoadDialog();
  EXPECT_EQ(DialogFileName, scenarios + "Y.SCN");
  frmLoad dialog;
  // Double-clicking index 0 both picks b.Scn and closes the dialog, with no Accept press.
  dialog.DoubleClickFile(0);
  EXPECT_TRUE(dialog.View().closed);
  EXPECT_EQ(DialogFileName, scenarios + "b.Scn");
  // A name that is not listed is not loaded.
  capture.dialogs.fileDialogUsers.push_back(Pick("missing.scn"));
  ShowLoadDialog();
  EXPECT_EQ(DialogFileName, "");
}

TEST_F(FileDialogs, FlightPlanModeListsPlansOfTheFlightPlanFolder) {
  const std::string plans = folder.MakeFolder("Plans");
  for (const char* name : {"b.PLN", "a.pln", "c.txt"}) folder.Write("Plans/" + std::string(name));
  // In plan mode the folder comes from txtFlightPlanFolder, not ProgramFolder. Only .pln files, in
  // any case, are listed. Unlike scenario mode, the current plan is not preselected.
  form.txtFlightPlanFolder.SetText(plans);
  DialogArgument = "FLIGHT PLAN";
  DialogFileName = plans + "a.pln";
  frmLoad dialog;
  EXPECT_EQ(dialog.View().caption, "Select a Flight Plan to Load");
  EXPECT_EQ(dialog.View().acceptCaption, "Load Plan");
  EXPECT_EQ(dialog.View().listToolTip, "Click on a Flight Plan and then click the Load Plan button");
  EXPECT_EQ(dialog.View().files, (std::vector<std::string>{"a.pln", "b.PLN"}));
  EXPECT_EQ(dialog.View().selected, -1);
  dialog.ClickFile(1);
  dialog.PressAccept();
  EXPECT_EQ(DialogFileName, plans + "b.PLN");
}

TEST_F(FileDialogs, LoadWithNothingSelectedAsksForAFileAndStaysOpen) {
  form.txtFlightPlanFolder.SetText(folder.MakeFolder("Empty"));
  DialogArgument = "FLIGHT PLAN";
  frmLoad dialog;
  EXPECT_TRUE(dialog.View().files.empty());
  // Accept with no file selected shows one message under ProductTitle and leaves the dialog open.
  dialog.PressAccept();
  EXPECT_FALSE(dialog.View().closed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Please Select a Flight Plan to Load!"});
  EXPECT_EQ(capture.dialogs.shown[0].title, ProductTitle);
}

TEST_F(FileDialogs, AMissingScenarioFolderIsReportedAndNothingListed) {
  folder.Write("elsewhere/keep.scn");
  // The program folder has no Scenarios folder. Each dialog reports the missing folder once and
  // lists nothing. The save dialog offers no name, although keep.scn is the current file.
  ProgramFolder = folder.Path("elsewhere") + "/";
  DialogFileName = ProgramFolder + "keep.scn";
  frmSave save;
  EXPECT_TRUE(save.View().files.empty());
  EXPECT_EQ(save.View().name, "");
  DialogArgument = "PILOT";
  frmLoad load;
  EXPECT_TRUE(load.View().files.empty());
  const std::string message = "Please create the folder: " + ProgramFolder + "Scenarios/";
  EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));
  // A typed name is still returned.
  save.TypeName("new");
  save.PressAccept();
  // The returned path points into the folder that does not exist yet.
  EXPECT_EQ(DialogFileName, ProgramFolder + "Scenarios/new.scn");
}

TEST_F(FileDialogs, FolderPickerReturnsTheChoiceOrNothing) {
  // The first call has no scripted folder and returns "". The second takes the queued "/chosen".
  // Both calls are recorded, each with its start folder.
  EXPECT_EQ(BrowseForFolder("Flight plans", "/start"), "");
  capture.dialogs.folders.push_back("/chosen");
  EXPECT_EQ(BrowseForFolder("Flight plans", "/start"), "/chosen");
  ASSERT_EQ(capture.dialogs.browsed.size(), 2u);
  EXPECT_EQ(capture.dialogs.browsed[1].startFolder, "/start");
}

}  // namespace
