// The approach page's airport search, random draw and small handlers.
#include "approach/airport_search.h"

#include <gtest/gtest.h>

#include "approach/random_runway.h"
#include "approach_fixture.h"
#include "core/text.h"
#include "support/ordinary_user.h"

#include <filesystem>

namespace vantorra::approach {
namespace {

using testsupport::TestRunway;

class AirportSearchTest : public testsupport::ApproachTest {};

// With the connect button disabled, the search only shows the message that the simulator must be
// running, and it leaves the runway list as it was, so the "kept" item survives.
TEST_F(AirportSearchTest, FindWhileUnlinkedOnlySaysSo) {
  WriteRunwayFile({TestRunway("27")});
  window.cmdConnect.SetEnabled(false);
  window.MilesOut(1).AddItem("kept");
  Find("KTST");
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Flight Simulator must be running before an airport can be loaded"});
  EXPECT_EQ(window.MilesOut(1).Items(), std::vector<std::string>{"kept"});
}

// An unknown code unchecks and disables the starting-position box and the approach controls, but
// the find button stays enabled so that another code can be typed and tried.
TEST_F(AirportSearchTest, UnknownCodeDisablesTheApproachControls) {
  WriteRunwayFile({TestRunway("27")});
  window.chkStartingPosition.SetValue(1);
  Find("KXYZ");
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Could not find airport: KXYZ"});
  EXPECT_EQ(window.chkStartingPosition.Value(), 0);
  EXPECT_FALSE(window.chkStartingPosition.Enabled());
  EXPECT_FALSE(window.MilesOut(1).Enabled());
  EXPECT_FALSE(window.chkDownwind.Enabled());
  EXPECT_TRUE(window.cmdFindAirport(0).Enabled());
}

// Of the four KTST ends, only 27 and 9 are listed: 18 has a far-end field of "0" and 36 a length
// of "0". The lowercase "ktst" is still found, and the caption shows the code as typed. Each item
// is the name padded to two digits ("9" becomes "09"), then 100 blanks, then "$$$" and the
// runway's index, which is what RunwayOfItem later reads.
TEST_F(AirportSearchTest, ListsTheFlyableRunwaysAndShowsTheFirst) {
  WriteRunwayFile({TestRunway("27"), TestRunway("9", {{1, "90"}, {9, ""}, {12, ""}}),
                   TestRunway("18", {{14, "0"}}),  // no far end: found, not listed
                   TestRunway("36", {{7, "0"}})});  // no length: not listed either
  Find("ktst");
  EXPECT_TRUE(dialogs.shown.empty());
  const auto& items = window.MilesOut(1).Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], "27" + std::string(100, ' ') + "$$$0");
  EXPECT_EQ(items[1], "09" + std::string(100, ' ') + "$$$1");
  EXPECT_EQ(window.MilesOut(1).ListIndex(), 0);
  EXPECT_EQ(window.chkStartingPosition.Value(), 1);
  EXPECT_TRUE(window.MilesOut(2).Enabled());  // FSX
  EXPECT_EQ(window.MilesOut(2).Text(), "100");
  EXPECT_EQ(window.lblStartingPosition(0).Caption(), window.lblStartingPosition(0).Tag() + "Test Field (ktst) in Testville");
  EXPECT_EQ(window.chkStartingPosition.Caption(), window.chkStartingPosition.Tag() + "ASPHALT,  ILS: 108.90");
  EXPECT_EQ(window.lblStartingPosition(1).Caption(), "Length: 8000ft.  Width: 150ft.\r\nElev: 700ft.  ATIS: 127.25");
  EXPECT_EQ(window.lblStartingPosition(4).Caption(), "ATIS: 127.25");

  // Choosing the second item fills the captions again from runway 09, whose ILS and ATIS fields
  // are empty, so the ILS part and the ATIS label go blank.
  window.MilesOut(1).SetListIndex(1);
  EXPECT_EQ(window.chkStartingPosition.Caption(), window.chkStartingPosition.Tag() + "ASPHALT");
  EXPECT_EQ(window.lblStartingPosition(4).Caption(), "");
}

