/*
 * Tests LoadScenarioData on its own, against the fixture's window. Each test writes a scenario
 * text into the Scenarios folder, loads it by path, and checks the controls, the current-file tag,
 * the calls the fixture records and any dialogs captured. Loading fires the boxes' click handlers,
 * so a test connects its handlers (ConnectApproachKinds or its own) before it loads and then
 * watches what those clicks did. Picture supplies real PNG files of chosen sizes for the
 * pilot-image tests.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "core/program_end.h"
#include "scenario/scenario_loader.h"
#include "scenario/scenario_text.h"
#include "scenario_fixture.h"

using namespace vantorra;
using namespace vantorra::scenario;
using testsupport::ScenarioTest;

namespace {

class ScenarioLoader : public ScenarioTest {
 protected:
  // What the approach set-up does on these boxes: the approach kinds exclude each other, and the
  // relative wind swaps the direction list for the relative options.
  void ConnectApproachKinds() {
    auto& w = f();
    // The lambdas capture this array by value, so each holds its own copy of the three pointers
    // after the function returns.
    form::CheckBox* kinds[] = {&w.chkOffsetApproach, &w.chkDownwind, &w.chkBase};
    for (auto* kind : kinds)
      kind->OnClick.Connect([kinds, kind] {
        // Only a box that ends up checked clears the others, so an unchecking click leaves the
        // other kinds as they are.
        if (!kind->Checked()) return;
        for (auto* other : kinds)
          if (other != kind) other->SetValue(0);
      });
    // Captures a reference to the fixture's form, which lives until the test ends, so the handler
    // stays usable for every load in the test.
    w.chkRelativeSurfaceWindDirection.OnClick.Connect([&w] {
      const bool relative = w.chkRelativeSurfaceWindDirection.Checked();
      w.SurfaceWindSpeed(1).SetEnabled(!relative);
      if (relative) w.SurfaceWindSpeed(1).SetListIndex(0);
    });
  }
  // Writes a solid-colour PNG of exactly width by height pixels into Scenarios and returns its
  // path; a failed save is flagged by the EXPECT but the path is still returned.
  std::string Picture(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    const std::string path = folder.Path("Scenarios/" + name);
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
  }
};

// A missing file shows no dialog and calls nothing, not even the random-failures handler that
// every successful load runs.
TEST_F(ScenarioLoader, AMissingFileChangesNothing) {
  f().chkDownwind.SetValue(1);
  f().lblCurrentPilotFile.SetTag("/old.scn");
  LoadScenarioData(folder.Path("Scenarios/none.scn"));
  EXPECT_TRUE(f().chkDownwind.Checked());
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), "/old.scn");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

// Files that carry nothing usable leave every control at its rule's value for a missing key.
TEST_F(ScenarioLoader, FilesWithoutUsableKeysGiveTheMissingKeyValues) {
  // The binary text is built with an explicit length because it holds NUL bytes that a plain
  // C-string constructor would stop at. The last file has keys before any section, an unknown key
  // and a non-numeric MilesFinal; none of them count.
  const std::string files[] = {"", std::string("\x00\x01\xff\xfe[\x80=\x00", 9), "; only a comment\r\n// and another\r\n",
                               "ICAO=EGLL\r\nOffset=1\r\n[specific approach]\r\nUnknown=1\r\nMilesFinal=eleven\r\n"};
  // Every round first sets the controls away from their missing-key values, so a pass shows the
  // loader wrote those values rather than leaving them alone.
  for (const auto& text : files) {
    f().chkOffsetApproach.SetValue(1);
    f().rbILS(1).SetValue(true);
    f().MilesOut(0).SetListIndex(2);
    f().txtFindAirport.SetText("XXXX");
    f().FailureSlider.SetValue(40);
    f().MonAT.SetValue(0);
    f().optBasicLog.SetValue(true);
    const std::string path = Scenario("odd.scn", text);
    LoadScenarioData(path);
    EXPECT_FALSE(f().chkOffsetApproach.Checked());
    EXPECT_EQ(f().RunwayTypeGroup.Selected(), nullptr);
    EXPECT_EQ(f().MilesOut(0).Text(), "5");  // no entry matched: kept
    EXPECT_EQ(f().txtFindAirport.Text(), "");
    EXPECT_EQ(f().FailureSlider.Value(), 99);
    EXPECT_TRUE(f().MonAT.Checked());
    EXPECT_TRUE(f().optDetailedLog.Value());
    // The file becomes current even when nothing in it was usable.
    EXPECT_EQ(f().lblCurrentPilotFile.Tag(), path);
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(ScenarioLoader, AnyLineEndAndAnyCaseOfSectionAndKeyLoads) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    f().SurfaceWindSpeed(2).SetListIndex(0);
    f().MilesOut(3).SetListIndex(5);
    const std::string e = end;
    LoadScenarioData(Scenario("case.scn", "[WEATHER]" + e + "visibility=10" + e + "[Specific Approach]" + e +
                                              "milesoffset=auto" + e + "KNOTS=120" + e));
    // Sections and keys match in any case, and each key writes into an indexed list: visibility
    // into SurfaceWindSpeed(2), Knots into MilesOut(2), MilesOffset into MilesOut(3). Values are
    // compared as written.
    EXPECT_EQ(f().SurfaceWindSpeed(2).Text(), "10");
    EXPECT_EQ(f().MilesOut(3).Text(), "5");  // "auto" is not "AUTO"
    EXPECT_EQ(f().MilesOut(2).Text(), "120");
  }
}

TEST_F(ScenarioLoader, TheLastApproachKindReadWins) {
  // The kinds only exclude each other through these click handlers; without them, Offset=1
  // followed by Downwind=1 would leave both boxes checked.
  ConnectApproachKinds();
  struct Case {
    const char* keys;
    bool offset, downwind, base;
  } const cases[] = {
      {"Offset=1\r\nDownwind=1\r\n", false, true, false},
      {"Offset=1\r\nDownwind=1\r\nBase=1\r\n", false, false, true},
      {"Offset=1\r\n", true, false, false},
      {"Offset=0\r\nDownwind=0\r\nBase=0\r\n", false, false, false},
  };
  for (const auto& c : cases) {
    // Base starts checked in every round; the first case expects it unchecked, which shows that a
    // missing Base key clears the box.
    f().chkBase.SetValue(1);
    LoadScenarioData(Scenario("kinds.scn", std::string("[specific approach]\r\n") + c.keys));
    EXPECT_EQ(f().chkOffsetApproach.Checked(), c.offset) << c.keys;
    EXPECT_EQ(f().chkDownwind.Checked(), c.downwind) << c.keys;
    EXPECT_EQ(f().chkBase.Checked(), c.base) << c.keys;
  }
}

TEST_F(ScenarioLoader, OptionGroupsTakeTheLastOptionReadOrNone) {
  f().rbILS(0).SetValue(true);
  f().rbWindDirection(7).SetValue(true);
  LoadScenarioData(Scenario("groups.scn",
                            "[specific approach]\r\nLeftOffset=1\r\nRightOffset=1\r\nLeftTraffic=0\r\n"
                            "[random filters]\r\nRunwayTypesAll=0\r\nRunwayTypesILS=0\r\nRunwayTypesNoILS=0\r\nAAL=1\r\n"
                            "[weather]\r\nRelativeWindDirection2=1\r\nRelativeWindDirection5=1\r\n"));
  // Both offset sides are set to 1, and the right side (rbWindDirection(2)), read last, is the one
  // selected.
  EXPECT_EQ(f().OffsetSideGroup.Selected(), &f().rbWindDirection(2));
  EXPECT_EQ(f().TrafficSideGroup.Selected(), nullptr);
  // All three runway types read as 0, so the rbILS(0) option chosen before the load is cleared and
  // no option is left selected.
  EXPECT_EQ(f().RunwayTypeGroup.Selected(), nullptr);
  EXPECT_EQ(f().AltitudeReferenceGroup.Selected(), &f().rbILS(5));
  EXPECT_EQ(f().RelativeWindGroup.Selected(), &f().rbWindDirection(0));
}

TEST_F(ScenarioLoader, ABoxThatStaysCheckedRunsItsClickTwice) {
  int clicks = 0;
  f().chkRepeatAfterLanding.SetValue(1);
  // The handler is connected after the box is checked, so both counted clicks come from the load;
  // handlers on such boxes must cope with being run again while the box stays the same.
  f().chkRepeatAfterLanding.OnClick.Connect([&] { ++clicks; });
  LoadScenarioData(Scenario("twice.scn", "[specific approach]\r\nRepeatAfterLanding=1\r\n"));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(f().chkRepeatAfterLanding.Checked());
}

TEST_F(ScenarioLoader, RelativeWindLeavesTheDirectionListDisabledAndAppliesADirectionAfterIt) {
  ConnectApproachKinds();
  // An empty direction leaves the entry that the handler picked at index 0. "270" is applied after
  // the handler runs, so it is shown even though the list is disabled.
  const std::pair<const char*, const char*> cases[] = {{"", "  "}, {"270", "270"}};
  for (const auto& [direction, shown] : cases) {
    // Index 5 is chosen first, so the "  " case can only come from the relative-wind handler
    // resetting the list.
    f().SurfaceWindSpeed(1).SetListIndex(5);
    LoadScenarioData(Scenario("wind.scn", std::string("[weather]\r\nRelativeSurfaceWind=1\r\nSurfaceWindDirection=") +
                                              direction + "\r\n"));
    EXPECT_EQ(f().SurfaceWindSpeed(1).Text(), shown);
    EXPECT_FALSE(f().SurfaceWindSpeed(1).Enabled());
  }
}

TEST_F(ScenarioLoader, TheAirportSearchRunsAfterTheAirportTextAndBeforeTheRunway) {
  // The search handler fills the runway list; Runway=27 can only be selected if the search has
  // already run, which shows the order of the steps.
  f().cmdFindAirport(0).OnClick.Connect([this] {
    f().MilesOut(1).Clear();
    f().MilesOut(1).AddItem("09");
    f().MilesOut(1).AddItem("27");
    f().MilesOut(1).SetListIndex(0);
  });
  LoadScenarioData(Scenario("search.scn", "[specific approach]\r\nICAO= egkk \r\nRunway=27\r\n"));
  ASSERT_EQ(calls.size(), 2u);  // the search, then the random-failures handling
  // The ICAO value is trimmed before it reaches the airport text: " egkk " is searched as "egkk".
  EXPECT_EQ(calls[0], "search egkk");
  EXPECT_EQ(f().MilesOut(1).Text(), "27");

  calls.clear();
  // An ICAO made only of blanks starts no search, but the random-failures handler still runs.
  LoadScenarioData(Scenario("nosearch.scn", "[specific approach]\r\nICAO=   \r\n"));
  EXPECT_EQ(calls, std::vector<std::string>{"WantRandomFailures_Click"});
}

TEST_F(ScenarioLoader, PilotSectionsSetTheirControls) {
  // The quotes around the name are removed, FailureSlider=25abc takes its leading digits, 25, and
  // Instructor goes through FindAndSetInstructor after the failures click.
  LoadScenarioData(Scenario("pilot.scn",
                            "[pilot]\r\nname=\"Kim, the pilot\"\r\n[control setup]\r\nHaveYokePressure=1\r\n"
                            "[flight settings]\r\nWantRandomFailures=1\r\nFailureSlider=25abc\r\n[logbook format]\r\n"
                            "Basic=1\r\n[sound setup]\r\nMonAT=0\r\nAdviceWP=\r\nInstructor=Bert\r\n"
                            "DisableSound=\r\n[auto detect setup]\r\nAutoDetectModeLanding=0\r\n"));
  EXPECT_EQ(f().txtPilotName.Text(), "Kim, the pilot");
  EXPECT_TRUE(f().HaveYokePressure.Checked());
  EXPECT_TRUE(f().WantRandomFailures.Checked());
  EXPECT_EQ(f().FailureSlider.Value(), 25);
  EXPECT_TRUE(f().optBasicLog.Value());
  EXPECT_FALSE(f().MonAT.Checked());
  // An empty AdviceWP value checks its box while an empty DisableSound unchecks its own, and
  // AutoDetectModeCruise, not present in the file, ends checked.
  EXPECT_TRUE(f().AdviceWP.Checked());
  EXPECT_FALSE(f().chkDisableSound.Checked());
  EXPECT_FALSE(f().AutoDetectModeLanding.Checked());
  EXPECT_TRUE(f().AutoDetectModeCruise.Checked());
  EXPECT_EQ(f().lstInstructor.Text(), "Bert");
  EXPECT_EQ(calls, (std::vector<std::string>{"WantRandomFailures_Click", "FindAndSetInstructor Bert"}));
}

TEST_F(ScenarioLoader, TheStartupBoxShowsWhetherTheFileIsTheStartupScenarioCaseCounting) {
  const std::string path = Scenario("Start.scn", "");
  struct Case {
    std::string startup;
    bool checked;
  } const cases[] = {{path, true}, {folder.Path("Scenarios/start.scn"), false}, {"", false}};
  for (const auto& c : cases) {
    AutoLoadScenarioFileName = c.startup;
    // The box starts opposite to the expected state, so each round shows the load set it. The
    // paths are compared with case counting, so "start.scn" does not match "Start.scn".
    f().AutoLoadScenario.SetValue(c.checked ? 0 : 1);
    LoadScenarioData(path);
    EXPECT_EQ(f().AutoLoadScenario.Checked(), c.checked) << c.startup;
  }
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), path);
}

TEST_F(ScenarioLoader, AFaultWhileApplyingEndsTheProgramUnderItsName) {
  // A RuntimeFault thrown from a click during the load is reported in one dialog naming
  // LoadScenarioData and ends with ProgramEnded.
  f().chkDownwind.OnClick.Connect([] { throw RuntimeFault(fault::Overflow, "Overflow"); });
  const std::string path = Scenario("fault.scn", "[specific approach]\r\nDownwind=1\r\n");
  EXPECT_THROW(LoadScenarioData(path), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Error: 6 - Overflow\r\nLocation: LoadScenarioData"), std::string::npos);
  // The tag stays empty, so a load that faults part-way does not make its file current.
  EXPECT_EQ(f().lblCurrentPilotFile.Tag(), "");
}

TEST_F(ScenarioLoader, APictureOfAtMostEightyPixelsIsShownCentred) {
  struct Case {
    int width, height;
    long left, top;
  } const cases[] = {{80, 80, 16, 56}, {40, 20, 36, 86}, {1, 80, 56, 56}};
  for (const auto& c : cases) {
    const std::string picture = Picture("p.png", c.width, c.height);
    LoadScenarioData(Scenario("pic.scn", "[pilot]\r\nimage=" + picture + "\r\n"));
    EXPECT_TRUE(f().PilotImage.Visible());
    EXPECT_EQ(f().PilotImage.Picture(), picture);
    EXPECT_EQ(f().lblPilotImage.Caption(), picture);
    EXPECT_EQ(f().PilotImage.Left(), c.left) << c.width;
    EXPECT_EQ(f().PilotImage.Top(), c.top) << c.height;
  }
}

// A picture that is too large or not a picture at all keeps the one shown before; the program
// goes on.
TEST_F(ScenarioLoader, AnUnusablePictureKeepsThePreviousOne) {
  // A usable picture is loaded first so that each failure below can show it is kept.
  const std::string good = Picture("good.png", 60, 60);
  LoadScenarioData(Scenario("good.scn", "[pilot]\r\nimage=" + good + "\r\n"));
  const std::string unusable[] = {Picture("wide.png", 81, 80), Picture("tall.png", 80, 81),
                                  folder.Write("Scenarios/text.png", "this is no picture\r\n")};
  for (const auto& picture : unusable) {
    LoadScenarioData(Scenario("bad.scn", "[pilot]\r\nimage=" + picture + "\r\n"));
    EXPECT_TRUE(f().PilotImage.Visible()) << picture;
    EXPECT_EQ(f().PilotImage.Picture(), good) << picture;
    EXPECT_EQ(f().lblPilotImage.Caption(), good) << picture;
  }
  EXPECT_TRUE(capture.dialogs.shown.empty());
  // A missing key, an empty value or a path with no file hides the picture and clears its caption,
  // unlike the unusable pictures above, which keep the previous one.
  for (const char* missing : {"", "image=\r\n", "image=/no/such.png\r\n"}) {
    LoadScenarioData(Scenario("none.scn", std::string("[pilot]\r\n") + missing));
    EXPECT_FALSE(f().PilotImage.Visible()) << missing;
    EXPECT_EQ(f().lblPilotImage.Caption(), "") << missing;
  }
}

}  // namespace
