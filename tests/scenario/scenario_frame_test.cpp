#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/text.h"
#include "scenario/scenario_frame.h"
#include "scenario/scenario_text.h"
#include "scenario_fixture.h"
#include "support/ordinary_user.h"
#include "support/resource_limit.h"

using namespace vantorra;
using namespace vantorra::scenario;
using testsupport::Pick;
using testsupport::ScenarioTest;

namespace {

class ScenarioFrame : public ScenarioTest {
 protected:
  ScenarioFrame() { ConnectScenarioFrame(); }
  void SaveAs(const std::string& name) {
    capture.dialogs.fileDialogUsers.push_back(Pick(name));
    f().cmdSavePilot.Click();
  }
  void LoadPicked(const std::string& name) {
    capture.dialogs.fileDialogUsers.push_back(Pick(name));
    f().cmdLoadPilot.Click();
  }
};

// A file written by hand (capital sections, Windows line ends, a picture that is no picture)
// loaded and saved under a new name gives exactly the program's own file.
TEST_F(ScenarioFrame, LoadingAndSavingUnderANewNameWritesTheProgramsFile) {
  const std::string notAPicture = folder.Write("Scenarios/Images/face.png", "not a picture");
  Scenario("Hand.scn", "; written by hand\r\n[PILOT]\r\nNAME=Kim\r\nimage=" + notAPicture +
                           "\r\n[SPECIFIC APPROACH]\r\nicao=egkk\r\nMILESFINAL=8\r\nKnots=90\r\nBase=1\r\n"
                           "RightTraffic=1\r\nMilesBase=2\r\n[WEATHER]\r\nSURFACEWIND=1\r\nSurfaceWindSpeed=12\r\n"
                           "Visibility=RND\r\n[TIME OF DAY]\r\nSetTimeOfDay=1\r\nHours=06\r\nMinutes=45\r\n");
  LoadPicked("Hand.scn");
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "Hand.scn");
  EXPECT_EQ(f().txtPilotName.Text(), "Kim");
  EXPECT_FALSE(f().PilotImage.Visible());
  ASSERT_EQ(capture.dialogs.fileDialogsShown.size(), 1u);
  EXPECT_EQ(capture.dialogs.fileDialogsShown[0].files, std::vector<std::string>{"Hand.scn"});

  SaveAs("Copy");
  const std::string expected =
      "[specific approach]\r\nICAO=egkk\r\nMilesFinal=8\r\nRunway=\r\nKnots=90\r\nOffset=0\r\nDegreesOffset=\r\n"
      "LeftOffset=0\r\nRightOffset=0\r\nMilesOffset=\r\nDownwind=0\r\nBase=1\r\nLeftTraffic=0\r\nRightTraffic=1\r\n"
      "MilesBase=2\r\nRepeatAfterLanding=0\r\n"
      "\r\n[random filters]\r\nICAOPrefix=\r\nRunwayTypesAll=0\r\nRunwayTypesILS=0\r\nRunwayTypesNoILS=0\r\n"
      "RunwayElevation=0\r\nElevationMin=\r\nElevationMax=\r\nRunwayLength=0\r\nLengthMin=\r\nLengthMax=\r\n"
      "DetailedAirports=0\r\nSurfaces=\r\nAltitude=\r\nMSL=0\r\nAAL=0\r\n"
      "\r\n[auto tune setup]\r\nAutoTuneILS=0\r\nAutoTuneATIS=0\r\nAutoSetNav1OBS=0\r\n"
      "\r\n[time of day]\r\nSetTimeOfDay=1\r\nHours=06\r\nMinutes=45\r\n"
      "\r\n[weather]\r\nWorseningWind=0\r\nWorseningVisibility=0\r\nSurfaceWind=1\r\nSurfaceWindSpeed=12\r\n"
      "RelativeSurfaceWind=0\r\nRelativeWindDirection1=0\r\nRelativeWindDirection2=0\r\nRelativeWindDirection3=0\r\n"
      "RelativeWindDirection4=0\r\nRelativeWindDirection5=0\r\nSurfaceWindDirection=\r\nSurfaceWindGusts=0\r\n"
      "Visibility=RND\r\n";
  EXPECT_EQ(folder.Read("Scenarios/Copy.scn"), expected);
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "Copy.scn");
  EXPECT_EQ(capture.dialogs.fileDialogsShown[1].name, "Hand.scn");
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(ScenarioFrame, CancelledDialogsChangeNothing) {
  f().lblCurrentPilotFile.SetCaption("cur.scn");
  f().lblCurrentPilotFile.SetTag(scenarios + "cur.scn");
  f().cmdSavePilot.Click();
  f().cmdLoadPilot.Click();
  EXPECT_EQ(folder.EntryCount(), 1u);  // the Scenarios folder, still empty
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "cur.scn");
  EXPECT_EQ(capture.dialogs.fileDialogsShown.at(0).name, "cur.scn");
  EXPECT_EQ(capture.dialogs.fileDialogsShown.at(1).selected, -1);
}

