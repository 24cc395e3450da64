// Every library includes only headers of the libraries it depends on (directly or through
// another), as src/CMakeLists.txt declares them; the build writes those lists to layers.txt.
// Those lists in turn follow the house's order, written out below as design.md draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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

// The house's order from the bottom up: a library of the road may use the tiers below its own.
const std::vector<std::vector<std::string>> kRoad = {
    {"platform"}, {"core"},    {"form", "ini"}, {"simlink"},
    {"flight"},   {"approach"}, {"monitor"},     {"instructor", "evaluation"},
    {"app"}};
// Beside the road, used by app alone: each library stands on those named for it and may use
// them and what they may use.
const std::map<std::string, std::vector<std::string>> kBeside = {
    {"controls", {"form"}},
    {"logbook", {"form", "controls"}},
    {"scenario", {"form", "ini"}},
    {"aircraft", {"simlink", "ini"}},
};
const std::string kViewSuffix = "_view";
const std::string kProgram = "vantorra";

int RoadTier(const std::string& library) {
  for (size_t tier = 0; tier < kRoad.size(); ++tier)
    for (const auto& name : kRoad[tier])
      if (name == library) return static_cast<int>(tier);
  return -1;
}

// What the house lets a library use; nullopt for one it does not place.
std::optional<std::set<std::string>> MayUse(const std::string& target) {
  std::set<std::string> uses;
  if (target.size() > kViewSuffix.size() && target.ends_with(kViewSuffix)) {
    const std::string library = target.substr(0, target.size() - kViewSuffix.size());
    auto below = MayUse(library);
    if (!below) return std::nullopt;
    uses = *below;
    for (const auto& used : *below) uses.insert(used + kViewSuffix);
    uses.insert(library);
    return uses;
  }
  if (target == kProgram) {
    for (const auto& tier : kRoad) uses.insert(tier.begin(), tier.end());
    for (const auto& [library, on] : kBeside) uses.insert(library);
    for (auto all = uses; const auto& library : all) uses.insert(library + kViewSuffix);
    return uses;
  }
  if (const auto beside = kBeside.find(target); beside != kBeside.end()) {
    for (const auto& on : beside->second) {
      uses.insert(on);
      const auto further = MayUse(on);
      uses.insert(further->begin(), further->end());
    }
    return uses;
  }
  const int tier = RoadTier(target);
  if (tier < 0) return std::nullopt;
  for (int below = 0; below < tier; ++below) uses.insert(kRoad[below].begin(), kRoad[below].end());
  if (target == "app")
    for (const auto& [library, on] : kBeside) uses.insert(library);
  return uses;
}

// One text per declared dependency the house's order does not allow.
std::vector<std::string> OrderViolations(const Layers& layers) {
  std::vector<std::string> violations;
  for (const auto& [target, deps] : layers) {
    const auto allowed = MayUse(target);
    if (!allowed) {
      violations.push_back(target + " has no place in the house's order");
      continue;
    }
    for (const auto& dep : deps)
      if (!allowed->count(dep)) violations.push_back(target + " depends on " + dep + ", which the house's order does not allow");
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

TEST(Layering, TheDeclaredDependenciesFollowTheHousesOrder) {
  const Layers layers = BuiltLayers();
  ASSERT_TRUE(layers.count("core")) << "no layers read from " << VANTORRA_LAYERS_FILE;
  for (const auto& v : OrderViolations(layers)) ADD_FAILURE() << v;
}

TEST(Layering, TheOrderRefusesUpwardsSidewaysAndUnplacedDependencies) {
  struct Case {
    const char* layers;
    std::vector<std::string> violations;
  };
  const Case cases[] = {
      {"simlink: form core\nmonitor: approach flight\napp: aircraft logbook monitor\n", {}},
      {"flight: approach\n", {"flight depends on approach, which the house's order does not allow"}},
      {"instructor: evaluation\n", {"instructor depends on evaluation, which the house's order does not allow"}},
      // Beside the road: only what a library stands on, and only app uses it.
      {"scenario: ini form core platform\naircraft: simlink\n", {}},
      {"controls: flight\n", {"controls depends on flight, which the house's order does not allow"}},
      {"monitor: aircraft\n", {"monitor depends on aircraft, which the house's order does not allow"}},
      {"logbook: controls\nscenario: controls\n",
       {"scenario depends on controls, which the house's order does not allow"}},
      // Views: their library, and the views of what it may use.
      {"controls_view: controls form_view\nlogbook_view: logbook form_view controls_view\n", {}},
      {"form_view: form controls_view\n",
       {"form_view depends on controls_view, which the house's order does not allow"}},
      {"vantorra: logbook_view app_view app\n", {}},
      {"telemetry: core\n", {"telemetry has no place in the house's order"}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderViolations(ParseLayers(c.layers)), c.violations) << c.layers;
}

}  // namespace
