#pragma once
// The program's writable folder and its first-start files.
#include <string>
#include <vector>

namespace vantorra::app {

// The program folder, with a trailing "/": the value after "--program-folder" in arguments,
// else $VANTORRA_HOME, else $XDG_DATA_HOME/vantorra, else ~/.local/share/vantorra. As the
// program's text (Windows-1252).
std::string ResolveProgramFolder(const std::vector<std::string>& arguments);

// The read-only data the program ships: share/vantorra beside the installed executable, or the
// source tree's data folder when running from the build tree.
std::string InstalledDataFolder();

// Creates the program folder and copies into it every file of the data folder that it lacks;
// existing files are never overwritten.
void FillProgramFolder(const std::string& programFolder, const std::string& dataFolder);

}  // namespace vantorra::app
