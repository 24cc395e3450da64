// The program's published aircraft files and the stand-in's aircraft.cfg files, loaded as a
// session loads them, and the shared values they give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "aircraft/aircraft_options.h"
#include "aircraft_fixture.h"
#include "form/aircraft_values.h"

namespace vantorra::testsupport {
namespace {

namespace fs = std::filesystem;

class ShippedAircraft : public AircraftTest {
 protected:
  // The aircraft as the stand-in's FSX reports it, with the shipped files in place.
  void Install(const std::string& name, const char* storedSource) {
    const std::string source = VANTORRA_SOURCE_DIR;
    fs::create_directories(folder.Path("Aircraft"));
    fs::copy_file(source + "/data/Aircraft/" + name + ".avr", folder.Path("Aircraft/" + name + ".avr"),
                  fs::copy_options::overwrite_existing);
    const std::string cfgFolder = LinkFSX(name);
    fs::create_directories(cfgFolder);
    fs::copy_file(source + "/sim/aircraft/" + name + "/aircraft.cfg", cfgFolder + "aircraft.cfg",
                  fs::copy_options::overwrite_existing);
    f().lblCurrentAircraft.SetCaption(name + " title");
    folder.Write("Aircraft.dat", name + " title=" + storedSource + "\r\n");
  }
};

TEST_F(ShippedAircraft, EachAircraftLoadsFromEachSourceWithItsFigures) {
  struct Case {
    const char* aircraft;
    const char* source;  // stored data source: "1" published, "0" aircraft.cfg
    const char* file;    // the end of the loaded file's path
    Long stall, landingStall, firstNotchSpeed, thirdNotchSpeed, gear;
    Long fullFlaps;      // flap position of the last notch
    bool spoilers, flapsDownDuringTaxi;
  };
  const Case cases[] = {
      {"c152", "1", "Aircraft/c152.avr", 40, 35, 85, 85, 0, 7690, false, false},
      {"c152", "0", "c152/aircraft.cfg", 43, 39, 78, 63, 97, 7690, false, false},
      {"c172", "1", "Aircraft/c172.avr", 48, 40, 110, 85, 0, 7690, false, false},
      {"c172", "0", "c172/aircraft.cfg", 48, 40, 101, 78, 126, 7690, false, false},
      {"b737_800", "1", "Aircraft/b737_800.avr", 135, 110, 250, 250, 270, 10250, true, true},
      {"b737_800", "0", "b737_800/aircraft.cfg", 145, 108, 230, 223, 280, 10250, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aircraft) + " source " + c.source);
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    aircraft::ConnectAircraftHandlers();
    // As the stand-in's weights decode: the Boeing is heavy.
    CurrentSnapshot().ZeroFuelWeightHigh = CCur(std::string(c.aircraft) == "b737_800" ? 101 : 0);
    Install(c.aircraft, c.source);
    aircraft::AircraftChanged();

    const std::string loaded = f().lblCurrentFSAircraft.Caption();
    ASSERT_GE(loaded.size(), std::string(c.file).size());
    EXPECT_EQ(loaded.substr(loaded.size() - std::string(c.file).size()), c.file);
    EXPECT_EQ(f().optAviandraData.Value(), std::string(c.source) == "1");
    EXPECT_EQ(f().optFSData.Value(), std::string(c.source) == "0");
    EXPECT_EQ(CurrentAircraftFigures.IASStallCruise, c.stall);
    EXPECT_EQ(CurrentAircraftFigures.IASStallLanding, c.landingStall);
    EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds[0], c.firstNotchSpeed);
    EXPECT_EQ(CurrentAircraftFigures.FlapSpeeds[2], c.thirdNotchSpeed);
    EXPECT_EQ(CurrentAircraftFigures.MaxGearExtension, c.gear);
    EXPECT_EQ(CurrentAircraftFigures.FullFlapsValue, CCur(c.fullFlaps));
    EXPECT_EQ(f().chkSpoilers.Checked(), c.spoilers);
    EXPECT_EQ(f().chkFlapsDownDuringTaxi.Checked(), c.flapsDownDuringTaxi);
    EXPECT_TRUE(capture.dialogs.shown.empty());
  }
}

}  // namespace
}  // namespace vantorra::testsupport
