#pragma once
// The simulator folders of the settings page and the runway-data generator run on them.
#include <string>

namespace vantorra::approach {

// Checks the folder and the generator's four files in the program folder, then starts the batch
// on the folder without waiting; every outcome but a start shows one box.
void GenerateRunwayData(const std::string& folder);

// The simulator folders from the registry (FS2002, FS2004, FSX); a missing value empties its box.
void GetFSRegistryValues();

// Connects the registry button, the generator buttons and GetFSRegistryValues of the window.
void ConnectSimFolderHandlers();

}  // namespace vantorra::approach
