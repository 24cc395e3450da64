/*
 * Tests loading the whole runway file into the shared runway store through LoadRunways and the
 * loader window. The fixture supplies a main window, a temporary folder and scripted dialogs that
 * record every box. LinkFSX points the window at the FSX folder inside that folder, and it must
 * run before a load so GetRunwayDataFile can find the file. After a load, lblVerticalSpeed shows
 * the number of accepted runways. Lines that could not be read are told in one box, and only after
 * the loader window closes.
 */
#include "approach/runway_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "approach/closest_runway.h"
#include "runway_fixture.h"
#include "support/ordinary_user.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayAt;
using testsupport::RunwayLine;

class LoadRunwaysTest : public testsupport::RunwayWindowTest {
 protected:
  // Links FSX with its folder set to the simulator folder of the test.
  void LinkFSX() {
    window.lblSim.SetCaption("FSX");
    window.txtFSXFolder.SetText(folder.Folder() + "FSX/");
  }
};

TEST_F(LoadRunwaysTest, MissingFileShowsTwoBoxesAndCountsNothing) {
  LinkFSX();
  window.lblVerticalSpeed.SetCaption("7");
  // Without a file, the load shows the missing-file box and then a box asking for the data to be
  // generated. It leaves the index empty and resets the caption from 7 to 0.
  const RunwayLoad load = LoadRunways(nullptr);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, std::string(ProductTitle) + " runway data file is missing!\r\n\r\nFile: " +
                                       folder.Folder() + "FSX.RWY");
  EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(dialogs.shown[1].text, "Please generate the runway data at the Settings Screen of " + ProductTitle + ".");
  EXPECT_EQ(load.accepted, 0);
  EXPECT_EQ(Runways().Index->Count(), 0u);
  EXPECT_EQ(window.lblVerticalSpeed.Caption(), "0");
}

TEST_F(LoadRunwaysTest, PrefersTheSimulatorsFileOverTheProgramFoldersOne) {
  LinkFSX();
  folder.Write("FSX.RWY", RunwayLine() + "\r\n");
  EXPECT_EQ(GetRunwayDataFile(), folder.Folder() + "FSX.RWY");
  // Once the simulator folder holds its own file, that file wins over FSX.RWY in the program
  // folder, and no box is shown.
  folder.Write("FSX/AVDR2011.TXT", RunwayLine());
  EXPECT_EQ(GetRunwayDataFile(), folder.Folder() + "FSX/AVDR2011.TXT");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LoadRunwaysTest, ABadLineInTheMiddleIsPassedOverAndTheCountWritten) {
  LinkFSX();
  // The middle line's far-end heading is not a number, so that one line is rejected and the other
  // two are accepted.
  folder.Write("FSX/AVDR2011.TXT", RunwayLine() + "\r\n" + RunwayLine({{13, "far"}}) + "\r\n" +
                                       RunwayLine({{0, "27R"}}) + "\r\n");
  const RunwayLoad load = LoadRunways(nullptr);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(load.rejected.count, 1);
  EXPECT_EQ(load.path, folder.Folder() + "FSX/AVDR2011.TXT");
  EXPECT_EQ(window.lblVerticalSpeed.Caption(), "2");
  EXPECT_EQ(Runways().Index->RunwayTotal(), 2);
}

TEST_F(LoadRunwaysTest, AReloadLeavesEarlierCloseRunwaysAndResultsValid) {
  LinkFSX();
  folder.Write("FSX/AVDR2011.TXT", RunwayAt("09", 44.30, -89.05));
  LoadRunways(nullptr);
  FillCloseRunways(44.3, -89.0);
  // The list is copied before the reload, so the test can show that it still holds "09" after the
  // store is reloaded with "27".
  const CloseRunwayList before = Runways().CloseRunways;
  const auto found = FindClosestRunway(44.3, -89.05, kNoDirection, 4, false);
  ASSERT_TRUE(found);
  folder.Write("FSX/AVDR2011.TXT", RunwayAt("27", 44.30, -89.05));
  LoadRunways(nullptr);
  EXPECT_TRUE(Runways().CloseRunways.empty());  // a new load starts a new collection
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].Name, "09");
  EXPECT_EQ(found->Name, "09");
  EXPECT_EQ(Runways().Index->Cell(44, -89)->front().Name, "27");
}

