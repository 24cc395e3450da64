// Every library includes only headers of the libraries it depends on (directly or through
// another), as src/CMakeLists.txt declares them; the build writes those lists to layers.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Layers = std::map<std::string, std::set<std::string>>;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "target: dep;dep dep" lines.
Layers ParseLayers(const std::string& text) {
  Layers layers;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    auto& deps = layers[line.substr(0, colon)];
    std::string rest = line.substr(colon + 1);
    for (char& c : rest)
      if (c == ';') c = ' ';
    std::istringstream words(rest);
    for (std::string word; words >> word;) deps.insert(word);
  }
  return layers;
}

std::set<std::string> Reachable(const Layers& layers, const std::string& target) {
  std::set<std::string> seen;
  std::vector<std::string> todo{target};
  while (!todo.empty()) {
    const std::string next = todo.back();
    todo.pop_back();
    const auto found = layers.find(next);
    if (found == layers.end()) continue;
    for (const auto& dep : found->second)
      if (seen.insert(dep).second) todo.push_back(dep);
  }
  return seen;
}

// The target a source path under src/ belongs to ("monitor/poll.cpp" -> monitor,
// "app/view/x.h" -> app_view, the program's main -> vantorra).
std::string OwnerOf(const std::string& path) {
  if (path == "app/main.cpp") return "vantorra";
  const auto slash = path.find('/');
  const std::string folder = path.substr(0, slash);
  if (path.compare(slash + 1, 5, "view/") == 0) return folder + "_view";
  return folder;
}

// One text per include of a library the owner does not depend on: "file:line: includes ...".
std::vector<std::string> LayerViolations(const Layers& layers, const std::string& path, const std::string& content) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([A-Za-z0-9_]+)/([^"]*)")re");
  std::vector<std::string> violations;
  const std::string owner = OwnerOf(path);
  const std::set<std::string> allowed = Reachable(layers, owner);
  std::istringstream lines(content);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    std::string included = match[1];
    if (!layers.count(included)) continue;  // a system or test header, not a library of ours
    if (match[2].str().rfind("view/", 0) == 0) included += "_view";
    if (included == owner || allowed.count(included)) continue;
    violations.push_back(path + ":" + std::to_string(number) + ": " + owner + " includes " + match[1].str() + "/" +
                         match[2].str() + ", but does not depend on " + included);
  }
  return violations;
}

Layers BuiltLayers() { return ParseLayers(ReadAll(VANTORRA_LAYERS_FILE)); }

TEST(Layering, EveryIncludeOfTheSourceTreeFollowsTheDeclaredDependencies) {
  const Layers layers = BuiltLayers();
  ASSERT_TRUE(layers.count("core")) << "no layers read from " << VANTORRA_LAYERS_FILE;
  const fs::path src = fs::path(VANTORRA_SOURCE_DIR) / "src";
  std::vector<std::string> violations;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string path = fs::relative(entry.path(), src).generic_string();
    EXPECT_TRUE(layers.count(OwnerOf(path))) << path << " lies in a folder that is no library";
    for (auto& v : LayerViolations(layers, path, ReadAll(entry.path()))) violations.push_back(v);
  }
  for (const auto& v : violations) ADD_FAILURE() << v;
}

TEST(Layering, AnUpwardIncludeIsNamedWithItsFileAndLine) {
  const Layers layers = BuiltLayers();
  const auto violations = LayerViolations(layers, "simlink/sim_link.cpp",
                                          "#include \"core/types.h\"\n#include \"monitor/fs_polling.h\"\n");
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0],
            "simlink/sim_link.cpp:2: simlink includes monitor/fs_polling.h, but does not depend on monitor");
}

TEST(Layering, DependenciesCountThroughOtherLibrariesAndViewsStayWithTheirOwn) {
  const Layers layers = ParseLayers("core: platform\nform: core\napp: form\napp_view: app\nplatform: \n");
  EXPECT_TRUE(LayerViolations(layers, "app/view/w.cpp", "#include \"platform/x.h\"\n").empty());
  EXPECT_TRUE(LayerViolations(layers, "app/x.cpp", "#include \"core/y.h\"\n#include <QString>\n").empty());
  EXPECT_EQ(LayerViolations(layers, "app/x.cpp", "#include \"app/view/w.h\"\n").size(), 1u);
  EXPECT_EQ(LayerViolations(layers, "form/x.cpp", "  #  include \"app/y.h\"\n").size(), 1u);
}

}  // namespace
