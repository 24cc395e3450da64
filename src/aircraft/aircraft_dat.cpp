#include "aircraft/aircraft_dat.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "aircraft/number_text.h"
#include "core/checked.h"
#include "core/file_failure_box.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/text.h"
#include "core/trap.h"

namespace vantorra::aircraft {
namespace {

const char* const kCrLf = "\r\n";

// Calls each(line) for every line of text until it returns false; CR LF, LF and CR all end a
// line, and a line break at the very end opens no further line.
template <class Each>
void ForEachLine(std::string_view text, Each&& each) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  while (start < end) {
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(end - start)));
    const char* stop = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<size_t>(stop - start)));
    if (cr) stop = cr;
    if (!each(std::string_view(start, static_cast<size_t>(stop - start)))) return;
    if (stop == end) return;
    start = stop + 1;
    if (*stop == '\r' && start < end && *start == '\n') ++start;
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

// The text AircraftChanged holds while it runs; nullptr otherwise.
HeldAircraftDat::Text* held = nullptr;

// Calls use(text) with the file's whole text ("" when there is none), read once while held, and
// returns true. A file that cannot be read is named in a box that says what was not done, once
// while held; false then, use not called.
template <class Use>
bool WithText(std::string_view notDone, Use&& use) {
  std::optional<std::string> unheld;
  if (!held) {
    unheld = ReadFileOrTell(AircraftDatPath(), notDone);
  } else if (!held->read) {
    held->text = ReadFileOrTell(AircraftDatPath(), notDone);
    held->read = true;
  }
  const std::optional<std::string>& text = held ? held->text : unheld;
  if (!text) return false;
  use(*text);
  return true;
}

}  // namespace

HeldAircraftDat::HeldAircraftDat() {
  if (!held) {
    held = &text_;
    owner_ = true;
  }
}

HeldAircraftDat::~HeldAircraftDat() {
  if (owner_) held = nullptr;
}

std::string AircraftDatPath() { return ProgramFolder + "Aircraft.dat"; }

std::string LoadAircraftSelection(const std::string& key) {
  return Trap("LoadAircraftSelection", [&] {
    const KeyMatcher matcher(key);
    std::optional<std::string> value;
    WithText("The aircraft's stored options were not loaded: the defaults are used.", [&](const std::string& text) {
      ForEachLine(text, [&](std::string_view line) {
        if (!matcher.Matches(line)) return true;
        value = line.substr(matcher.size());
        return false;
      });
    });
    if (!value || !LocaleNumber(*value)) return std::string("-1");
    return *value;
  });
}

void SaveAircraftSelection(const std::string& key, Integer value) {
  Trap("SaveAircraftSelection", [&] {
    const std::string number = std::to_string(value);
    const std::string entry = key + "=" + number;
    std::string text;
    bool found = false;
    bool changed = false;
    const KeyMatcher matcher(key);
    // A file that cannot be read is left as it is: what it holds besides would be lost.
    const bool read = WithText("The aircraft's option was not saved.", [&](const std::string& old) {
      text.reserve(old.size() + entry.size() + 2);
      ForEachLine(old, [&](std::string_view line) {
        if (matcher.Matches(line)) {
          changed = changed || line.substr(matcher.size()) != number;
          text += entry;
          found = true;
        } else {
          text += line;
        }
        text += kCrLf;
        return true;
      });
    });
    // A value stored already is not written again: an aircraft change sets the stored ones.
    if (!read || (found && !changed)) return;
    if (!found) text += entry + kCrLf;
    // An aircraft change stores several options, and names the file once for all of them.
    const char* notSaved = held ? "The aircraft's options were not saved." : "The aircraft's option was not saved.";
    if (WriteFileOrTell(AircraftDatPath(), text, notSaved) && held) held->text = std::move(text);
  });
}

Integer StoredWholeNumber(const std::string& key) {
  const double value = *LocaleNumber(LoadAircraftSelection(key));
  const double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max())) return -1;
  return CInt(value);
}

}  // namespace vantorra::aircraft