TEST_F(LoadRunwaysTest, AnUnreadableFileStopsTheLoadWithOneBox) {
  LinkFSX();
  const std::string path = folder.Write("FSX/AVDR2011.TXT", RunwayLine());
  // Removing every permission makes the read fail. A superuser ignores permissions, so the load
  // runs as an ordinary user inside the block, and the test is skipped where that cannot be done.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  window.lblVerticalSpeed.SetCaption("5");
  {
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    LoadRunways(nullptr);
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  // A failed read shows a single error box and leaves the caption at 5, since no count is written.
  EXPECT_EQ(dialogs.shown[0].text, "Error: 70 - Cannot read " + path + ": Permission denied\r\nLocation: LoadRunways\r\nFile Read: " +
                                       path + "\r\nStatus: Reading file\r\nLine: 0");
  EXPECT_EQ(window.lblVerticalSpeed.Caption(), "5");
}

// A loader window that loads as the real one does and notes how many boxes it saw while open.
class RecordingLoaderWindow : public RunwayLoaderWindow {
 public:
  explicit RecordingLoaderWindow(const testsupport::ScriptedDialogs& seen) : dialogs_(seen) {}
  // Runs the same load as the standard window, then notes the box count before returning. This
  // lets the test separate boxes shown while the window was open from those shown after.
  RunwayLoad ShowModal() override {
    const RunwayLoad load = LoadRunways(nullptr);
    boxesWhileOpen = dialogs_.shown.size();
    return load;
  }
  size_t boxesWhileOpen = 0;

 private:
  const testsupport::ScriptedDialogs& dialogs_;
};

TEST_F(LoadRunwaysTest, LinesThatCouldNotBeReadAreToldOnceAfterTheWindowCloses) {
  LinkFSX();
  const std::string path = folder.Write(
      "FSX/AVDR2011.TXT", RunwayLine() + "\r\n" + "1|1|1|1|1|A.A|1E400|1|1|1|1|1|1|1|1|1|1|1|1|1|1\r\n" +
                              RunwayLine({{8, "wide"}}) + "\r\n" + RunwayLine({{0, "27R"}}) + "\r\n" +
                              RunwayLine({{19, "-1E400"}}) + "\r\n");
  RecordingLoaderWindow loader(dialogs);
  InstallRunwayLoaderWindow(&loader);
  ShowRunwayLoader();
  // Puts the standard window back for the tests that follow.
  InstallRunwayLoaderWindow(nullptr);
  EXPECT_EQ(loader.boxesWhileOpen, 0u);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"3 lines of " + path + " could not be read (the first is line 2)."});
  EXPECT_EQ(window.lblVerticalSpeed.Caption(), "2");
  EXPECT_EQ(Runways().Index->RunwayTotal(), 2);

  dialogs.shown.clear();
  // Both lines read, so nothing is rejected and no box follows the load.
  folder.Write("FSX/AVDR2011.TXT", RunwayLine() + "\r\n" + RunwayLine({{0, "1"}}) + "\r\n");
  ShowRunwayLoader();
  EXPECT_TRUE(dialogs.shown.empty());  // nothing to tell
}

TEST(RejectedLines, TextNamesTheCountTheFileAndTheFirstLine) {
  RejectedLines lines;
  EXPECT_EQ(RejectedLinesText(lines, "F.TXT"), "");
  lines.Add(16);
  EXPECT_EQ(RejectedLinesText(lines, "F.TXT"), "1 line of F.TXT could not be read (line 17).");
  lines.Add(20);
  lines.Add(40);
  EXPECT_EQ(RejectedLinesText(lines, "F.TXT"), "3 lines of F.TXT could not be read (the first is line 17).");
}

TEST(RunwayLoaderWindow, TheStandardOneLoadsWithoutAWindow) {
  testsupport::ScriptedDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  form::MainForm window;
  form::InstallForm(&window);
  ShowRunwayLoader();
  EXPECT_EQ(dialogs.shown.size(), 2u);  // no simulator linked: no file
  EXPECT_EQ(window.lblVerticalSpeed.Caption(), "0");
  form::InstallForm(nullptr);
  platform::InstallDialogs(nullptr);
}

}  // namespace
}  // namespace vantorra::approach
