#pragma once
// The stand-in's simulator folder: filled from the stand-in's own files (its scenery list, its
// modules folder and the aircraft.cfg files of its aircraft), never overwriting a file there but
// an empty one.
#include <cstdint>
#include <string>

namespace vantorra::sim {

// Where the stand-in's files are: installed beside the executable (share/vantorra-sim) or, in a
// build tree, the source tree's sim folder.
std::string StandInFilesFolder();

// Fills folder (created when missing) for the simulator code: the scenery list, "modules" and,
// per aircraft, "SimObjects/Airplanes/<folder>/aircraft.cfg" for FSX (8) or
// "Aircraft/<folder>/aircraft.cfg" for FS2002 and FS2004. Each file is written whole, so a fill
// ended at any moment leaves a file whole or missing, and the next fill completes it. Files
// already there are kept as they are, but for an empty one: the stand-in's own files are never
// empty, and an earlier stand-in stopped as it copied one left it so. False with the reason in
// error when the folder cannot be filled.
bool FillSimFolder(const std::string& folder, uint16_t simulatorCode, const std::string& filesFolder,
                   std::string& error);

}  // namespace vantorra::sim
