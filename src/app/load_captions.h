#pragma once
#include <string>

namespace vantorra::app {

// Rebuilds Captions from the "[Sound Files]" section of the captions file: keys are the sound
// file names upper-cased, the first caption of a name wins, a caption keeps its commas. A missing
// file leaves Captions empty without a message; one that cannot be read leaves them empty too,
// named in a box.
void LoadCaptions(const std::string& path);

}  // namespace vantorra::app
