// The flight-plan frame: the texts it builds, loading a plan with its destination's runways, the
// landing-runway choice, the clear command and the airport-information page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "approach/airport_information.h"
#include "approach/plan_frame.h"
#include "approach/plan_texts.h"
#include "approach_fixture.h"
#include "core/globals.h"
#include "simlink/snapshot_state.h"
#include "support/ordinary_user.h"

namespace vantorra::approach {
namespace {

using testsupport::RunwayLine;

// Absolute folder of the plan files the tests read; VANTORRA_SOURCE_DIR is a string-literal macro,
// so the two literals join at compile time.
const std::string kFixtures = VANTORRA_SOURCE_DIR "/tests/fixtures/plans/";

// Builds a plan of `count` waypoints named P0, P1 and so on, all at latitude 44 and longitude -88,
// so list texts differ only by index and name. Nothing here checks `count` against the size of the
// Waypoints array.
FlightPlanRecord PlanOf(int count) {
  FlightPlanRecord plan;
  plan.WaypointCount = static_cast<Integer>(count);
  for (int i = 0; i < count; ++i) plan.Waypoints[i] = {"P" + std::to_string(i), 44, -88, 0, 0, "V", 0, 0};
  return plan;
}

// For 24 waypoints or fewer every waypoint is listed. Past 24, the first 23 are listed, then a
// note naming the hidden indices, then the last waypoint only. For 30 waypoints that gives 0 to
// 22, the note "waypoints 23 - 28", then 29. For 25 the note is singular and names only 23.
TEST(PlanTexts, WaypointListsOfLongPlans) {
  struct Case {
    int count;
    std::vector<int> listed;
    std::string note;
  };
  std::vector<int> first23;
  for (int i = 0; i < 23; ++i) first23.push_back(i);
  const Case cases[] = {
      {24, {}, ""},
      {25, {24}, "(waypoint 23 not shown)\r\n"},
      {30, {29}, "(waypoints 23 - 28 not shown)\r\n"},
  };
  for (const auto& c : cases) {
    const FlightPlanRecord plan = PlanOf(c.count);
    std::string expected;
    for (int i : first23) expected += WaypointLine(i, plan.Waypoints[i]);
    // Only a 24-waypoint plan shows index 23 itself; in longer plans index 23 is the first hidden
    // one.
    if (c.count == 24) expected += WaypointLine(23, plan.Waypoints[23]);
    expected += c.note;
    for (int i : c.listed) expected += WaypointLine(i, plan.Waypoints[i]);
    EXPECT_EQ(WaypointListText(plan), expected) << c.count;
  }
}

// Each coordinate is padded to three integer digits and four decimals, with the sign ahead of the
// padding: -0.5 becomes -000.5000. The point is replaced by the program-wide DecimalSeparator.
TEST(PlanTexts, WaypointLineFollowsTheDecimalSeparator) {
  const PlanWaypoint w{"GRB", 44.4851, -88.1296, 0, 0, "V", 0, 0};
  const PlanWaypoint nearZero{"EQ", -0.5, 0, 0, 0, "N", 0, 0};
  DecimalSeparator = ".";
  EXPECT_EQ(WaypointLine(1, w), "1: GRB V [044.4851,-088.1296]\r\n");
  EXPECT_EQ(WaypointLine(2, nearZero), "2: EQ N [-000.5000,000.0000]\r\n");
  DecimalSeparator = ",";
  EXPECT_EQ(WaypointLine(1, w), "1: GRB V [044,4851,-088,1296]\r\n");
  EXPECT_EQ(WaypointLine(2, nearZero), "2: EQ N [-000,5000,000,0000]\r\n");
  // DecimalSeparator is global, so it is put back to "." for the tests that follow.
  DecimalSeparator = ".";
}

// The caption drops the folder after either slash or backslash. A 65-character name (61 plus
// ".PLN") is shown whole. A 70-character name becomes "..." plus its last 65 characters, which is
// substr(5).
TEST(PlanTexts, FileCaption) {
  const std::string name65(61, 'n');
  EXPECT_EQ(PlanFileCaption("C:\\Plans\\" + name65 + ".PLN"), name65 + ".PLN");
  const std::string name70 = std::string(66, 'a') + ".PLN";
  EXPECT_EQ(PlanFileCaption("/home/pilot/Plans/" + name70), "..." + name70.substr(5));
}

// The first letter chooses the page: idents starting with K get one site, all others the
// international page. Characters other than letters and digits are percent-encoded, so "&" becomes
// %26 and a space becomes %20.
TEST(AirportInformation, Addresses) {
  EXPECT_EQ(AirportInformationAddress("KOSH"), "https://www.airnav.com/airport/KOSH");
  EXPECT_EQ(AirportInformationAddress("EGLL"), "https://www.corvelle.com/AirportInfoInt.aspx?ICAO=EGLL");
  EXPECT_EQ(AirportInformationAddress("K&X"), "https://www.airnav.com/airport/K%26X");
  EXPECT_EQ(AirportInformationAddress("E#?/ 1"), "https://www.corvelle.com/AirportInfoInt.aspx?ICAO=E%23%3F%2F%201");
}

// KPDX's two runways in the runway data file, KSEA's one.
std::vector<std::string> PortlandRunways() {
  // Fields that are not overridden keep RunwayLine's defaults. 28L takes the default length 8700
  // and width 150, and blanks fields 9, 10 and 12, so its info text has no ILS or ATIS part. The
  // KSEA line checks that only lines whose field 5 names the destination are offered.
  return {
      RunwayLine({{0, "10R"}, {1, "100"}, {2, "N45_35_1900"}, {3, "W122_35_5000"}, {5, "KPDX.KPDX"}, {6, "31"},
                  {7, "11000"}, {9, "111.30"}, {12, "128.35"}, {16, "Portland"}, {17, "Portland Intl"}}),
      RunwayLine({{0, "28L"}, {1, "280"}, {2, "N45_34_5000"}, {3, "W122_34_1000"}, {4, "3_5"}, {5, "KPDX.KPDX"},
                  {6, "29"}, {9, ""}, {10, ""}, {12, ""}, {16, "Portland"}, {17, "Portland Intl"}}),
      RunwayLine({{0, "16L"}, {5, "KSEA.KSEA"}}),
  };
}

// Fixture for the flight-plan frame: the base test supplies the window, dialogs and runway file,
// and a recording shell captures the addresses opened.
class PlanFrameTest : public testsupport::ApproachTest {
 protected:
  void SetUp() override {
    ApproachTest::SetUp();
    ConnectFlightPlanFrame();
    platform::InstallShell(&shell);
    // Clicking Clear first means each test starts from an emptied plan and frame, whatever global
    // plan state an earlier test left.
    window.cmdClearFlightPlan.Click();
  }
  void TearDown() override {
    // The shell is removed before the base teardown, so no later code reaches this fixture's
    // member after it is gone.
    platform::InstallShell(nullptr);
    ApproachTest::TearDown();
  }
  // Sets the path the load-from-simulator button reads from the current snapshot.
  void ReportPlan(const std::string& path) { CurrentSnapshot().FlightPlanPath = path; }
  // Reference to the program-wide plan record, bound once per fixture; tests read it after clicks
  // to see what the frame stored.
  FlightPlanRecord& plan = FlightPlan();
  testsupport::RecordingShell shell;
};

TEST_F(PlanFrameTest, ReadingTheSimulatorsPlanShowsItWithTheDestinationsRunways) {
  WriteRunwayFile(PortlandRunways());
  // The reported path has spaces around it; the caption and the Tag show it trimmed.
  ReportPlan(" " + kFixtures + "KSEA to KPDX.PLN ");
  window.cmdLoadPlanFromFSX.Click();

  EXPECT_EQ(window.lblFlightPlan.Caption(), "KSEA to KPDX.PLN");
  EXPECT_EQ(window.lblFlightPlan.Tag(), kFixtures + "KSEA to KPDX.PLN");
  // The Tag keeps the departure and destination text alone; the caption adds the chosen runway's
  // details to it.
  EXPECT_EQ(window.lblFlightPlanInfo.Tag(), "Departure: KSEA\r\nDestination: KPDX");
  // Lat comes from N45_35_1900 as 45 + 35.19/60 = 45.5865, and Long from W122_35_5000 as -(122 +
  // 35.5/60) = -122.5917. GSlope, Wid, the "ILS" kind and Sfc come from RunwayLine's defaults.
  EXPECT_EQ(window.lblFlightPlanInfo.Caption(),
            "Departure: KSEA\r\nDestination: KPDX  Rwy:10R, Hdg:100, Lat:045.5865, Long:-122.5917, GSlope:3\r\n"
            "Elev:31 ft, Len:11000 ft, Wid:150 ft, ILS:111.30 ILS, ATIS:128.35, Sfc:ASPHALT");
  EXPECT_EQ(window.txtWaypoints.Text(),
            "0: KSEA AIRPORT [047.4636,-122.3081]\r\n1: OLM VOR [046.9717,-122.9019]\r\n"
            "2: BTG VOR [045.7478,-122.5911]\r\n3: KPDX AIRPORT [045.5886,-122.5972]\r\n");
  EXPECT_TRUE(window.txtWaypoints.Visible());
  EXPECT_TRUE(window.lblWaypoints.Visible());
  // Only the destination's runways are listed, in file order, and the first one is selected.
  EXPECT_EQ(window.NonILSRunway.Items(), (std::vector<std::string>{"10R", "28L"}));
  EXPECT_EQ(window.NonILSRunway.ListIndex(), 0);
  EXPECT_TRUE(window.NonILSRunway.Visible());
  // The generator offer stays hidden because the runway file exists.
  EXPECT_FALSE(window.FrameRunwayData.Visible());
  EXPECT_EQ(plan.LandingRunway.IsSet, True);
  EXPECT_EQ(plan.LandingRunway.DestinationAltitude, 30);
  EXPECT_EQ(plan.LandingRunway.City, "Portland");
  EXPECT_GT(plan.PlanDistance, 100);
  EXPECT_LT(plan.PlanDistance, 130);
  // The four-waypoint plan's distance equals the sum of the first three legs.
  EXPECT_NEAR(plan.Waypoints[0].LegDistance + plan.Waypoints[1].LegDistance + plan.Waypoints[2].LegDistance,
              plan.PlanDistance, 1e-9);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(PlanFrameTest, ChoosingTheRunwayCopiesTheWholeEntryAndReplacesItsPart) {
  WriteRunwayFile(PortlandRunways());
  // These leftovers check that choosing a runway replaces the whole stored entry rather than only
  // the fields the new runway sets.
  plan.LandingRunway.EndPointLatitude = 12;  // left by an earlier landing
  plan.LandingRunway.Airport = "Elsewhere";
  plan.LandingRunway.OffsetThreshold = 900;
  ReportPlan(kFixtures + "KSEA to KPDX.PLN");
  window.cmdLoadPlanFromFSX.Click();
  // Selecting 1, then 0, then 1 again checks that going back to a runway copies its entry afresh.
  window.NonILSRunway.SetListIndex(1);
  window.NonILSRunway.SetListIndex(0);
  window.NonILSRunway.SetListIndex(1);

  const RunwayEntry& landing = plan.LandingRunway;
  EXPECT_EQ(landing.Name, "28L");
  EXPECT_EQ(landing.Airport, "Portland Intl");
  EXPECT_EQ(landing.OffsetThreshold, 0);
  EXPECT_NE(landing.EndPointLatitude, 12);
  EXPECT_EQ(landing.IsSet, True);
  // DestinationAltitude stays 30 after the switch, although the chosen runway's elevation is 29.
  EXPECT_EQ(landing.DestinationAltitude, 30);
  // The latitude is 45 + 34.5/60 = 45.5750, and "3_5" is read as a glide slope of 3.5. With fields
  // 9, 10 and 12 blank, the ILS and ATIS parts are dropped.
  EXPECT_EQ(window.lblFlightPlanInfo.Caption(),
            "Departure: KSEA\r\nDestination: KPDX  Rwy:28L, Hdg:280, Lat:045.5750, Long:-122.5683, GSlope:3.5\r\n"
            "Elev:29 ft, Len:8700 ft, Wid:150 ft, Sfc:ASPHALT");
}

// When the file has runways only for the departure, the plan still loads. The list stays empty and
// hidden and no landing runway is set. The offer stays hidden because the file itself was found.
TEST_F(PlanFrameTest, ADestinationWithoutRunwaysInTheData) {
  WriteRunwayFile({RunwayLine({{0, "16L"}, {5, "KSEA.KSEA"}})});
  ReportPlan(kFixtures + "KSEA to KPDX.PLN");
  window.cmdLoadPlanFromFSX.Click();
  EXPECT_EQ(window.NonILSRunway.ListCount(), 0);
  EXPECT_FALSE(window.NonILSRunway.Visible());
  EXPECT_EQ(plan.LandingRunway.IsSet, False);
  EXPECT_FALSE(window.FrameRunwayData.Visible());
  EXPECT_EQ(window.lblFlightPlanInfo.Caption(), "Departure: KSEA\r\nDestination: KPDX");
  EXPECT_EQ(plan.WaypointCount, 4);
}

// With no runway file the plan still loads, and the frame offers to generate the data.
TEST_F(PlanFrameTest, WithoutARunwayFileTheGeneratorIsOffered) {
  ReportPlan(kFixtures + "KSEA to KPDX.PLN");
  window.cmdLoadPlanFromFSX.Click();
  EXPECT_TRUE(window.FrameRunwayData.Visible());
  EXPECT_EQ(window.cmdGenerateRunwayData.Caption(), "Generate runway data for FSX & quit AVDR");
  EXPECT_EQ(window.cmdGenerateRunwayData.ToolTipText(),
            "Click here to generate runway data for FSX and quit Aviandra. You can then restart Aviandra with runway "
            "data.");
  EXPECT_EQ(ShownTexts().size(), 2u);  // the runway data file's own two boxes
  EXPECT_EQ(plan.WaypointCount, 4);
  EXPECT_TRUE(window.txtWaypoints.Visible());

  // A later plan whose runways are found hides the offer again.
  WriteRunwayFile(PortlandRunways());
  // The plan path set earlier is still the one reported, so this click reloads the same plan
  // against the new file.
  window.cmdLoadPlanFromFSX.Click();
  EXPECT_FALSE(window.FrameRunwayData.Visible());
}

// Two refusals from the button: a simulator label other than FSX, and a reported path of only
// spaces, which counts as no plan. The direct LoadFSXFlightPlan call shows no box in either case;
// only the button does.
TEST_F(PlanFrameTest, ReadingTheSimulatorsPlanNeedsFSXAndAPlan) {
  struct Case {
    const char* sim;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"FS2004", kFixtures + "KSEA to KPDX.PLN",
       "Please load Flight Simulator X before attempting to read FSX's flight plan."},
      {"FSX", "  ", "Please load a flight plan into FSX and then press CONNECT in AVDR \r\nbefore attempting to read "
                    "FSX's flight plan."},
  };
  for (const auto& c : cases) {
    window.lblSim.SetCaption(c.sim);
    ReportPlan(c.path);
    // Boxes are cleared for each case so the check sees only that case's messages.
    dialogs.shown.clear();
    LoadFSXFlightPlan("");  // the monitor's read says nothing
    EXPECT_TRUE(ShownTexts().empty()) << c.sim;
    window.cmdLoadPlanFromFSX.Click();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{c.message}) << c.sim;
    EXPECT_EQ(plan.WaypointCount, 0) << c.sim;
    EXPECT_EQ(window.lblFlightPlan.Tag(), "") << c.sim;
  }
}

// Clear empties the plan record, resets NextWayPoint to "Unknown" rather than empty, and hides the
// runway list, waypoint box and runway labels 0 to 2.
TEST_F(PlanFrameTest, ClearEmptiesThePlanAndTheFrame) {
  WriteRunwayFile(PortlandRunways());
  ReportPlan(kFixtures + "KSEA to KPDX.PLN");
  window.cmdLoadPlanFromFSX.Click();
  ASSERT_GT(plan.PlanDistance, 0);
  window.cmdClearFlightPlan.Click();
  EXPECT_EQ(plan.PlanDistance, 0);
  EXPECT_EQ(plan.WaypointCount, 0);
  EXPECT_EQ(plan.NextWayPoint, "Unknown");
  EXPECT_EQ(plan.NextWayPointIndex, 0);
  EXPECT_EQ(plan.DestinationIdent, "");
  EXPECT_EQ(plan.LandingRunway.IsSet, False);
  EXPECT_EQ(plan.LandingRunway.Name, "");
  EXPECT_EQ(window.lblFlightPlan.Caption(), "");
  EXPECT_EQ(window.lblFlightPlan.Tag(), "");
  EXPECT_EQ(window.lblFlightPlanInfo.Caption(), "");
  EXPECT_EQ(window.lblFlightPlanInfo.Tag(), "");
  EXPECT_EQ(window.NonILSRunway.ListCount(), 0);
  EXPECT_FALSE(window.NonILSRunway.Visible());
  EXPECT_FALSE(window.txtWaypoints.Visible());
  EXPECT_EQ(window.txtWaypoints.Text(), "");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(window.lblNonILSRunway(i).Visible());

  // With DestinationIdent empty, the button opens nothing.
  window.cmdRealAirportData.Click();  // no destination: nothing opens
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(PlanFrameTest, RealAirportDataOpensTheDestinationsPage) {
  // Each click opens the page for the ident set at that moment, and the shell keeps the order.
  for (const char* ident : {"EGLL", "KOSH", "K&X"}) {
    plan.DestinationIdent = ident;
    window.cmdRealAirportData.Click();
  }
  EXPECT_EQ(shell.opened, (std::vector<std::string>{"https://www.corvelle.com/AirportInfoInt.aspx?ICAO=EGLL",
                                                    "https://www.airnav.com/airport/KOSH",
                                                    "https://www.airnav.com/airport/K%26X"}));
}

// The checks come in order: the folder must exist before the simulator label is looked at. Then
// "N/A" and FS2004 are each refused with their own box, and only FSX goes on to the file dialog.
TEST_F(PlanFrameTest, LoadingAPlanFileOfTheFolder) {
  window.txtFlightPlanFolder.SetText(folder.Path("missing") + "/");
  window.cmdLoadFlightPlan.Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"The flight plan folder does not exist!"});

