#include "sim_folder.h"

#include <filesystem>
#include <system_error>

#include "file_text.h"
#include "standin_aircraft.h"

namespace vantorra::sim {
namespace fs = std::filesystem;

namespace {

// Whether a file of the stand-in's set found in the folder is kept: anything there is, but for a
// plain empty file. The stand-in's own files are never empty; an empty one is what a start of an
// earlier stand-in, stopped as it copied the file, left.
bool Kept(const fs::path& path) {
  std::error_code code;
  const fs::file_status status = fs::symlink_status(path, code);
  if (!fs::exists(status)) return false;
  return !fs::is_regular_file(status) || fs::file_size(path, code) != 0;
}

// Writes every file below source to the same place below target, each whole (WriteFileText), and
// keeps those there (Kept).
bool CopyTree(const fs::path& source, const fs::path& target, std::string& error) {
  std::error_code code;
  fs::create_directories(target, code);
  for (auto it = fs::recursive_directory_iterator(source, code); !code && it != fs::recursive_directory_iterator();
       it.increment(code)) {
    const fs::path to = target / it->path().lexically_relative(source);
    if (it->is_directory()) {
      fs::create_directories(to, code);
    } else if (!Kept(to)) {
      const std::optional<std::string> bytes = ReadFileText(it->path());
      if (!bytes) {
        error = "cannot read " + it->path().string();
        return false;
      }
      if (!WriteFileText(to, *bytes, code)) {
        error = to.string() + ": " + code.message();
        return false;
      }
    }
    if (code) break;
  }
  if (code) error = source.string() + ": " + code.message();
  return !code;
}

}  // namespace

std::string StandInFilesFolder() {
  std::error_code code;
  const fs::path executable = fs::read_symlink("/proc/self/exe", code);
  if (!code) {
    const fs::path installed = executable.parent_path().parent_path() / "share" / "vantorra-sim";
    if (fs::is_directory(installed, code)) return installed.string();
  }
  return VANTORRA_SIM_FILES_DIR;
}

bool FillSimFolder(const std::string& folder, uint16_t simulatorCode, const std::string& filesFolder,
                   std::string& error) {
  const fs::path files = filesFolder;
  if (!fs::is_directory(files / "folder")) {
    error = "the stand-in's files are missing: " + (files / "folder").string();
    return false;
  }
  if (!CopyTree(files / "folder", folder, error)) return false;
  const fs::path tree = simulatorCode == 8 ? fs::path(folder) / "SimObjects" / "Airplanes" : fs::path(folder) / "Aircraft";
  for (const auto& aircraft : StandInAircraftList()) {
    if (!CopyTree(files / "aircraft" / aircraft.key, tree / aircraft.key, error)) return false;
  }
  return true;
}

}  // namespace vantorra::sim