TEST_F(ScenarioFrame, SavedFileBecomesCurrentShownShortened) {
  const std::string name = std::string(60, 'n') + ".scn";
  SaveAs(name);
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + name);
  EXPECT_EQ(f().lblCurrentPilotFile.Caption(), "..." + Right(scenarios + name, 35));
  EXPECT_EQ(folder.Read("Scenarios/" + name), BuildScenarioText());
}

TEST_F(ScenarioFrame, StartupBoxDecidesTheStartupScenarioOnSave) {
  struct Case {
    bool startupBox;
    std::string before;
    std::string after;
  };
  const std::string saved = scenarios + "s.scn";
  const Case cases[] = {{true, "/other.scn", saved}, {false, saved, ""}, {false, "/other.scn", "/other.scn"},
                        {false, scenarios + "S.scn", scenarios + "S.scn"}};
  for (const auto& c : cases) {
    AutoLoadScenarioFileName = c.before;
    f().AutoLoadScenario.SetValue(c.startupBox ? 1 : 0);
    SaveAs("s.scn");
    EXPECT_EQ(AutoLoadScenarioFileName, c.after) << c.startupBox << c.before;
  }
}

TEST_F(ScenarioFrame, SaveWithoutAScenarioFolderWritesNothing) {
  ProgramFolder = folder.Path("empty") + "/";
  folder.MakeFolder("empty");
  f().lblCurrentPilotFile.SetTag("/kept.scn");
  SaveAs("new");
  const std::string message = "Please create the folder: " + ProgramFolder + "Scenarios/";
  ASSERT_EQ(capture.dialogs.shown.size(), 2u);  // the dialog's, then the save's
  EXPECT_EQ(capture.dialogs.shown[0].text, message);
  EXPECT_EQ(capture.dialogs.shown[1].text, message);
  EXPECT_FALSE(folder.Exists("empty/Scenarios"));
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), "/kept.scn");
}

// Saved over, a scenario keeps what Save never writes (the pilot sections, a key written in by
// hand) as it stands, while the approach keys take the window's values; loaded again, it names
// its pilot. A new file gets none of it (the first test above).
TEST_F(ScenarioFrame, SavingOverAScenarioKeepsWhatSaveDoesNotWrite) {
  const std::string pilot = "[pilot]\r\nname=Sam Okafor\r\n\r\n[flight settings]\r\nFailureSlider=25\r\n";
  Scenario("Sam.scn", "[specific approach]\r\nICAO=KOSH\r\nMilesFinal=3\r\nNote=by hand\r\n\r\n" + pilot);
  LoadPicked("Sam.scn");
  f().txtFindAirport.SetText("LFPG");
  SaveAs("Sam.scn");

  std::string expected = BuildScenarioText();
  ASSERT_NE(expected.find("ICAO=LFPG\r\n"), std::string::npos);
  expected.insert(expected.find("\r\n[random filters]"), "Note=by hand\r\n");
  expected += "\r\n" + pilot;
  EXPECT_EQ(folder.Read("Scenarios/Sam.scn"), expected);

  f().txtPilotName.SetText("");
  f().FailureSlider.SetValue(99);
  LoadPicked("Sam.scn");
  EXPECT_EQ(f().txtPilotName.Text(), "Sam Okafor");
  EXPECT_EQ(f().FailureSlider.Value(), 25);
  EXPECT_EQ(f().txtFindAirport.Text(), "LFPG");
}

