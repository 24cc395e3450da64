#pragma once
// The program's writable folder and its first-start files.
#include <optional>
#include <string>
#include <vector>

namespace vantorra::app {

// The program folder, with a trailing "/": the value after "--program-folder" in arguments,
// else $VANTORRA_HOME, else $XDG_DATA_HOME/vantorra, else ~/.local/share/vantorra. As the
// program's text (Windows-1252); a name Windows-1252 cannot spell keeps its own bytes.
std::string ResolveProgramFolder(const std::vector<std::string>& arguments);

// The read-only data the program ships: share/vantorra beside the installed executable, or the
// source tree's data folder when running from the build tree.
std::string InstalledDataFolder();

// Why the program folder cannot be used (it cannot be created, or nothing can be written in it),
// naming it; nullopt when it can. Creates it when missing.
std::optional<std::string> ProgramFolderProblem(const std::string& programFolder);

// Creates the program folder and copies into it every file of the data folder that it lacks;
// existing files are never overwritten. Returns what could not be copied, in name order: a line
// for each file ("Cannot write <file>: <reason>"), one for a folder that could not be made
// ("Cannot create the folder <folder>: <reason>"), whose files are then not tried; empty when
// nothing failed.
std::vector<std::string> FillProgramFolder(const std::string& programFolder, const std::string& dataFolder);

// The box that names what FillProgramFolder could not copy: the first of its lines and how many
// more there are.
std::string UncopiedFilesText(const std::vector<std::string>& failures);

}  // namespace vantorra::app
