/*
 * Checks the program's side of runway-data generation against captured boxes and a captured shell.
 * GenerateRunwayData checks the simulator folder, then the generator's files in ProgramFolder, and
 * only then starts /bin/sh with the batch. GetFSRegistryValues fills the simulator folder boxes
 * from an in-memory registry, and the browse buttons use scripted folder dialogs. SetUp points
 * ProgramFolder at a fresh temporary folder, so the placeholder files from WriteGenerator are the
 * only generator files the checks can find.
 */
#include "approach/runway_generator.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "form/main_form.h"
#include "platform/registry.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::approach {
namespace {

class RunwayGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window);
    testsupport::ResetProgramState();
    ProgramFolder = folder.Folder();
  }
  void TearDown() override {
    testsupport::ResetProgramState();
    form::InstallForm(nullptr);
  }
  void WriteGenerator(std::initializer_list<const char*> names) {
    for (const char* name : names) folder.Write(name, "x");
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& box : capture.dialogs.shown) texts.push_back(box.text);
    return texts;
  }
  form::MainForm window;
  testsupport::FaultCapture capture;
  testsupport::TempFolder folder{"vantorra-generator"};
};

// An empty and a missing folder each get "does not exist". With MakeRwys.exe present, and again
// with the batch added, the missing AVDRRwys.exe is still named. No case starts anything.
TEST_F(RunwayGeneratorTest, ChecksTheFolderAndTheFilesInOrder) {
  GenerateRunwayData("");
  GenerateRunwayData(folder.Path("none"));
  WriteGenerator({"MakeRwys.exe"});
  GenerateRunwayData(folder.Folder());
  WriteGenerator({"AVDRRwy.bat"});
  GenerateRunwayData(folder.Folder());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"The folder:  does not exist.",
                                               "The folder: " + folder.Path("none") + " does not exist.",
                                               "Error cannot find: AVDRRwys.exe", "Error cannot find: AVDRRwys.exe"}));
  EXPECT_TRUE(capture.shell.started.empty());
}

TEST_F(RunwayGeneratorTest, StartsTheBatchWithTheFolderAsOneArgument) {
  WriteGenerator({"MakeRwys.exe", "AVDRRwys.exe", "AVDRRwys.avd", "AVDRRwy.bat"});
  const std::string odd = folder.MakeFolder("a b \"c\" $(x); y");
  GenerateRunwayData(odd);
  ASSERT_EQ(capture.shell.started.size(), 1u);
  EXPECT_EQ(capture.shell.started[0].program, "/bin/sh");
  // The batch path comes from ProgramFolder, and the folder is passed as its own argument,
  // unquoted, however odd its characters.
  EXPECT_EQ(capture.shell.started[0].arguments, (std::vector<std::string>{folder.Folder() + "AVDRRwy.bat", odd}));
  EXPECT_TRUE(Shown().empty());
  // When the captured shell returns 0, the program shows that the data could not be generated.
  capture.shell.result = 0;
  GenerateRunwayData(odd);
  EXPECT_EQ(Shown(), std::vector<std::string>{"New Flight Simulator runway data could not be generated."});
}

TEST_F(RunwayGeneratorTest, ReadsTheFoldersFromTheRegistryWithTheFSXKeyByVersion) {
  platform::MemoryRegistry registry(
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Flight Simulator 8.0]\n"
      "DisplayIcon=C:\\FS2002\\FS2002.EXE\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0]\n"
      "SetupPath=C:\\FSX\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\DovetailGames\\FSX]\n"
      "Install_Path=D:\\Steam\\FSX\n");
  platform::InstallRegistry(&registry);
  struct Case {
    const char* version;
    Long simulatorVersion;
    Integer editionCode;
    const char* fsx;
  };
  // Each case sets the program version caption, the link's SimulatorVersion and the snapshot's
  // edition code. The expected text shows which of the two keys' install paths fills the box, with
  // "/" added.
  for (const Case& c : {Case{"4.9", 9, 0, "D:\\Steam\\FSX/"}, Case{"4.9", 8, 200, "C:\\FSX/"},
                        Case{"4.939", 9, 100, "C:\\FSX/"}, Case{"4.939", 8, 101, "D:\\Steam\\FSX/"}}) {
    window.lblVer.SetCaption(c.version);
    LinkState().SimulatorVersion = c.simulatorVersion;
    CurrentSnapshot().SimulatorEditionCode = c.editionCode;
    window.txtFS2004Folder.SetText("typed/");
    GetFSRegistryValues();
    EXPECT_EQ(window.txtFSXFolder.Text(), c.fsx) << c.version << " " << c.simulatorVersion << " " << c.editionCode;
    // The FS2002 folder is DisplayIcon's directory with its trailing backslash, and the FS2004 box
    // is emptied because the registry has no entry for it.
    EXPECT_EQ(window.txtFS2002Folder.Text(), "C:\\FS2002\\");
    EXPECT_EQ(window.txtFS2004Folder.Text(), "");
  }
  // The global version values and the registry are reset, since other tests share them.
  LinkState().SimulatorVersion = 0;
  CurrentSnapshot().SimulatorEditionCode = 0;
  platform::InstallRegistry(nullptr);
}

TEST_F(RunwayGeneratorTest, BrowseButtonsStartAtTheBoxAndKeepItOnCancel) {
  // Wires the folder buttons; without this the clicks below would do nothing.
  ConnectSimFolderHandlers();
  window.txtFS2004Folder.SetText("/old/fs9/");
  capture.dialogs.folders = {"/games/fs9"};
  window.cmdFS2004Folder.Click();
  window.cmdFSXFolder.Click();  // cancelled
  ASSERT_EQ(capture.dialogs.browsed.size(), 2u);
  EXPECT_EQ(capture.dialogs.browsed[0].title, "Select the folder that contains Flight Simulator 2004");
  EXPECT_EQ(capture.dialogs.browsed[0].startFolder, "/old/fs9/");
  EXPECT_EQ(capture.dialogs.browsed[1].title, "Select the folder that contains Flight Simulator X");
  // The chosen folder gets "/" added, and the cancelled browse leaves the empty box unchanged.
  EXPECT_EQ(window.txtFS2004Folder.Text(), "/games/fs9/");
  EXPECT_EQ(window.txtFSXFolder.Text(), "");
}

}  // namespace
}  // namespace vantorra::approach
