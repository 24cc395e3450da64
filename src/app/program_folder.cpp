/*
 * Finds the program's writable folder and the shipped data folder, checks that the writable folder
 * can be used, and copies the shipped files into it. Folder names travel through the program as
 * Windows-1252 text. They are turned back into UTF-8 only where std::filesystem or POSIX calls
 * touch the disk. ProgramFolderProblem and FillProgramFolder take the names the resolvers return.
 */
#include "app/program_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/globals.h"
#include "core/paths.h"
#include "core/trap.h"
#include "platform/text_codec.h"

namespace vantorra::app {
namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give an empty string, and the callers treat either as
// not given.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A folder named by the system (the environment, the command line, the executable's place) as
// program text; a name Windows-1252 cannot spell keeps its own bytes.
std::string FolderAsProgramText(const std::string& folder) {
  const std::string tidy = TidyFolder(folder);
  // The round trip changes the name only when a character has no Windows-1252 form. Such a name is
  // registered without its last character (the trailing separator), so that its own bytes are
  // kept.
  if (Win1252ToUtf8(Utf8ToWin1252(tidy)) != tidy) KeepFileSystemName(tidy.substr(0, tidy.size() - 1));
  return Utf8ToWin1252(tidy);
}

}  // namespace

std::string ResolveProgramFolder(const std::vector<std::string>& arguments) {
  std::string folder;
  // Stops at the second-to-last argument so the value after the flag always exists. A repeated
  // flag keeps its last value, and a flag given as the final argument is ignored.
  for (size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--program-folder") folder = arguments[i + 1];
  }
  if (folder.empty()) folder = Environment("VANTORRA_HOME");
  // With XDG_DATA_HOME=/data, the folder becomes /data/vantorra.
  if (folder.empty() && !Environment("XDG_DATA_HOME").empty()) folder = Environment("XDG_DATA_HOME") + "/vantorra";
  if (folder.empty()) folder = Environment("HOME") + "/.local/share/vantorra";
  std::error_code ignored;
  // If absolute() fails it returns an empty path, and the folder is then used as given. Otherwise
  // "." and ".." parts are removed lexically, without reading the disk.
  const fs::path absolute = fs::absolute(folder, ignored);
  return FolderAsProgramText(absolute.empty() ? folder : absolute.lexically_normal().string());
}

std::string InstalledDataFolder() {
  std::error_code error;
  // For an executable at /usr/bin/vantorra, the folder tried is /usr/share/vantorra.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path installed = executable.parent_path().parent_path() / "share" / "vantorra";
    if (fs::is_directory(installed, error)) return FolderAsProgramText(installed.string());
  }
  // The build-time folder is used when the link cannot be read or the installed folder does not
  // exist.
  return FolderAsProgramText(VANTORRA_DATA_DIR);
}

std::vector<std::string> FillProgramFolder(const std::string& programFolder, const std::string& dataFolder) {
  const fs::path target = Win1252ToUtf8(programFolder);
  const fs::path source = Win1252ToUtf8(dataFolder);
  std::vector<std::string> failures;
  std::error_code error;
  // A failure to create the target is not reported here; the copies that then fail report it.
  fs::create_directories(target, error);
  error.clear();
  // The walk stops at the first error in reading the source, a missing source included, and adds
  // no failure line for it.
  for (auto it = fs::recursive_directory_iterator(source, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path copy = target / it->path().lexically_relative(source);
    if (it->is_directory()) {
      std::error_code created;
      fs::create_directories(copy, created);
      if (created) {
        failures.push_back("Cannot create the folder " + Utf8ToWin1252(copy.string()) + ": " + created.message());
        // Skips the contents of a folder that could not be made, so its files add no lines of
        // their own.
        it.disable_recursion_pending();
      }
      continue;
    }
    try {
      CopyFileUntrapped(Utf8ToWin1252(it->path().string()), Utf8ToWin1252(copy.string()), false);
    } catch (const std::exception&) {
      failures.push_back(FaultOf(std::current_exception()).description);
    }
  }
  // Sorted, so the box lists the failures in name order whatever order the walk visited them in.
  std::sort(failures.begin(), failures.end());
  return failures;
}

std::string UncopiedFilesText(const std::vector<std::string>& failures) {
  constexpr size_t kLinesShown = 12;
  std::string text;
  for (size_t i = 0; i < failures.size() && i < kLinesShown; ++i) text += failures[i] + "\r\n";
  // With 15 failures, 12 lines are shown, followed by "... and 3 more.".
  if (failures.size() > kLinesShown) text += "... and " + std::to_string(failures.size() - kLinesShown) + " more.\r\n";
  return text + "\r\nThese files that come with " + ProductTitle +
         " were not copied into its program folder. The next start copies what is still missing.";
}

}  // namespace vantorra::app

namespace vantorra::app {

std::optional<std::string> ProgramFolderProblem(const std::string& programFolder) {
  const fs::path folder = Win1252ToUtf8(programFolder);
  std::error_code created, ignored;
  fs::create_directories(folder, created);
  if (!fs::is_directory(folder, ignored)) {
    // When creation reported no error but the path is still not a folder (for example, a plain
    // file with that name), ENOTDIR's text is given as the reason.
    const std::string reason = created ? created.message() : std::strerror(ENOTDIR);
    return "Cannot create the program folder " + programFolder + ": " + reason;
  }
  // Written to as the program writes its files: a new file beside the others.
  const fs::path probe = folder / (".write-test-" + std::to_string(getpid()));
  // O_EXCL with a name unique to this process makes a new file rather than opening an existing
  // one. The probe is removed straight after, so a usable folder is left unchanged.
  const int fd = open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return "Cannot write in the program folder " + programFolder + ": " + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace vantorra::app
