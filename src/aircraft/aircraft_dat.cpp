#include "aircraft/aircraft_dat.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "aircraft/number_text.h"
#include "core/checked.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/trap.h"
#include "ini/ini_engine.h"

namespace vantorra::aircraft {
namespace {

const char* const kCrLf = "\r\n";

// Calls each(line) for every line of text; CR LF, LF and CR all end a line, and a line break at
// the very end opens no further line.
template <class Each>
void ForEachLine(std::string_view text, Each&& each) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      each(text.substr(start));
      return;
    }
    each(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

// Matches lines that begin with a key and "=", without regard to case.
class KeyMatcher {
 public:
  explicit KeyMatcher(const std::string& key) : upper_(UCase(key + "=")) {}
  bool Matches(std::string_view line) const {
    // The "=" is compared first: most lines of a long file fail there without any case folding.
    if (line.size() < upper_.size() || line[upper_.size() - 1] != '=') return false;
    return UCase(line.substr(0, upper_.size())) == upper_;
  }
  size_t size() const { return upper_.size(); }

 private:
  std::string upper_;
};

}  // namespace

std::string AircraftDatPath() { return ProgramFolder + "Aircraft.dat"; }

std::string LoadAircraftSelection(const std::string& key) {
  return Trap("LoadAircraftSelection", [&] {
    const std::string path = AircraftDatPath();
    std::string value;
    bool found = false;
    if (FileExists(path)) {
      const KeyMatcher matcher(key);
      const std::string text = ReadFile(path);
      ForEachLine(text, [&](std::string_view line) {
        if (found || !matcher.Matches(line)) return;
        value = line.substr(matcher.size());
        found = true;
      });
    }
    if (!found || !LocaleNumber(value)) return std::string("-1");
    return value;
  });
}

void SaveAircraftSelection(const std::string& key, Integer value) {
  Trap("SaveAircraftSelection", [&] {
    const std::string path = AircraftDatPath();
    const std::string entry = key + "=" + std::to_string(value);
    std::string text;
    bool found = false;
    if (FileExists(path)) {
      const KeyMatcher matcher(key);
      const std::string old = ReadFile(path);
      text.reserve(old.size() + entry.size() + 2);
      ForEachLine(old, [&](std::string_view line) {
        if (matcher.Matches(line)) {
          text += entry;
          found = true;
        } else {
          text += line;
        }
        text += kCrLf;
      });
    }
    if (!found) text += entry + kCrLf;
    WriteINIFile(path, text);
  });
}

Integer StoredWholeNumber(const std::string& key) {
  const double value = *LocaleNumber(LoadAircraftSelection(key));
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max())) return -1;
  return CInt(value);
}

}  // namespace vantorra::aircraft