// A shipped sample loaded and saved over itself still names its pilot, its "[pilot]" section
// kept byte for byte after the approach sections.
TEST_F(ScenarioFrame, ASampleSavedOverItselfStillNamesItsPilot) {
  const std::string name = "KOSH 27 downwind.scn";
  std::ifstream in(std::string(VANTORRA_SOURCE_DIR) + "/data/Scenarios/" + name, std::ios::binary);
  const std::string sample{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string pilot = "\r\n\r\n[pilot]\r\nname=Sam Okafor\r\n";
  ASSERT_TRUE(sample.ends_with(pilot)) << "the sample has changed";
  Scenario(name, sample);
  LoadPicked(name);
  SaveAs(name);
  EXPECT_EQ(folder.Read("Scenarios/" + name), BuildScenarioText() + pilot.substr(2));
  f().txtPilotName.SetText("");
  LoadPicked(name);
  EXPECT_EQ(f().txtPilotName.Text(), "Sam Okafor");
}

TEST_F(ScenarioFrame, SaveOverAnExistingFileReplacesIt) {
  Scenario("old.scn", std::string(5000, 'x'));
  f().txtFindAirport.SetText("LFPG");
  SaveAs("old.scn");
  EXPECT_EQ(folder.Read("Scenarios/old.scn"), BuildScenarioText());
}

// A scenario file Save cannot read (its other sections would be lost) or may not write (read-only)
// stays as it is, byte for byte and mode for mode; a box names the file and the reason, nothing
// else changes, and the program carries on: the next Save to another name is written.
TEST_F(ScenarioFrame, AFileSaveCannotReadOrWriteIsLeftAsItIsAndTheBoxSaysWhy) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    fs::perms mode;
    std::string reason;  // the box's first line
  };
  const std::string locked = scenarios + "locked.scn";
  const Case cases[] = {
      {"unreadable", fs::perms::none, "Cannot read " + locked + ": Permission denied"},
      {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       "Cannot write " + locked + ": Permission denied"},
  };
  const std::string old = "[specific approach]\r\nICAO=KOSH\r\n\r\n[pilot]\r\nname=Sam Okafor\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario("current.scn", "[specific approach]\r\nICAO=EGKK\r\n");
    LoadPicked("current.scn");
    fs::remove(locked);
    Scenario("locked.scn", old);
    fs::permissions(locked, c.mode);
    fs::remove(scenarios + "next.scn");
    f().AutoLoadScenario.SetValue(1);
    AutoLoadScenarioFileName = "/startup.scn";
    capture.dialogs.shown.clear();
    {
      testsupport::OrdinaryUser user(folder.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      SaveAs("locked.scn");
      ASSERT_EQ(capture.dialogs.shown.size(), 1u);
      EXPECT_EQ(capture.dialogs.shown[0].text, c.reason + "\r\n\r\nThe scenario was not saved.");
      EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
      EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
      EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "current.scn");
      EXPECT_EQ(AutoLoadScenarioFileName, "/startup.scn");

      SaveAs("next.scn");
      EXPECT_EQ(capture.dialogs.shown.size(), 1u);
      EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "next.scn");
      EXPECT_EQ(AutoLoadScenarioFileName, scenarios + "next.scn");
    }
    EXPECT_EQ(folder.Read("Scenarios/next.scn"), BuildScenarioText());
    EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all, c.mode);
    fs::permissions(locked, fs::perms::owner_read);
    EXPECT_EQ(folder.Read("Scenarios/locked.scn"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(scenarios), fs::directory_iterator()), 3);  // no temporary file
  }
}

