#pragma once
// The program's runway-data generator (data/AVDRRwy.bat) run on a simulator folder, as the
// program runs it. Header only.
#include <filesystem>
#include <string>

#include "support/run_program.h"

namespace vantorra::testsupport {

// Makes AVDR2011.TXT in the simulator folder `sim` from its Scenery/airports.txt; its path, or ""
// when the generator failed.
inline std::string GenerateRunwayData(const std::filesystem::path& sim) {
  if (!RunProgram({"sh", VANTORRA_SOURCE_DIR "/data/AVDRRwy.bat", sim.string()})) return "";
  return (sim / "AVDR2011.TXT").string();
}

// The same on a copy of the stand-in's own scenery list, put into `sim` first.
inline std::string GenerateStandInRunwayData(const std::filesystem::path& sim) {
  std::error_code failed;
  std::filesystem::create_directories(sim / "Scenery", failed);
  std::filesystem::copy_file(VANTORRA_SOURCE_DIR "/sim/folder/Scenery/airports.txt", sim / "Scenery" / "airports.txt",
                             std::filesystem::copy_options::overwrite_existing, failed);
  return failed ? "" : GenerateRunwayData(sim);
}

}  // namespace vantorra::testsupport