// The overflowing field once ended the program; now the line is passed over and the search says
// how many of the airport's own lines could not be read.
TEST_F(AirportSearchTest, TheAirportsLinesThatCouldNotBeReadAreToldWithTheSearch) {
  WriteRunwayFile({TestRunway("27"), TestRunway("09", {{6, "1E400"}}), TestRunway("18", {{5, "KOTH.KOTH"}, {7, "x"}}),
                   TestRunway("36", {{13, "-1E40"}}), "1|1|1|1|1|A.KBAD|1E400|1|1|1|1|1|1|1|1|1|1|1|1"});
  // This is the same path that WriteRunwayFile writes under the FSX folder, and the messages name
  // it in full.
  const std::string path = folder.Folder() + "FSX/AVDR2011.TXT";
  Find("KTST");
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"2 lines of " + path + " could not be read (the first is line 2)."});
  EXPECT_EQ(window.MilesOut(1).ListCount(), 1);
  EXPECT_EQ(window.chkStartingPosition.Value(), 1);

  // Clearing the recorded boxes leaves ShownTexts with only what the KBAD search shows.
  dialogs.shown.clear();
  Find("KBAD");
  // KBAD has no readable line, so the not-found text and the count of unreadable lines come
  // together in one box.
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Could not find airport: KBAD\r\n1 line of " + path +
                                                   " could not be read (line 5)."});
  EXPECT_EQ(window.chkStartingPosition.Value(), 0);
  EXPECT_TRUE(window.cmdFindAirport(0).Enabled());
}

// A far-end longitude of "0" leaves runway 27 unlisted, yet the airport still counts as found: the
// starting-position box is checked and enabled. The same line is also written to FS2004.RWY, the
// file set up for the FS2004 caption.
TEST_F(AirportSearchTest, AnAirportWithoutFlyableRunwaysIsFoundButListsNothing) {
  WriteRunwayFile({TestRunway("27", {{15, "0"}})});
  window.lblSim.SetCaption("FS2004");
  folder.Write("FS2004.RWY", TestRunway("27", {{15, "0"}}) + "\r\n");
  Find("KTST");
  EXPECT_TRUE(window.MilesOut(1).Items().empty());
  EXPECT_EQ(window.chkStartingPosition.Value(), 1);
  EXPECT_TRUE(window.chkStartingPosition.Enabled());
  EXPECT_FALSE(window.MilesOut(2).Enabled());  // not FSX
}

// LoadAirportRunways refills the shared AirportTable with KOTH's runways. ChosenRunway still
// returns KTST's 27, so the approach's choice does not depend on that table.
TEST_F(AirportSearchTest, AFlightPlanRefillingTheSharedTableLeavesTheApproachsRunways) {
  WriteRunwayFile({TestRunway("27"), TestRunway("09", {{5, "KOTH.KOTH"}})});
  Find("KTST");
  LoadAirportRunways("KOTH", folder.Folder() + "FSX/AVDR2011.TXT");  // as a plan's destination does
  const RunwayEntry* chosen = ChosenRunway();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Name, "27");
}

// RunwayOfItem returns a runway only when the index after "$$$" names a loaded runway and that
// runway's name matches the start of the item. The cases that fail are: index 5 past the single
// runway, "09" at index 0, a huge index, a negative one, and an item without any "$$$".
TEST_F(AirportSearchTest, AStaleItemChoosesNoRunway) {
  WriteRunwayFile({TestRunway("27")});
  Find("KTST");
  const std::string blanks(100, ' ');
  for (const std::string& item : std::vector<std::string>{"27" + blanks + "$$$5", "09" + blanks + "$$$0", "27" + blanks + "$$$999999",
                                 "27" + blanks + "$$$-1", "27"})
    EXPECT_EQ(RunwayOfItem(item), nullptr) << item;
  EXPECT_NE(RunwayOfItem("27" + blanks + "$$$0"), nullptr);
}

