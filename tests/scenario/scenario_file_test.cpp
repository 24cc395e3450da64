/*
 * Tests the scenario file against the form that the ScenarioTest fixture provides. ScenarioKeys
 * lists each key with its section, control and kind, and LoadOrder fixes the order in which
 * LoadScenarioData reads them. BuildScenarioText writes the approach sections from the controls
 * without changing any control. The tests check the key table against the form, the exact written
 * text, the value helpers, the caption shortening, and a save and load round trip.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "scenario/key_control.h"
#include "scenario/scenario_keys.h"
#include "scenario/scenario_loader.h"
#include "scenario/scenario_text.h"
#include "scenario/scenario_values.h"
#include "scenario_fixture.h"

using namespace vantorra;
using namespace vantorra::scenario;
using testsupport::ScenarioTest;

namespace {

using ScenarioFile = ScenarioTest;

// Each key's kind must match the class of the control it names. A missing control, or one of
// another class, fails with the key named in the message.
TEST_F(ScenarioFile, EveryKeyNamesAControlOfItsKind) {
  for (const auto& key : ScenarioKeys()) {
    form::Control* control = f().FindControl(key.control, key.index);
    ASSERT_NE(control, nullptr) << key.key;
    bool fits = false;
    switch (key.kind) {
      case Kind::Switch:
      case Kind::SwitchOn: fits = dynamic_cast<form::CheckBox*>(control) != nullptr; break;
      case Kind::Choice:
      case Kind::LogFormat: fits = dynamic_cast<form::OptionButton*>(control) != nullptr; break;
      case Kind::List:
      case Kind::Instructor: fits = dynamic_cast<form::ListControl*>(control) != nullptr; break;
      case Kind::Text: fits = dynamic_cast<form::TextBox*>(control) != nullptr; break;
      case Kind::Picture: fits = dynamic_cast<form::Image*>(control) != nullptr; break;
      case Kind::Reliability: fits = dynamic_cast<form::Slider*>(control) != nullptr; break;
    }
    EXPECT_TRUE(fits) << key.key;
  }
}

TEST_F(ScenarioFile, TheLoaderReadsEveryKeyOnceWithFiltersAndPilotSectionsInItsOwnOrder) {
  // position maps section plus key name to its place in the reading order, and a failed emplace
  // means a key is read twice.
  std::map<std::string, int> position;
  int i = 0;
  for (const auto& step : LoadOrder()) {
    ASSERT_NE(FindScenarioKey(step.section, step.key), nullptr) << step.key;
    EXPECT_TRUE(position.emplace(std::string(step.section) + std::string(step.key), i++).second) << step.key;
  }
  // Every step is a known key, none repeats, and the counts are equal, so every key is read
  // exactly once.
  EXPECT_EQ(position.size(), ScenarioKeys().size());
  const auto at = [&](const char* section, const char* key) { return position.at(std::string(section) + key); };
  // MSL is read right after RunwayTypesNoILS and AAL right after MSL, and ICAO comes before
  // Runway.
  EXPECT_EQ(at("[random filters]", "MSL"), at("[random filters]", "RunwayTypesNoILS") + 1);
  EXPECT_EQ(at("[random filters]", "AAL"), at("[random filters]", "MSL") + 1);
  EXPECT_LT(at("[specific approach]", "ICAO"), at("[specific approach]", "Runway"));
  // A written key never follows a pilot key in the reading order.
  int lastWritten = -1, firstPilot = 1 << 30;
  for (const auto& key : ScenarioKeys()) {
    const int p = at(std::string(key.section).c_str(), std::string(key.key).c_str());
    if (key.written) lastWritten = std::max(lastWritten, p);
    else if (key.section != "[pilot]") firstPilot = std::min(firstPilot, p);
  }
  EXPECT_LT(lastWritten, firstPilot);
}

TEST_F(ScenarioFile, WritesTheFiveApproachSectionsExactly) {
  // The lines below move controls off their defaults, and the end-of-line comments name the list
  // entry each index picks.
  f().txtFindAirport.SetText("EGLL");
  f().MilesOut(0).SetListIndex(4);  // "7"
  // A runway entry with 100 blanks and $$$12 after it is written out whole, blanks included.
  f().MilesOut(1).AddItem("27L" + std::string(100, ' ') + "$$$12");
  f().MilesOut(1).SetListIndex(0);
  f().MilesOut(2).SetListIndex(5);  // "100"
  f().chkDownwind.SetValue(1);
  f().rbWindDirection(7).SetValue(true);
  f().MilesOut(4).SetListIndex(0);  // "AUTO"
  f().rbILS(1).SetValue(true);
  f().Elevation(0).SetListIndex(0);  // ""
  f().Elevation(5).SetListIndex(0);  // two blanks
  f().Elevation(2).SetListIndex(f().Elevation(2).ListCount() - 1);  // "RND"
  f().rbILS(5).SetValue(true);
  f().AutoTuneATIS.SetValue(1);
  f().StartTime(0).SetListIndex(9);
  f().StartTime(1).SetListIndex(2);
  f().chkRelativeSurfaceWindDirection.SetValue(1);
  f().rbWindDirection(0).SetValue(true);
  f().SurfaceWindSpeed(2).SetListIndex(4);  // "0.50"
  f().chkSurfaceWindGusts.SetValue(2);     // greyed is not checked
  // Five sections, each key on its own CR LF line, with a blank line between sections. Unset lists
  // write empty values, and checkboxes write 0 or 1.
  const std::string expected =
      "[specific approach]\r\nICAO=EGLL\r\nMilesFinal=7\r\nRunway=27L" + std::string(100, ' ') +
      "$$$12\r\nKnots=100\r\nOffset=0\r\nDegreesOffset=\r\nLeftOffset=0\r\nRightOffset=0\r\nMilesOffset=\r\n"
      "Downwind=1\r\nBase=0\r\nLeftTraffic=0\r\nRightTraffic=1\r\nMilesBase=AUTO\r\nRepeatAfterLanding=0\r\n"
      "\r\n[random filters]\r\nICAOPrefix=\r\nRunwayTypesAll=0\r\nRunwayTypesILS=1\r\nRunwayTypesNoILS=0\r\n"
      "RunwayElevation=0\r\nElevationMin=\r\nElevationMax=\r\nRunwayLength=0\r\nLengthMin=\r\nLengthMax=\r\n"
      "DetailedAirports=0\r\nSurfaces=  \r\nAltitude=RND\r\nMSL=0\r\nAAL=1\r\n"
      "\r\n[auto tune setup]\r\nAutoTuneILS=0\r\nAutoTuneATIS=1\r\nAutoSetNav1OBS=0\r\n"
      "\r\n[time of day]\r\nSetTimeOfDay=0\r\nHours=09\r\nMinutes=30\r\n"
      "\r\n[weather]\r\nWorseningWind=0\r\nWorseningVisibility=0\r\nSurfaceWind=0\r\nSurfaceWindSpeed=\r\n"
      "RelativeSurfaceWind=1\r\nRelativeWindDirection1=0\r\nRelativeWindDirection2=0\r\nRelativeWindDirection3=0\r\n"
      "RelativeWindDirection4=0\r\nRelativeWindDirection5=1\r\nSurfaceWindDirection=\r\nSurfaceWindGusts=0\r\n"
      "Visibility=0.50\r\n";
  EXPECT_EQ(BuildScenarioText(), expected);
}

TEST_F(ScenarioFile, BuildingTheTextChangesNoControl) {
  int changes = 0;
  // Every control's change signal bumps a counter. Building the text only reads the controls, so
  // no signal fires.
  for (auto* control : f().AllControls()) control->Watch().Connect([&] { ++changes; });
  BuildScenarioText();
  EXPECT_EQ(changes, 0);
}

TEST_F(ScenarioFile, ReliabilityReadsALeadingNumberFromOneTo99ElseNinetyNine) {
  // The leading number, as read, must lie from 1 to 99, or else the result is 99. Inside that
  // range it is rounded half to even, so 1.5 gives 2 but 2.5 gives 2 and 50.5 gives 50. The values
  // 0.99, 0.5 and 99.5 fall outside, and text with no leading number also gives 99.
  const std::pair<const char*, Long> cases[] = {{"0", 99},    {"100", 99},  {"x", 99},  {"", 99},     {"0.5", 99},
                                                {"99.5", 99}, {"25", 25},   {"25abc", 25}, {"50.5", 50}, {"1.5", 2},
                                                {"1", 1},     {"99", 99},   {"-5", 99}, {"0.99", 99}, {"2.5", 2}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ReliabilityFromText(text), expected) << text;
}

TEST_F(ScenarioFile, ListEntriesMatchOnlyExactly) {
  // Matching is exact: case, a leading blank and a doubled inner blank all count. An empty string
  // finds an empty entry.
  auto& miles = f().MilesOut(3);
  EXPECT_EQ(FirstEqualEntry(miles, "AUTO"), 0);
  EXPECT_EQ(FirstEqualEntry(miles, "auto"), -1);
  EXPECT_EQ(FirstEqualEntry(miles, " 4"), -1);
  EXPECT_EQ(FirstEqualEntry(f().Elevation(5), "OIL TREATED"), 12);
  EXPECT_EQ(FirstEqualEntry(f().Elevation(5), "OIL  TREATED"), -1);
  EXPECT_EQ(FirstEqualEntry(f().Elevation(0), ""), 0);
}

TEST_F(ScenarioFile, CurrentScenarioCaptionShortensPathsLongerThanForty) {
  // A path of up to 40 characters is shown whole. A longer one keeps its last 35 characters behind
  // three dots, 38 characters in all.
  const std::string forty(40, 'a');
  const std::string fortyOne = "b" + forty;
  EXPECT_EQ(CurrentScenarioCaption(forty), forty);
  EXPECT_EQ(CurrentScenarioCaption(fortyOne), "..." + std::string(35, 'a'));
  const std::string sixty = std::string(25, 'x') + std::string(35, 'y');
  EXPECT_EQ(CurrentScenarioCaption(sixty), "..." + std::string(35, 'y'));
  EXPECT_EQ(CurrentScenarioCaption(""), "");
}

// A saved file loaded again restores every approach key, and the pilot page takes the values of
// missing keys.
TEST_F(ScenarioFile, RoundTripRestoresTheApproachAndResetsThePilotPage) {
  // Every approach control is moved off its default, so that the round trip covers each written
  // key.
  auto& w = f();
  w.txtFindAirport.SetText("KSEA");
  w.MilesOut(0).SetListIndex(7);
  w.MilesOut(2).SetListIndex(3);
  w.chkOffsetApproach.SetValue(1);
  w.SurfaceWindSpeed(3).SetListIndex(5);
  w.rbWindDirection(2).SetValue(true);
  w.MilesOut(3).SetListIndex(6);
  w.rbWindDirection(8).SetValue(true);
  w.MilesOut(4).SetListIndex(2);
  w.chkRepeatAfterLanding.SetValue(1);
  w.txtRandomAirportPrefix.SetText("EG");
  w.rbILS(2).SetValue(true);
  w.chkApproachElevation.SetValue(1);
  w.Elevation(0).SetListIndex(0);
  w.Elevation(1).SetListIndex(5);
  w.chkApproachRunwayLength.SetValue(1);
  w.Elevation(3).SetListIndex(0);
  w.Elevation(4).SetListIndex(7);
  w.chkDetailedAirports.SetValue(1);
  w.Elevation(5).SetListIndex(3);
  w.Elevation(2).SetListIndex(0);
  w.rbILS(3).SetValue(true);
  w.AutoTuneILS.SetValue(1);
  w.AutoSetNav1OBS.SetValue(1);
  w.chkApproachStartTime.SetValue(1);
  w.StartTime(0).SetListIndex(17);
  w.StartTime(1).SetListIndex(3);
  w.WorseningWeather(0).SetValue(1);
  w.WorseningWeather(1).SetValue(1);
  w.chkSetSurfaceWind.SetValue(1);
  w.SurfaceWindSpeed(0).SetListIndex(6);
  w.SurfaceWindSpeed(1).SetListIndex(29);
  w.chkSurfaceWindGusts.SetValue(1);
  w.SurfaceWindSpeed(2).SetListIndex(0);
  // The pilot page away from what a file without pilot sections gives.
  w.txtPilotName.SetText("Jo");
  w.MonAT.SetValue(0);
  w.chkDisableSound.SetValue(1);
  w.AutoDetectModeCruise.SetValue(0);
  w.FailureSlider.SetValue(40);
  w.lstInstructor.SetListIndex(1);

  // The built text goes to a file through the fixture and is loaded again, and building once more
  // must give the same text. The file has no pilot sections, so the pilot page falls back to what
  // missing keys give.
  const std::string saved = BuildScenarioText();
  const std::string path = Scenario("trip.scn", saved);
  LoadScenarioData(path);
  EXPECT_EQ(BuildScenarioText(), saved);
  // Each pilot control changed above returns to its missing-key value: an empty name, the checks
  // back, FailureSlider at 99, and the instructor list on its default entry.
  EXPECT_EQ(w.txtPilotName.Text(), "");
  EXPECT_TRUE(w.MonAT.Checked());
  EXPECT_TRUE(w.AdviceWP.Checked());
  EXPECT_TRUE(w.AutoDetectModeCruise.Checked());
  EXPECT_TRUE(w.AutoDetectModeLanding.Checked());
  EXPECT_FALSE(w.chkDisableSound.Checked());
  EXPECT_FALSE(w.chkRudderController.Checked());
  EXPECT_FALSE(w.MonitorUseOfLights.Checked());
  EXPECT_FALSE(w.chkInstructorNoticesFailures.Checked());
  EXPECT_EQ(w.FailureSlider.Value(), 99);
  EXPECT_TRUE(w.optDetailedLog.Value());
  EXPECT_FALSE(w.PilotImage.Visible());
  EXPECT_EQ(w.lstInstructor.Text(), "Bert");
}

TEST_F(ScenarioFile, BlankEntriesOfTheSurfaceAndDirectionListsAreKeptNotRestored) {
  // Index 0 of Elevation(5) and SurfaceWindSpeed(1) is written as two blanks, while
  // SurfaceWindSpeed(2) takes its empty entry.
  f().Elevation(5).SetListIndex(0);
  f().SurfaceWindSpeed(1).SetListIndex(0);
  f().SurfaceWindSpeed(2).SetListIndex(0);  // the empty entry
  const std::string text = BuildScenarioText();
  EXPECT_NE(text.find("\r\nSurfaces=  \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nSurfaceWindDirection=  \r\n"), std::string::npos);
  const std::string path = Scenario("blank.scn", text);
  // The lists are moved to other entries before loading, so a value the load does not restore
  // shows up as those entries.
  f().Elevation(5).SetListIndex(4);
  f().SurfaceWindSpeed(1).SetListIndex(3);
  f().SurfaceWindSpeed(2).SetListIndex(3);
  LoadScenarioData(path);
  EXPECT_EQ(f().Elevation(5).Text(), "CLAY");             // "" matches no entry: kept
  EXPECT_EQ(f().SurfaceWindSpeed(1).Text(), "20");        // kept too
  EXPECT_EQ(f().SurfaceWindSpeed(2).ListIndex(), 0);      // the empty entry round-trips
}

}  // namespace