  const std::string plans = folder.MakeFolder("Plans");
  std::filesystem::copy_file(kFixtures + "KGRB to KOSH.PLN", plans + "KGRB to KOSH.PLN");
  window.txtFlightPlanFolder.SetText(plans);
  window.lblSim.SetCaption("N/A");
  dialogs.shown.clear();
  window.cmdLoadFlightPlan.Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Please load Flight Simulator before attempting to load a flight plan."});

  window.lblSim.SetCaption("FS2004");
  dialogs.shown.clear();
  window.cmdLoadFlightPlan.Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Please go to the Settings Page and specify a valid folder for\r\n"
                                                   "FS2004You may need to disconnect from Aviandra first."});

  window.lblSim.SetCaption("FSX");
  WriteRunwayFile({RunwayLine({{0, "18"}, {1, "180"}, {5, "KOSH.KOSH"}})});
  // Pick scripts the next file dialog to choose the named file.
  dialogs.fileDialogUsers.push_back(testsupport::Pick("KGRB to KOSH.PLN"));
  window.cmdLoadFlightPlan.Click();
  EXPECT_EQ(window.lblFlightPlan.Caption(), "KGRB to KOSH.PLN");
  EXPECT_EQ(plan.DestinationIdent, "KOSH");
  EXPECT_EQ(window.NonILSRunway.Items(), std::vector<std::string>{"18"});
  // The 808 comes from the plan's load; it is not the runway line's default elevation field.
  EXPECT_EQ(plan.LandingRunway.DestinationAltitude, 808);
}

