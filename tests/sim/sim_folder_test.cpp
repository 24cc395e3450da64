// The stand-in's simulator folder and its aircraft.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "file_text.h"
#include "options.h"
#include "sim_folder.h"
#include "standin_aircraft.h"
#include "support/resource_limit.h"
#include "support/standin.h"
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

// The FSX folder's files, each with the stand-in's file it is filled from.
struct FilledFile {
  std::string path;  // in the simulator folder
  std::string source;
};

std::vector<FilledFile> FsxFiles() {
  namespace fs = std::filesystem;
  std::vector<FilledFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(kFiles + "/folder"))
    if (entry.is_regular_file())
      files.push_back({entry.path().lexically_relative(kFiles + "/folder").string(), entry.path().string()});
  for (const auto& aircraft : StandInAircraftList())
    files.push_back({"SimObjects/Airplanes/" + std::string(aircraft.key) + "/aircraft.cfg",
                     kFiles + "/aircraft/" + std::string(aircraft.key) + "/aircraft.cfg"});
  return files;
}

// The file in the folder holds its source's bytes, all of them.
bool Whole(const testsupport::TempFolder& sim, const FilledFile& file) {
  return sim.Read(file.path) == ReadFileText(file.source);
}

// The temporary files of writes that never reached their rename, anywhere in the folder.
std::vector<std::string> Temporaries(const testsupport::TempFolder& sim) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sim.Root()))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) names.push_back(entry.path().string());
  return names;
}

// A fill that ends part-way, killed in the middle of writing a file or refused the rest of it (no
// file may grow beyond 1000 bytes here, and most of the stand-in's are longer), leaves every file
// of the folder whole or missing; the next fill completes the folder and clears what the killed
// one left.
TEST(SimFolder, AFillEndedPartWayLeavesNoPartOfAFileAndTheNextCompletesIt) {
  const struct {
    const char* what;
    void (*onTooLarge)(int);  // SIGXFSZ: the default ends the process as a kill would
    bool killed;
  } cases[] = {
      {"killed as it writes a file", SIG_DFL, true},
      {"refused the rest of a file", SIG_IGN, false},
  };
  const std::vector<FilledFile> files = FsxFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder sim{"vantorra-simfolder"};
    const auto waited = testsupport::WaitStatusUnderFileSizeLimit(
        1000,
        [&] {
          std::string error;
          return FillSimFolder(sim.Folder(), 8, kFiles, error) ? 0 : 1;
        },
        c.onTooLarge);
    ASSERT_TRUE(waited);
    const int status = *waited;
    if (c.killed) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
      EXPECT_FALSE(Temporaries(sim).empty()) << "the killed write left nothing to clear";
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
      EXPECT_EQ(Temporaries(sim), std::vector<std::string>{});
    }
    size_t missing = 0;
    for (const FilledFile& file : files) {
      if (!sim.Exists(file.path)) {
        ++missing;
      } else {
        EXPECT_TRUE(Whole(sim, file)) << file.path << " holds a part";
      }
    }
    EXPECT_GT(missing, 0u) << "the fill was not ended part-way";

    std::string error;
    ASSERT_TRUE(FillSimFolder(sim.Folder(), 8, kFiles, error)) << error;
    for (const FilledFile& file : files) EXPECT_TRUE(Whole(sim, file)) << file.path;
    EXPECT_EQ(Temporaries(sim), std::vector<std::string>{});
  }
}

// The built stand-in filling its folder under a file-size limit (ulimit -f), started with SIGXFSZ
// at its default: the limit comes back as a write error, which it reports as it does a full disk,
// naming the file it could not write, and it ends with status 1, leaving every file of the folder
// whole or missing and no temporary file behind.
TEST(SimFolder, TheStandInUnderAFileSizeLimitSaysSoAndLeavesNoPartOfAFile) {
  testsupport::TempFolder sim{"vantorra-simfolder"};
  testsupport::SimFolder sockets;
  testsupport::StandInProcess standIn(sockets, {"--sim-folder", sim.Root().string()}, VANTORRA_SIM_BINARY,
                                      {.fileSizeLimit = 1000, .keepErrors = true});
  // The bound only keeps a stand-in that goes on to serve from hanging the run.
  const testsupport::ProcessEnd end = standIn.AwaitEnd(std::chrono::seconds(60));
  EXPECT_TRUE(end.ended && WIFEXITED(end.status) && WEXITSTATUS(end.status) == 1) << "wait status " << end.status;
  const std::string message = standIn.Errors();

  const std::string prefix = "vantorra-sim: " + sim.Folder();
  const std::string suffix = ": File too large\n";
  const std::vector<FilledFile> files = FsxFiles();
  const bool reported = message.starts_with(prefix) && message.ends_with(suffix);
  EXPECT_TRUE(reported) << "its errors: \"" << message << "\"";
  if (reported) {
    const std::string named = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const FilledFile& file) { return file.path == named; }))
        << named << " is no file of the folder";
    EXPECT_FALSE(sim.Exists(named)) << named;
  }
  for (const FilledFile& file : files)
    EXPECT_TRUE(!sim.Exists(file.path) || Whole(sim, file)) << file.path << " holds a part";
  EXPECT_EQ(Temporaries(sim), std::vector<std::string>{});
}

// An empty file where one of the stand-in's own belongs is what an earlier stand-in, stopped as it
// copied the file, left: it is filled. An empty file of another name stays as it is.
TEST(SimFolder, AnEmptyFileOfItsOwnIsFilledAgain) {
  testsupport::TempFolder sim{"vantorra-simfolder"};
  sim.Write("SimObjects/Airplanes/c172/aircraft.cfg");
  sim.Write("Scenery/airports.txt");
  sim.Write("Scenery/mine.txt");
  std::string error;
  ASSERT_TRUE(FillSimFolder(sim.Folder(), 8, kFiles, error)) << error;
  for (const FilledFile& file : FsxFiles()) EXPECT_TRUE(Whole(sim, file)) << file.path;
  EXPECT_TRUE(sim.Exists("Scenery/mine.txt"));
  EXPECT_EQ(sim.Read("Scenery/mine.txt"), "");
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
