// The stand-in's simulator folder and its aircraft.
#include <gtest/gtest.h>

#include "options.h"
#include "sim_folder.h"
#include "standin_aircraft.h"
#include "support/temp_folder.h"

namespace vantorra::sim {
namespace {

const std::string kFiles = std::string(VANTORRA_SOURCE_DIR) + "/sim";

TEST(SimFolder, FillsTheFSXTreeAndKeepsFilesAlreadyThere) {
  testsupport::TempFolder sim{"vantorra-simfolder"};
  sim.Write("Scenery/airports.txt", "mine");
  std::string error;
  ASSERT_TRUE(FillSimFolder(sim.Folder(), 8, kFiles, error)) << error;
  EXPECT_EQ(sim.Read("Scenery/airports.txt"), "mine");
  EXPECT_TRUE(sim.Exists("modules"));
  for (const char* folder : {"c152", "c172", "b737_800"}) {
    const std::string cfg = sim.Read(std::string("SimObjects/Airplanes/") + folder + "/aircraft.cfg");
    EXPECT_NE(cfg.find("title=" + std::string(FindStandInAircraft(folder)->title) + "\r\n"), std::string::npos)
        << folder;
  }
  EXPECT_FALSE(sim.Exists("Aircraft"));

  testsupport::TempFolder fresh{"vantorra-simfolder"};
  ASSERT_TRUE(FillSimFolder(fresh.Folder() + "FSX/", 8, kFiles, error)) << error;
  EXPECT_EQ(fresh.Read("FSX/Scenery/airports.txt").rfind("; Scenery list", 0), 0u);
  EXPECT_TRUE(fresh.Exists("FSX/Flight Plans/KSFO to KPAO.PLN"));
  EXPECT_TRUE(fresh.Exists("FSX/Flight Plans/KGRB to KOSH.PLN"));
}

TEST(SimFolder, OlderSimulatorsKeepTheirAircraftInTheAircraftFolder) {
  testsupport::TempFolder sim{"vantorra-simfolder"};
  std::string error;
  ASSERT_TRUE(FillSimFolder(sim.Folder(), 7, kFiles, error)) << error;
  EXPECT_TRUE(sim.Exists("Aircraft/b737_800/aircraft.cfg"));
  EXPECT_FALSE(sim.Exists("SimObjects"));
  EXPECT_FALSE(FillSimFolder(sim.Folder(), 7, sim.Path("nothing"), error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(SimFolder, AircraftChoiceSetsTitleAirFileAndWeights) {
  struct Case {
    const char* aircraft;
    uint16_t code;
    const char* folder;
    const char* path;
  };
  const Case cases[] = {
      {"c172", 8, "/data/FSX/", "/data/FSX/SimObjects\\Airplanes\\c172\\c172.air"},
      {"b737_800", 8, "/data/FSX", "/data/FSX/SimObjects\\Airplanes\\b737_800\\b737_800.air"},
      {"c152", 7, "/data/FS9/", "Aircraft\\c152\\c152.air"},
      {"c152", 6, "", "Aircraft\\c152\\c152.air"},
  };
  for (const Case& c : cases) {
    AircraftState state = DefaultAircraft();
    ApplyAircraft(state, *FindStandInAircraft(c.aircraft), c.code, c.folder);
    EXPECT_EQ(state.airFilePath, c.path) << c.aircraft;
    EXPECT_EQ(state.title, FindStandInAircraft(c.aircraft)->title);
  }
  AircraftState jet = DefaultAircraft();
  ApplyAircraft(jet, *FindStandInAircraft("b737_800"), 8, "/x/");
  EXPECT_GT(jet.zeroFuelWeightLb, 100000);  // a heavy aircraft for the program
  EXPECT_EQ(jet.engineCount, 2);
  EXPECT_TRUE(jet.engines[1].combustion);
  AircraftState trainer = DefaultAircraft();
  ApplyAircraft(trainer, *FindStandInAircraft("c152"), 8, "/x/");
  EXPECT_LT(trainer.zeroFuelWeightLb, 100000);
}

TEST(SimFolder, SwitchesNameTheFolderAndAKnownAircraft) {
  std::string error;
  const auto options = ParseOptions({"--sim-folder", "/tmp/fsx", "--aircraft", "b737_800"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->simFolder, "/tmp/fsx");
  EXPECT_EQ(options->aircraft, "b737_800");
  EXPECT_FALSE(ParseOptions({"--aircraft", "a380"}, error));
  EXPECT_NE(error.find("unknown aircraft: a380"), std::string::npos);
  EXPECT_FALSE(ParseOptions({"--sim-folder"}, error));
}

}  // namespace
}  // namespace vantorra::sim
