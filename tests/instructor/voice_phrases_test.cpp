// The instructor's phrase list against what the program asks for: every WAV name the sources
// request, and every name the spoken numbers, spellings and runway surfaces put together, has a
// phrase (case ignored); every phrase has its caption under the key the players look up.
#include <gtest/gtest.h>

#include <algorithm>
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
const fs::path kSource = VANTORRA_SOURCE_DIR;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Phrase {
  std::string folder;  // in the Sound folder: "Alex", "Alex/b737", ..., or "."
  std::string file;
  std::string text;
};

std::vector<Phrase> Phrases() {
  std::vector<Phrase> phrases;
  std::istringstream lines(ReadAll(kSource / "voice/phrases.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t first = line.find('|'), second = line.find('|', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    phrases.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
  }
  return phrases;
}

// The names a request can give, lower case: "x.wav" in the voice or the Sound folder,
// "b737\x.wav" in an aircraft sub-folder, "sound\x.wav" for the Sound folder's own files.
std::set<std::string> Available() {
  std::set<std::string> names;
  for (const Phrase& p : Phrases()) {
    const size_t slash = p.folder.find('/');
    names.insert(Lower(slash == std::string::npos ? p.file : p.folder.substr(slash + 1) + "\\" + p.file));
  }
  for (const auto& entry : fs::directory_iterator(kSource / "data/Sound"))
    if (entry.is_regular_file()) names.insert("sound\\" + Lower(entry.path().filename().string()));
  return names;
}

// Every WAV name written as a literal in the program's sources, as the program sees it.
std::map<std::string, std::string> RequestedInSources() {
  const std::regex literal(R"re("([^"\s#]+\.[wW][aA][vV])")re");
  std::map<std::string, std::string> requested;  // name -> where
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string text = ReadAll(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
      std::string name = std::regex_replace((*it)[1].str(), std::regex(R"(\\\\)"), "\\");
      if (name.front() == '.') continue;  // an extension put after a composed name
      requested.emplace(name, entry.path().lexically_relative(kSource).string());
    }
  }
  return requested;
}

TEST(VoicePhrases, EveryNameTheSourcesRequestHasAPhrase) {
  const std::set<std::string> available = Available();
  const auto requested = RequestedInSources();
  EXPECT_GT(requested.size(), 200u) << "the sources' names were not found";
  for (const auto& [name, where] : requested)
    EXPECT_TRUE(available.count(Lower(name))) << name << " (" << where << ") has no phrase in voice/phrases.txt";
}

TEST(VoicePhrases, ComposedNamesHavePhrases) {
  std::vector<std::string> composed;
  for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) composed.push_back(std::string(1, c) + ".wav");
  for (int n = 10; n < 20; ++n) composed.push_back(std::to_string(n) + ".WAV");
  for (int n = 20; n < 100; n += 10) composed.push_back(std::to_string(n) + ".WAV");
  for (const char* surface : {"ASPHALT", "BITUMINUS", "CONCRETE", "CORAL", "DIRT", "GRASS", "GRAVEL", "ICE", "MACADAM",
                              "OILTREATED", "PLANKS", "SAND", "SHALE", "SNOW", "STEELMATS", "TARMAC", "WATER"})
    composed.push_back(std::string("S") + surface + ".wav");
  const std::set<std::string> available = Available();
  for (const std::string& name : composed) EXPECT_TRUE(available.count(Lower(name))) << name;
}

TEST(VoicePhrases, EachNameOnceAndEveryPhraseCaptionedUnderItsKey) {
  std::map<std::string, std::string> captions;
  std::istringstream lines(ReadAll(kSource / "data/text/english.txt"));
  bool inSection = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') inSection = line == "[Sound Files]";
    const size_t equals = line.find('=');
    if (inSection && equals != std::string::npos) captions.emplace(Upper(line.substr(0, equals)), line.substr(equals + 1));
  }
  std::set<std::string> seen;
  for (const Phrase& p : Phrases()) {
    EXPECT_TRUE(seen.insert(Lower(p.folder + "/" + p.file)).second) << p.folder << "/" << p.file << " twice";
    EXPECT_TRUE(p.folder == "." || p.folder == "Alex" || p.folder.rfind("Alex/", 0) == 0) << p.folder;
    if (p.text.empty()) continue;
    // Boeing 737 and Cessna 152 files keep their sub-folder in the key; the Cessna 172's do not.
    std::string key = Upper(p.file);
    if (p.folder == "Alex/b737") key = "B737\\" + key;
    if (p.folder == "Alex/c152") key = "C152\\" + key;
    ASSERT_TRUE(captions.count(key)) << key;
    if (p.folder != "Alex/c172") {
      EXPECT_EQ(captions[key], p.text) << key;
    }
  }
}

}  // namespace