// A scenario Load cannot read changes nothing: not the controls, not the current scenario (which
// names the pilot's log books), not the start-up box. A box names the file and the reason, and
// the program carries on: the next Load of a readable file is applied.
TEST_F(ScenarioFrame, AScenarioLoadCannotReadChangesNothingAndTheBoxSaysWhy) {
  namespace fs = std::filesystem;
  Scenario("current.scn", "[pilot]\r\nname=Kim\r\n[specific approach]\r\nICAO=EGKK\r\nBase=1\r\n");
  LoadPicked("current.scn");
  AutoLoadScenarioFileName = scenarios + "current.scn";
  f().AutoLoadScenario.SetValue(1);
  const std::string locked =
      Scenario("locked.scn", "[pilot]\r\nname=Sam\r\n[specific approach]\r\nICAO=KOSH\r\nBase=0\r\nDownwind=1\r\n");
  fs::permissions(locked, fs::perms::none);
  Scenario("next.scn", "[pilot]\r\nname=Lee\r\n");
  calls.clear();
  {
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    LoadPicked("locked.scn");
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text,
              "Cannot read " + locked + ": Permission denied\r\n\r\nThe scenario was not loaded.");
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(capture.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "current.scn");
    EXPECT_EQ(f().txtPilotName.Text(), "Kim");
    EXPECT_EQ(f().txtFindAirport.Text(), "EGKK");
    EXPECT_TRUE(f().chkBase.Checked());
    EXPECT_FALSE(f().chkDownwind.Checked());
    EXPECT_EQ(f().AutoLoadScenario.Value(), 1);
    EXPECT_TRUE(calls.empty()) << calls.front();  // no airport search, no failure handling

    LoadPicked("next.scn");
    EXPECT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(f().lblCurrentPilotFile.Tag(), scenarios + "next.scn");
    EXPECT_EQ(f().txtPilotName.Text(), "Lee");
  }
  EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all, fs::perms::none);
}

// Under a file-size limit, with its signal ignored as the program ignores it, the write past the
// limit fails: Save says so and carries on, the old file whole and no temporary file left.
TEST_F(ScenarioFrame, SaveOverTheFileSizeLimitIsReportedAndLeavesTheOldFileWhole) {
  const std::string old = "[specific approach]\r\nICAO=KOSH\r\n\r\n[pilot]\r\nname=Sam Okafor\r\n";
  const std::string path = Scenario("big.scn", old);
  ASSERT_GT(BuildScenarioText().size(), 256u);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const auto waited = testsupport::WaitStatusUnderFileSizeLimit(
      256,
      [&] {
        try {
          SaveAs("big.scn");
        } catch (...) {
          return 2;  // the program ended
        }
        if (capture.dialogs.shown.size() != 1) return 3;
        const std::string& text = capture.dialogs.shown[0].text;
        return write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 4;
      },
      SIG_IGN);
  close(pipeEnds[1]);
  std::string shown(4096, '\0');
  const ssize_t got = read(pipeEnds[0], shown.data(), shown.size());
  close(pipeEnds[0]);
  shown.resize(got > 0 ? static_cast<size_t>(got) : 0);
  ASSERT_TRUE(waited);
  ASSERT_TRUE(WIFEXITED(*waited)) << "wait status " << *waited;
  EXPECT_EQ(WEXITSTATUS(*waited), 0);
  EXPECT_EQ(shown, "Cannot write " + path + ": File too large\r\n\r\nThe scenario was not saved.");
  EXPECT_EQ(folder.Read("Scenarios/big.scn"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scenarios), std::filesystem::directory_iterator()), 1);
}

}  // namespace