// A plan that cannot be read, picked in the load dialog or reported by the simulator, is named in
// a box with the reason, and the frame goes on as for a plan file that is missing: the plan read
// before stays, and the program carries on.
TEST_F(PlanFrameTest, APlanThatCannotBeReadIsNamedAndThePlanBeforeStays) {
  namespace fs = std::filesystem;
  struct Case {
    const char* how;
    void (*load)(form::MainForm& mainWindow);
  };
  // The three routes by which a plan is loaded; each one must keep the earlier plan when the file
  // cannot be read.
  const Case cases[] = {
      {"picked in the load dialog", [](form::MainForm& mainWindow) { mainWindow.cmdLoadFlightPlan.Click(); }},
      {"the simulator's, by the button", [](form::MainForm& mainWindow) { mainWindow.cmdLoadPlanFromFSX.Click(); }},
      {"the simulator's, as the monitor reads it", [](form::MainForm&) { LoadFSXFlightPlan(""); }},
  };
  WriteRunwayFile(PortlandRunways());
  const std::string plans = folder.MakeFolder("Plans");
  window.txtFlightPlanFolder.SetText(plans);
  const std::string locked = plans + "locked.PLN";
  fs::copy_file(kFixtures + "KGRB to KOSH.PLN", locked);
  // With no permission bits the file cannot be read by a non-root user. OrdinaryUser drops to such
  // a user around the load, and the test is skipped where that is not possible.
  fs::permissions(locked, fs::perms::none);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case first loads the readable KPDX plan, so there is an earlier plan to keep.
    ReportPlan(kFixtures + "KSEA to KPDX.PLN");
    window.cmdLoadPlanFromFSX.Click();
    ASSERT_EQ(plan.DestinationIdent, "KPDX");
    const std::string waypoints = window.txtWaypoints.Text();
    dialogs.shown.clear();
    // Both the reported path and the dialog's pick point at the unreadable file, whichever route
    // the case takes.
    ReportPlan(locked);
    dialogs.fileDialogUsers.push_back(testsupport::Pick("locked.PLN"));
    {
      testsupport::OrdinaryUser user(folder.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      c.load(window);
    }
    // Unused picks are cleared so a later case's dialog does not take a leftover one.
    dialogs.fileDialogUsers.clear();
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], "Cannot read " + locked + ": Permission denied\r\n\r\nThe flight plan was not loaded.");
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(plan.DestinationIdent, "KPDX");
    EXPECT_EQ(plan.WaypointCount, 4);
    EXPECT_EQ(window.txtWaypoints.Text(), waypoints);
    EXPECT_EQ(window.NonILSRunway.Items(), (std::vector<std::string>{"10R", "28L"}));
    // The Tag still takes the unreadable path, as it does for a missing file.
    EXPECT_EQ(window.lblFlightPlan.Tag(), locked);  // as for a missing file
  }
  // The program carries on: a readable plan loads.
  fs::permissions(locked, fs::perms::owner_read);
  // The reported path is still the formerly unreadable file, now readable, so this loads its KOSH
  // plan.
  window.cmdLoadPlanFromFSX.Click();
  EXPECT_EQ(plan.DestinationIdent, "KOSH");
}

TEST_F(PlanFrameTest, BrowsingForThePlanFolder) {
  window.txtFlightPlanFolder.SetText("/old/");
  // No folder is scripted, so the browse is cancelled and the box keeps its text.
  window.cmdBrowseForFlightPlanFolder.Click();  // cancelled
  EXPECT_EQ(window.txtFlightPlanFolder.Text(), "/old/");
  dialogs.folders.push_back("/home/pilot/plans");
  window.cmdBrowseForFlightPlanFolder.Click();
  // The chosen folder gets a trailing slash.
  EXPECT_EQ(window.txtFlightPlanFolder.Text(), "/home/pilot/plans/");
  ASSERT_EQ(dialogs.browsed.size(), 2u);
  EXPECT_EQ(dialogs.browsed[1].title, "Select the folder that contains Flight Simulator flight plans");
  // Each browse starts at the box's current text, which is still "/old/" because the first browse
  // was cancelled.
  EXPECT_EQ(dialogs.browsed[1].startFolder, "/old/");
}

}  // namespace
}  // namespace vantorra::approach
