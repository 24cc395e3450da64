#pragma once
// The pilot's picture on the scenario frame.
#include <string>

namespace vantorra::scenario {

// The picture box: 80 x 80 pixels with its top-left corner at (16, 56) in the scenario frame.
inline constexpr int kPictureBoxSize = 80;
inline constexpr int kPictureBoxLeft = 16;
inline constexpr int kPictureBoxTop = 56;

// Shows the picture file centred in the box. An empty path hides the picture and clears its
// path label. A missing file, a picture larger than the box either way and a file that is no
// readable picture change nothing; no message is ever shown.
void SetPilotImage(const std::string& path);

}  // namespace vantorra::scenario
