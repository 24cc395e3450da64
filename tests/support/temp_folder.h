#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the object goes. Paths are handed out with "/" and a trailing "/" on Folder().
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vantorra::testsupport {

class TempFolder {
 public:
  // `prefix` names the folder (a recognisable name for one left behind by a killed test).
  explicit TempFolder(const std::string& prefix = "vantorra-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The folder itself, ending in "/".
  std::string Folder() const { return root_.string() + "/"; }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  // Writes bytes to a file (creating its folders) and returns its path.
  std::string Write(const std::string& relative, const std::string& bytes = {}) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(root_ / relative); }
  std::string MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(root_ / relative);
    return Path(relative) + "/";
  }
  // How many entries the folder itself holds (to find stray temporary files).
  std::size_t EntryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_)) ++n;
    return n;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace vantorra::testsupport
