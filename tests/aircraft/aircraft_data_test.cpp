/*
 * Tests how aircraft figures load onto the main window's aircraft page from an FSX aircraft.cfg or
 * a published .avr file, and how each file's path is found from the aircraft file the simulator
 * reports. Each test links a simulator through the fixture and writes files into the temporary
 * program folder. It then calls LoadAircraftData and reads the page's boxes back as text. The cfg
 * cases cover the derived notch and gear speeds, numbers under a comma locale, and malformed
 * values. The others cover property checkboxes, missing sources, path lookup and resetting the
 * page. Boxes a load does not touch keep the form's initial texts: "88.8" for deflections and
 * "88888" for speeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/aircraft_data.h"
#include "aircraft_fixture.h"

namespace vantorra::testsupport {
namespace {

using aircraft::DataSource;
using aircraft::LoadAircraftData;

// Adds readers for the nine notch rows, indices 0 to 8, and a writer of a minimal FSX cfg.
class AircraftData : public AircraftTest {
 protected:
  std::vector<std::string> NotchSpeeds() {
    std::vector<std::string> speeds;
    for (int i = 0; i <= 8; ++i) speeds.push_back(f().txtFlapSpeed(i).Text());
    return speeds;
  }
  std::vector<std::string> Deflections() {
    std::vector<std::string> degrees;
    for (int i = 0; i <= 8; ++i) degrees.push_back(f().txtFlapPos(i).Text());
    return degrees;
  }
  // An FSX aircraft.cfg with three notches of 10, 20 and 30 degrees.
  bool LoadCfg(const std::string& flapsExtra, const std::string& speeds, const std::string& more = "") {
    LinkFSX("c172");
    // flapsExtra lands inside [flaps.0], so a damaging-speed key passed there belongs to the flaps
    // section; `more` adds whole sections after the reference speeds.
    WriteCfg("c172", "[flaps.0]\r\nflaps-position.1=10\r\nflaps-position.2=20\r\nflaps-position.3=30\r\n" +
                         flapsExtra + "\r\n[Reference Speeds]\r\n" + speeds + "\r\n" + more);
    return LoadAircraftData(DataSource::SimulatorCfg);
  }
};

// One row of the spread table: the cfg's damaging and flaps-up stall speeds as written, and the
// expected texts of the three notch speeds.
struct SpreadCase {
  const char* damaging;
  const char* stall;
  std::vector<std::string> speeds;
};

TEST_F(AircraftData, CfgNotchSpeedsStartAtTheDamagingSpeedAndFallTowardsTheStallSpeed) {
  const std::vector<std::string> none(6, "0");
  // With 110 and 50, the first notch is 92 percent of 110, truncated to 101. Each later notch
  // drops Int(10 / 45 * (101 - 50)) = 11, giving 90 and 79. With a stall speed of 100 the drop is
  // Int(10 / 45 * 1) = 0.
  const SpreadCase cases[] = {
      {"110", "50", {"101", "90", "79"}},
      {"110", "100", {"101", "101", "101"}},
      {"110", "120", {"120", "120", "120"}},  // every notch below the stall speed takes its text
      {"20", "50", {"0", "0", "0"}},          // no estimate from a damaging speed of 20 or less
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.damaging) + "/" + c.stall);
    ASSERT_TRUE(LoadCfg(std::string("damaging-speed=") + c.damaging, std::string("flaps_up_stall_speed=") + c.stall));
    std::vector<std::string> expected = c.speeds;
    // The six notches the cfg does not name all read "0".
    expected.insert(expected.end(), none.begin(), none.end());
    EXPECT_EQ(NotchSpeeds(), expected);
    // Unused deflections are written as zero with one decimal, while the three given keep their
    // own text.
    EXPECT_EQ(Deflections(), (std::vector<std::string>{"10", "20", "30", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    // The stall box takes the cfg's text unchanged.
    EXPECT_EQ(f().txtIASStallCruise.Text(), c.stall);
  }
}

TEST_F(AircraftData, CfgGearSpeedIs115PercentOfTheWholeDamagingSpeedAtMost280) {
  // The product is truncated. 110 gives 126 from 126.5. 100 gives 114, not 115, because 100 times
  // 1.15 in double arithmetic falls just below 115. 100.9 is first cut to its whole part, 100. 260
  // gives 299, capped at 280.
  const std::pair<const char*, const char*> cases[] = {{"260", "280"}, {"110", "126"}, {"100", "114"}, {"100.9", "114"}};
  for (const auto& [damaging, gear] : cases) {
    SCOPED_TRACE(damaging);
    ASSERT_TRUE(LoadCfg(std::string("damaging-speed=") + damaging, "", "[contact_points]\r\ngear_system_type=1\r\n"));
    EXPECT_TRUE(f().chkRetractableGear.Checked());
    EXPECT_EQ(f().txtMaxGearExtension.Text(), gear);
  }
}

TEST_F(AircraftData, PropertiesFollowTheirOwnRules) {
  // Any number for the cfg's gear type marks the gear retractable, 0 included.
  ASSERT_TRUE(LoadCfg("damaging-speed=110", "", "[contact_points]\r\ngear_system_type=0\r\n"));
  EXPECT_TRUE(f().chkRetractableGear.Checked());
  // Without it, a fixed gear: the gear speed is "0".
  ASSERT_TRUE(LoadCfg("damaging-speed=110", ""));
  EXPECT_FALSE(f().chkRetractableGear.Checked());
  EXPECT_EQ(f().txtMaxGearExtension.Text(), "0");
  // A spoiler limit above 0 marks spoilers; 0 does not.
  ASSERT_TRUE(LoadCfg("", "", "[airplane_geometry]\r\nspoiler_limit=0.5\r\n"));
  EXPECT_TRUE(f().chkSpoilers.Checked());
  ASSERT_TRUE(LoadCfg("", "", "[airplane_geometry]\r\nspoiler_limit=0\r\n"));
  EXPECT_FALSE(f().chkSpoilers.Checked());
  // A heavy aircraft may taxi with flaps down.
  CurrentSnapshot().ZeroFuelWeightHigh = CCur(101);
  ASSERT_TRUE(LoadCfg("", ""));
  EXPECT_TRUE(f().chkFlapsDownDuringTaxi.Checked());

  // Each misc setting follows its own rule: RetractableGear 0 clears the gear, Spoilers 1 sets
  // spoilers, and a non-numeric FloatPlane leaves it unchecked.
  LinkFSX("c172");
  WritePublished("c172",
                 "[misc settings]\r\nRetractableGear=0\r\nMixtureControl=1.0\r\nSpoilers=1\r\nFloatPlane=x\r\n"
                 "FlapsDownDuringTaxi=1\r\n[reference speeds]\r\nMaxGearExtension=140\r\n");
  ASSERT_TRUE(LoadAircraftData(DataSource::Published));
  EXPECT_FALSE(f().chkRetractableGear.Checked());
  EXPECT_EQ(f().txtMaxGearExtension.Text(), "0");  // the gear speed needs retractable gear
  EXPECT_FALSE(f().chkMixtureControl.Checked());   // only "1" says yes
  EXPECT_TRUE(f().chkSpoilers.Checked());
  EXPECT_FALSE(f().chkFloatPlane.Checked());
  EXPECT_TRUE(f().chkFlapsDownDuringTaxi.Checked());
}

TEST_F(AircraftData, DataFileFillsThePageAsWritten) {
  LinkFSX("b737_800");
  const std::string path = WritePublished(
      "b737_800",
      "[flaps.0]\r\nflaps-position.1=1\r\nflaps-position.2=2.5\r\n"
      "[reference speeds]\r\nIASTooFastForFlaps0=250\r\nIASTooFastForFlaps1=x\r\nIASStallCruise=130\r\n"
      "IASStallLanding=105\r\nIASSlowDown=250\r\nMaxGearExtension=270\r\n[misc settings]\r\nRetractableGear=1\r\n");
  // A text the file replaces, showing that the published speed overwrites the box.
  f().txtIASSlowDown.SetText("88888");
  ASSERT_TRUE(LoadAircraftData(DataSource::Published));
  EXPECT_EQ(f().lblCurrentFSAircraft.Caption(), path);
  // An empty tag marks a load that found its file; a failed load leaves "X".
  EXPECT_EQ(f().lblCurrentFSAircraft.Tag(), "");
  EXPECT_EQ(Deflections(), (std::vector<std::string>{"1", "2.5", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
  // A non-numeric speed, "x" for notch 2, reads as "0", the same as the notches the file does not
  // name.
  EXPECT_EQ(NotchSpeeds(), (std::vector<std::string>{"250", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(f().txtIASStallCruise.Text(), "130");
  EXPECT_EQ(f().txtIASStallLanding.Text(), "105");
  EXPECT_EQ(f().txtIASSlowDown.Text(), "250");
  EXPECT_EQ(f().txtMaxGearExtension.Text(), "270");
  // Each load asks the installed instructor settings for their cfg data once.
  EXPECT_EQ(instructor.cfgReads, 1);
}

TEST_F(AircraftData, UnderACommaLocaleTheCfgPointBecomesACommaAndTheSpreadReadsTheLeadingNumber) {
  DecimalSeparator = ",";
  LinkFSX("c152");
  WriteCfg("c152", "[flaps.0]\r\nflaps-position.1=10.5\r\nflaps-position.2=20\r\ndamaging-speed=110\r\n"
                   "[reference speeds]\r\nflaps_up_stall_speed=50.7\r\n");
  ASSERT_TRUE(LoadAircraftData(DataSource::SimulatorCfg));
  // The cfg's decimal point is replaced by the locale's comma, and unused notches read "0,0".
  EXPECT_EQ(f().txtFlapPos(0).Text(), "10,5");
  EXPECT_EQ(f().txtFlapPos(2).Text(), "0,0");
  // The stall speed keeps only its whole part: 50 from 50.7.
  EXPECT_EQ(f().txtIASStallCruise.Text(), "50");
  // Val reads "10,5" as 10: notch 2 falls by Int(10 / 45 * 51).
  EXPECT_EQ(f().txtFlapSpeed(0).Text(), "101");
  EXPECT_EQ(f().txtFlapSpeed(1).Text(), "90");
}

TEST_F(AircraftData, BadCfgLoadsWithoutEndingTheProgramAndSetsOnlyWhatItMay) {
  LinkFSX("c172");
  f().txtIASStallLanding.SetText("61");
  WriteCfg("c172",
           "[flaps.0]\r\nflaps-position.1=\t10\r\nflaps-position.2=twenty\r\nflaps-position.3=1e999\r\n"
           "damaging-speed=40000\r\n[reference speeds]\r\nflaps_up_stall_speed=fast\r\n"
           "full_flaps_stall_speed=\r\n[contact_points]\r\ngear_system_type=x\r\n");
  ASSERT_TRUE(LoadAircraftData(DataSource::SimulatorCfg));
  // No dialog appears; every bad value is passed over quietly.
  EXPECT_TRUE(capture.dialogs.shown.empty());
  // Box 1 holds "twenty" and box 2 the out-of-range 1e999, and both fall back to "0.0".
  EXPECT_EQ(f().txtFlapPos(1).Text(), "0.0");
  EXPECT_EQ(f().txtFlapPos(2).Text(), "0.0");
  EXPECT_EQ(f().txtFlapSpeed(1).Text(), "0");
  EXPECT_EQ(f().txtIASStallCruise.Text(), "88888");  // kept: no number in the file
  // An empty full_flaps_stall_speed leaves the landing stall box as it was set before the load.
  EXPECT_EQ(f().txtIASStallLanding.Text(), "61");
  // gear_system_type=x is not a number, so, unlike 0, it does not mark the gear retractable.
  EXPECT_FALSE(f().chkRetractableGear.Checked());
  EXPECT_EQ(f().txtMaxGearExtension.Text(), "0");

  // A damaging speed of 40000 kt: a first notch of 36800 kt takes 32 bits, and the gear is capped.
  WriteCfg("c172", "[flaps.0]\r\nflaps-position.1=10\r\ndamaging-speed=40000\r\n[contact_points]\r\n"
                   "gear_system_type=1\r\n");
  ASSERT_TRUE(LoadAircraftData(DataSource::SimulatorCfg));
  EXPECT_TRUE(capture.dialogs.shown.empty());
  EXPECT_EQ(f().txtFlapSpeed(0).Text(), "88888");  // the stall box's text is above it
  EXPECT_EQ(f().txtMaxGearExtension.Text(), "280");
}

// The largest Double is written with 15 digits as 1.79769313486232E+308, a little beyond it: the
// page's own text reads back, as the spread of the notch speeds reads it.
TEST_F(AircraftData, TheLargestDeflectionReadsBackFromThePage) {
  // The second deflection is either an ordinary 10 or the most negative Double. In both cases the
  // first notch speed stays the 101 that 110 and 50 give.
  for (const char* second : {"10", "-1.7976931348623157E308"}) {
    SCOPED_TRACE(second);
    LinkFSX("c172");
    WriteCfg("c172", std::string("[flaps.0]\r\nflaps-position.1=1.7976931348623157E308\r\nflaps-position.2=") + second +
                         "\r\ndamaging-speed=110\r\n[reference speeds]\r\nflaps_up_stall_speed=50\r\n");
    ASSERT_TRUE(LoadAircraftData(DataSource::SimulatorCfg));
    EXPECT_TRUE(capture.dialogs.shown.empty());
    EXPECT_EQ(f().txtFlapPos(0).Text(), "1.79769313486232E+308");
    EXPECT_EQ(f().txtFlapSpeed(0).Text(), "101");
  }
}

TEST_F(AircraftData, MissingSourceReturnsFalseAndChangesNothing) {
  LinkFSX("c172");
  WritePublished("c172", "[reference speeds]\r\nIASStallCruise=44\r\n");
  // Neither a user .avu nor an aircraft.cfg is written, so both loads fail even though a published
  // file is present.
  for (DataSource source : {DataSource::User, DataSource::SimulatorCfg}) {
    EXPECT_FALSE(LoadAircraftData(source));
    EXPECT_EQ(f().lblCurrentFSAircraft.Tag(), "X");
    EXPECT_EQ(f().lblCurrentFSAircraft.Caption(), "");
    // Failed loads leave the page's boxes at the form's initial texts.
    EXPECT_EQ(f().txtFlapPos(0).Text(), "88.8");
    EXPECT_EQ(f().txtFlapSpeed(0).Text(), "88888");
  }
  // aircraft.cfg of a simulator other than FS2002, FS2004 and FSX is never found.
  WriteCfg("c172", "[flaps.0]\r\ndamaging-speed=110\r\n");
  f().lblSim.SetCaption("FS98");
  // An empty path is how a source without a findable file is reported.
  EXPECT_EQ(aircraft::AircraftDataPath(DataSource::SimulatorCfg), "");
  EXPECT_FALSE(LoadAircraftData(DataSource::SimulatorCfg));
}

TEST_F(AircraftData, PathsTakeTheReportedFolderWithEitherSeparatorAndAnyLetterCase) {
  f().lblSim.SetCaption("FS2004");
  // FS2004's folder comes from its settings box, and the reported aircraft path is taken relative
  // to it.
  f().txtFS2004Folder.SetText(folder.Folder() + "fs9/");
  ReportAircraftFile("Aircraft\\C172\\c172.air");
  const std::string cfg = folder.Write("fs9/aircraft/c172/Aircraft.CFG", "[flaps.0]\r\nflaps-position.1=10\r\n");
  folder.Write("aircraft/C172.AVR", "[reference speeds]\r\nIASStallCruise=44\r\n");
  // The files on disk differ in letter case from the names built here, so the lookup ignores case.
  // The returned cfg path keeps the reported folder text with its backslashes and the name
  // aircraft.cfg. The published path is named after the reported folder, C172, with .avr.
  EXPECT_EQ(aircraft::AircraftDataPath(DataSource::SimulatorCfg), folder.Folder() + "fs9/Aircraft\\C172\\aircraft.cfg");
  EXPECT_EQ(aircraft::AircraftDataPath(DataSource::Published), folder.Folder() + "Aircraft/C172.avr");
  ASSERT_TRUE(LoadAircraftData(DataSource::SimulatorCfg));
  EXPECT_EQ(f().txtFlapPos(0).Text(), "10");
  ASSERT_TRUE(LoadAircraftData(DataSource::Published));
  EXPECT_EQ(f().txtIASStallCruise.Text(), "44");

  f().lblSim.SetCaption("FSX");
  // FSX reports an absolute path, which is used as it stands.
  ReportAircraftFile(folder.Folder() + "fsx\\SimObjects\\Airplanes\\c172\\c172.air");
  EXPECT_EQ(aircraft::AircraftDataPath(DataSource::SimulatorCfg),
            folder.Folder() + "fsx\\SimObjects\\Airplanes\\c172\\aircraft.cfg");
}

TEST_F(AircraftData, ResetClearsNotchesAndPropertiesButNotTheSpeeds) {
  f().chkSpoilers.SetValue(1);
  f().txtIASStallCruise.SetText("50");
  DecimalSeparator = ",";
  // Reset writes the cleared deflections with the current decimal separator.
  aircraft::ResetAircraftTab();
  EXPECT_FALSE(f().chkSpoilers.Checked());
  EXPECT_EQ(f().txtFlapPos(8).Text(), "0,0");
  EXPECT_EQ(f().txtFlapSpeed(8).Text(), "0");
  EXPECT_EQ(f().txtFlapPos(9).Text(), "88.8");  // the tenth box is not a notch
  EXPECT_EQ(f().txtIASStallCruise.Text(), "50");
}

}  // namespace
}  // namespace vantorra::testsupport