// With the box checked, a pair is invalid when its maximum is below its minimum. This holds both
// for 500 over 100 and for an empty minimum with -10. An unchecked box is never invalid, and equal
// bounds or two empty texts pass.
TEST_F(AirportSearchTest, BoundPairs) {
  struct Case {
    bool checked;
    const char* minimum;
    const char* maximum;
    bool invalid;
  };
  const Case cases[] = {
      {true, "500", "", false}, {true, "500", "100", true}, {false, "500", "100", false},
      {true, "", "-10", true},  {true, "100", "100", false}, {true, "", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoundsInvalid(c.checked, c.minimum, c.maximum), c.invalid) << c.minimum << ".." << c.maximum;
}

// Both pairs are invalid here: elevation 2000..1000 and length 3000..1000, the length bounds being
// held in Elevation(3) and Elevation(4). One click reports only the elevation pair and draws
// nothing. Once elevation is unchecked, the length pair is reported.
TEST_F(AirportSearchTest, OnlyTheFirstInvalidPairIsReportedAndNothingIsDrawn) {
  WriteRunwayFile({TestRunway("27")});
  window.chkApproachElevation.SetValue(1);
  window.Elevation(0).SetText("2000");
  window.Elevation(1).SetText("1000");
  window.chkApproachRunwayLength.SetValue(1);
  window.Elevation(3).SetText("3000");
  window.Elevation(4).SetText("1000");
  window.cmdFindAirport(1).Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Runway elevation filters are invalid. They must be changed or cleared."});
  EXPECT_EQ(random.drawn, 0);
  window.chkApproachElevation.SetValue(0);
  window.cmdFindAirport(1).Click();
  EXPECT_EQ(ShownTexts().back(), "Runway length filters are invalid. They must be changed or cleared.");
}

// A blank filter passes every surface. A named surface matches after trimming and ignoring case.
// "HEAVIES OK" passes an empty surface and any surface containing "CRETE" in either case, but not
// GRASS.
TEST_F(AirportSearchTest, SurfaceFilter) {
  struct Case {
    const char* filter;
    const char* surface;
    bool passes;
  };
  const Case cases[] = {
      {"  ", "GRASS", true},       {"GRASS", " grass ", true}, {"GRASS", "ASPHALT", false},
      {"HEAVIES OK", "", true},    {"HEAVIES OK", "CRETE", true}, {"HEAVIES OK", "concrete", true},
      {"HEAVIES OK", "GRASS", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SurfacePasses(c.filter, c.surface), c.passes) << c.filter << "/" << c.surface;
}

// The draw rejects this ILS "0" line in two ways: a length maximum of "0" bounds 1000..0, and "0"
// counts as no ILS when only ILS runways are wanted. The list search with the ILS option still
// shows the line.
TEST_F(AirportSearchTest, ALengthMaximumOfZeroAndAnIlsOfZeroReadDifferentlyInTheListAndTheDraw) {
  const std::string line = TestRunway("27", {{9, "0"}});
  RandomFilters lengthZero;
  lengthZero.length = true;
  lengthZero.lengthMin = "1000";
  lengthZero.lengthMax = "0";
  EXPECT_FALSE(IsRandomCandidate(line, lengthZero));
  RandomFilters ilsOnly;
  ilsOnly.ils = IlsFilter::IlsOnly;
  EXPECT_FALSE(IsRandomCandidate(line, ilsOnly));

  WriteRunwayFile({line});
  window.chkApproachRunwayLength.SetValue(1);
  window.Elevation(3).SetText("1000");
  window.Elevation(4).SetText("");
  window.rbILS(1).SetValue(true);
  window.txtFindAirport.SetText("KTST");
  LoadApproachAirport(true);
  EXPECT_EQ(window.MilesOut(1).ListCount(), 1);  // "0" is a text: the list counts it as ILS
}

// The ILS field is emptied first so that the unchanged line passes all three filters. Then an
// overflowing elevation, length or ILS field makes the line fail the filter that reads that field.
TEST_F(AirportSearchTest, AFilteredFieldBeyondADoublesRangeIsNoCandidate) {
  RandomFilters elevation;
  elevation.elevation = true;
  RandomFilters length;
  length.length = true;
  RandomFilters noIls;
  noIls.ils = IlsFilter::NoIls;
  struct Case {
    int field;
    const RandomFilters& filters;
  };
  for (const Case& c : {Case{6, elevation}, Case{7, length}, Case{9, noIls}}) {
    std::map<int, std::string> change = {{9, ""}};  // no ILS: every filter passes
    EXPECT_TRUE(IsRandomCandidate(TestRunway("27", change), c.filters)) << c.field;
    change[c.field] = "1E400";
    EXPECT_FALSE(IsRandomCandidate(TestRunway("27", change), c.filters)) << c.field;
  }
  RandomFilters prefixOnly;
  prefixOnly.prefix = "K";
  EXPECT_TRUE(IsRandomCandidate(TestRunway("27", {{6, "1E400"}}), prefixOnly));  // a field no filter reads
}

// EGKK passes the prefix but not the detailed-airports filter, and KORD fails the prefix, so every
// random number lands on EGLL. The list then holds both of EGLL's runways.
TEST_F(AirportSearchTest, PrefixAndDetailedAirportsDrawOnlyEGLL) {
  WriteRunwayFile({TestRunway("27", {{5, "EGKK.EGKK"}}), TestRunway("27", {{5, "EGLL.EGLL"}}),
                   TestRunway("27", {{5, "KORD.KORD"}}), TestRunway("09", {{5, "EGLL.EGLL"}, {1, "90"}})});
  window.txtRandomAirportPrefix.SetText("EG");
  window.chkDetailedAirports.SetValue(1);
  for (double r : {0.0, 0.6, 0.99}) {
    random.numbers = {r};
    window.cmdFindAirport(1).Click();
    EXPECT_EQ(window.txtFindAirport.Text(), "EGLL") << r;
    EXPECT_EQ(window.MilesOut(1).ListCount(), 2);
  }
}

// The prefix "ZZ" matches no line, so the draw shows its message and leaves the airport text
// empty.
TEST_F(AirportSearchTest, NoCandidateSaysSo) {
  WriteRunwayFile({TestRunway("27")});
  window.txtRandomAirportPrefix.SetText("ZZ");
  window.cmdFindAirport(1).Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"No runways match the random runway filters used.\r\n"
                                                   "Please use different filters or leave the filters clear."});
  EXPECT_EQ(window.txtFindAirport.Text(), "");
}

