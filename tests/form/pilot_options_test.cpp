/*
 * Tests where the pilot's files are and what pilot settings the form yields. GetPilotFile swaps
 * the extension of the scenario path held in lblCurrentPilotFile's tag. With no scenario it falls
 * back to "Default Pilot" in ProgramFolder's Scenarios folder. PilotName and WantSpokenTips read
 * the form's controls. The fixture resets the program-wide state and installs a MainForm around
 * each test.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "form/main_form.h"
#include "form/pilot_options.h"
#include "support/program_state.h"

using namespace vantorra::form;
namespace testsupport = vantorra::testsupport;

namespace {
class PilotOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgramState();
    InstallForm(&form);
  }
  void TearDown() override {
    InstallForm(nullptr);
    testsupport::ResetProgramState();
  }
  MainForm form;
};
}  // namespace

TEST_F(PilotOptions, PilotFilesSitBesideTheScenario) {
  // Only the last path component's extension is replaced. Dots in folder names (".local",
  // "My.Files") are ignored, and "Joe.Smith.scn" loses just ".scn". A name with no extension
  // simply gets ".htm". Both "/" and "\" separators work.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/pilot/Scenarios/Joe.scn", "/home/pilot/Scenarios/Joe.htm"},
      {"C:\\Vantorra\\Scenarios\\Joe.Smith.scn", "C:\\Vantorra\\Scenarios\\Joe.Smith.htm"},
      {"/home/pilot/Scenarios/Joe", "/home/pilot/Scenarios/Joe.htm"},
      {"/home/pilot/.local/share/vantorra/Scenarios/Pilot", "/home/pilot/.local/share/vantorra/Scenarios/Pilot.htm"},
      {"C:\\My.Files\\Pilot", "C:\\My.Files\\Pilot.htm"},
  };
  for (auto [scenario, logBook] : cases) {
    form.lblCurrentPilotFile.SetTag(scenario);
    EXPECT_EQ(GetPilotFile(".htm"), logBook) << scenario;
  }
}

TEST_F(PilotOptions, WithoutAScenarioTheDefaultPilotsFilesAreUsed) {
  vantorra::ProgramFolder = "/home/pilot/.local/share/vantorra/";
  form.lblCurrentPilotFile.SetTag("");
  // The same default base name serves every extension asked for.
  EXPECT_EQ(GetPilotFile(".htm"), "/home/pilot/.local/share/vantorra/Scenarios/Default Pilot.htm");
  EXPECT_EQ(GetPilotFile(".dat"), "/home/pilot/.local/share/vantorra/Scenarios/Default Pilot.dat");
}

TEST_F(PilotOptions, ThePilotIsNamedAsItsFilesAre) {
  form.txtPilotName.SetText("");
  form.lblCurrentPilotFile.SetTag("");
  // With no scenario and an empty name, the default pilot's name is used. Once a scenario is set,
  // txtPilotName is returned as it stands, even when it is empty.
  EXPECT_EQ(PilotName(), "Default Pilot");
  form.lblCurrentPilotFile.SetTag("/home/pilot/Scenarios/Joe.scn");
  form.txtPilotName.SetText("Joe Bloggs");
  EXPECT_EQ(PilotName(), "Joe Bloggs");
  form.txtPilotName.SetText("");
  EXPECT_EQ(PilotName(), "") << "a scenario's own name, even an empty one";
}

TEST_F(PilotOptions, SpokenTipsFollowTheCheckBox) {
  form.chkSpokenTips.SetValue(1);
  EXPECT_TRUE(WantSpokenTips());
  form.chkSpokenTips.SetValue(0);
  EXPECT_FALSE(WantSpokenTips());
  // Only value 1 counts as wanted. Values 0 and 2 both give false.
  form.chkSpokenTips.SetValue(2);  // grayed is not checked
  EXPECT_FALSE(WantSpokenTips());
}
