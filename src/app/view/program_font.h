#pragma once
// The face the program's windows are laid out with. It is asked for by name, so the fixed-size
// main window looks the same whatever the system's default font is; scripts/install-deps.sh
// installs it (fonts-dejavu-core).
#include <QFont>

namespace vantorra::view {

inline constexpr char kProgramFontFamily[] = "DejaVu Sans";
inline constexpr int kProgramFontPoints = 9;

// Makes the program's face the application's font, for every window opened from here on.
void UseProgramFont();

}  // namespace vantorra::view