// A runway data file that cannot be read is named in a box; the search then goes on as with an
// empty file, and the draw draws nothing.
TEST_F(AirportSearchTest, ARunwayFileThatCannotBeReadIsNamedAndReadAsEmpty) {
  struct Case {
    int button;  // 0: find the airport typed, 1: draw one
    std::vector<std::string> after;  // the boxes after the one that names the file
  };
  const Case cases[] = {{0, {"No runway file!", "Could not find airport: KTST"}}, {1, {}}};
  WriteRunwayFile({TestRunway("27")});
  const std::string path = folder.Folder() + "FSX/AVDR2011.TXT";
  // Removing every permission means that only a process acting as an ordinary user is refused the
  // file.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    window.txtFindAirport.SetText(c.button == 0 ? "KTST" : "");
    dialogs.shown.clear();
    {
      // The user is active only for the click inside this scope. A superuser ignores file
      // permissions, so the test is skipped when the switch cannot be made.
      testsupport::OrdinaryUser user(folder.Root());
      if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
      window.cmdFindAirport(c.button).Click();
    }
    std::vector<std::string> expected = {"Cannot read " + path + ": Permission denied\r\n\r\n" +
                                         (c.button == 0 ? "The airport's runways were not read." : "No runway was drawn.")};
    // After the box naming the file, the find button shows "No runway file!" and then not-found,
    // while the draw shows nothing more.
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(ShownTexts(), expected);
    EXPECT_EQ(window.MilesOut(1).ListCount(), 0);
    EXPECT_TRUE(window.cmdFindAirport(0).Enabled());
  }
}

TEST_F(AirportSearchTest, WithoutFiltersADrawOnALineWithoutACodeDoesNothing) {
  WriteRunwayFile({TestRunway("27")});  // the file ends with a line end: its last line is empty
  // 0.99 lands on the empty line after the last line end. Without filters, that draw leaves the
  // airport text empty, while 0.0 lands on the KTST line.
  random.numbers = {0.99};
  window.cmdFindAirport(1).Click();
  EXPECT_EQ(window.txtFindAirport.Text(), "");
  random.numbers = {0.0};
  window.cmdFindAirport(1).Click();
  EXPECT_EQ(window.txtFindAirport.Text(), "KTST");
}

// Checking one approach start unchecks the one checked before it, and unchecking base leaves none
// of the three checked.
TEST_F(AirportSearchTest, AtMostOneApproachStartIsChecked) {
  window.chkOffsetApproach.SetValue(1);
  window.chkDownwind.SetValue(1);
  EXPECT_EQ(window.chkOffsetApproach.Value(), 0);
  window.chkBase.SetValue(1);
  EXPECT_EQ(window.chkDownwind.Value(), 0);
  window.chkBase.SetValue(0);
  EXPECT_EQ(window.chkOffsetApproach.Value() + window.chkDownwind.Value() + window.chkBase.Value(), 0);
}

// Relative wind enables the frame and its direction options, and it disables the typed direction
// box, setting its text to two blanks. Turning relative wind off reverses which controls are
// enabled, but the blanks stay.
TEST_F(AirportSearchTest, RelativeWindSwitchesTheDirectionControls) {
  window.SurfaceWindSpeed(1).SetText("10");
  window.chkRelativeSurfaceWindDirection.SetValue(1);
  EXPECT_TRUE(window.FrameRelativeSurfaceWindDirection.Enabled());
  EXPECT_TRUE(window.rbWindDirection(0).Enabled());
  EXPECT_FALSE(window.SurfaceWindSpeed(1).Enabled());
  EXPECT_EQ(window.SurfaceWindSpeed(1).Text(), "  ");
  window.chkRelativeSurfaceWindDirection.SetValue(0);
  EXPECT_FALSE(window.rbWindDirection(6).Enabled());
  EXPECT_TRUE(window.SurfaceWindSpeed(1).Enabled());
  EXPECT_EQ(window.SurfaceWindSpeed(1).Text(), "  ");
}

}  // namespace
}  // namespace vantorra::approach
