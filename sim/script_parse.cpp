// Reading a flight script: keyframe lines of key=value pairs into one track per key.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "script.h"
#include "file_text.h"
#include "script_keys.h"

namespace vantorra::sim {
namespace {

// Only space and tab count as blanks, both for splitting tokens and for telling an indented
// continuation line from a keyframe line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line without its comment and its line end; "#" inside quotes is kept.
std::string_view StripComment(std::string_view line) {
  // A double quote always toggles the quoted state and has no escape, so a # after an unclosed
  // quote is kept and Tokens then reports the open quote.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

// Blank-separated tokens; a quoted part keeps its blanks and loses its quotes.
bool Tokens(std::string_view line, std::vector<std::string>& tokens, std::string& error) {
  std::string token;
  bool quoted = false;
  bool inToken = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inToken = true;
    } else if (IsBlank(c) && !quoted) {
      if (inToken) tokens.push_back(token);
      token.clear();
      inToken = false;
    } else {
      token += c;
      inToken = true;
    }
  }
  if (quoted) {
    error = "a quoted value is not closed";
    return false;
  }
  if (inToken) tokens.push_back(token);
  return true;
}

// A finite number: "nan", "inf" and "infinity" (which from_chars takes, in any case) are none.
bool ParseNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  // from_chars does not take a leading plus sign, so it is dropped first; "+12.5" reads as 12.5.
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12ft" fails because from_chars stops before the f.
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseWhole(std::string_view text, double& value) {
  int base = 10;
  // A 0x or 0X prefix followed by at least one character switches to hexadecimal, so lights=0x1F
  // reads as 31; a bare 0x is read in base 10 and fails on the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  // Values beyond int's range fail with result_out_of_range, and nothing may follow the digits.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
  value = static_cast<double>(number);
  return true;
}

bool ParseFlag(std::string_view text, double& value) {
  // Only these exact lowercase words are flags; TRUE or 2 is a bad value.
  if (text == "1" || text == "on" || text == "true" || text == "yes") {
    value = 1;
  } else if (text == "0" || text == "off" || text == "false" || text == "no") {
    value = 0;
  } else {
    return false;
  }
  return true;
}

// hh:mm or hh:mm:ss into seconds of the day.
bool ParseClock(std::string_view text, double& value) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  while (count < 3) {
    const size_t colon = text.find(':');
    const std::string_view part = text.substr(0, colon);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
    // Each part must be a whole decimal number and nothing else; an empty part, as in 09::00,
    // fails.
    if (error != std::errc{} || end != part.data() + part.size() || part.empty()) return false;
    ++count;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  // At least hours and minutes are needed, so 9 alone fails. The ranges allow at most 23:59:59, or
  // 86399 seconds, and they reject the minus signs from_chars accepts.
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59 || parts[0] < 0 || parts[1] < 0 || parts[2] < 0)
    return false;
  // 09:30 and 09:30:00 both give 34200.
  value = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
  return true;
}

bool ParseValue(const ScriptKey& key, const std::string& text, ScriptPoint& point) {
  // The clock is recognised by the key's blend before the type of its value is looked at, so zulu
  // is read as hh:mm:ss and not as a number.
  if (key.blend == Blend::Clock) return ParseClock(text, point.number);
  return std::visit(
      [&](auto access) {
        using Value = std::remove_cvref_t<decltype(access(std::declval<AircraftState&>(), 0))>;
        if constexpr (std::is_same_v<Value, std::string>) {
          point.text = text;
          return true;
        } else if constexpr (std::is_same_v<Value, bool>) {
          return ParseFlag(text, point.number);
        } else if constexpr (std::is_same_v<Value, int>) {
          return ParseWhole(text, point.number);
        } else {
          return ParseNumber(text, point.number) && std::abs(point.number) <= kLargestScriptNumber;
        }
      },
      key.access);
}

ScriptTrack& TrackFor(FlightScript& script, const ScriptKey* key, int index) {
  // Linear search on key and index: a key given in many keyframes shares one track, while n1_1 and
  // n1_2 get two. A new track is appended in the order keys first appear. The returned reference
  // holds only until the next append may move the vector, so callers use it at once.
  for (ScriptTrack& track : script.tracks)
    if (track.key == key && track.index == index) return track;
  script.tracks.push_back({key, index, {}});
  return script.tracks.back();
}

}  // namespace

bool FlightScript::Gives(std::string_view name) const {
  // Matches by name only, so any numbered track counts: Gives("n1") is true when the script gives
  // n1_3.
  for (const ScriptTrack& track : tracks)
    if (track.key->name == name) return true;
  return false;
}

std::optional<FlightScript> ParseFlightScript(std::string_view text, std::string& error) {
  FlightScript script;
  bool haveKeyframe = false;
  double time = 0;
  int lineNumber = 0;
  // The text is copied into a stream and read line by line. lineNumber counts every line, blank
  // and comment lines too, so errors point at the file's own lines.
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++lineNumber;
    const std::string_view line = StripComment(raw);
    std::vector<std::string> tokens;
    std::string fault;
    if (!Tokens(line, tokens, fault)) {
      error = "line " + std::to_string(lineNumber) + ": " + fault;
      return std::nullopt;
    }
    // Lines holding only blanks or a comment are passed over; past this point the line holds a
    // token, so line.front() below exists.
    if (tokens.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };

    size_t first = 0;
    // A line starting with anything but a blank is a keyframe line whose first token is the time;
    // an indented line keeps the time of the keyframe above it.
    if (!IsBlank(line.front())) {
      double next = 0;
      if (!ParseNumber(tokens[0], next) || next < 0) return fail("a keyframe starts with its time in seconds, not \"" + tokens[0] + "\"");
      // Times must increase strictly, as in 0, then 20, then 60.5; a second 20 fails. A keyframe
      // line with a time and no pairs is still a keyframe and moves endTime.
      if (haveKeyframe && next <= time) return fail("keyframe times must increase");
      time = next;
      haveKeyframe = true;
      first = 1;
    } else if (!haveKeyframe) {
      return fail("an indented line continues a keyframe, and there is none above it");
    }

    for (size_t i = first; i < tokens.size(); ++i) {
      const size_t equals = tokens[i].find('=');
      // Split at the first =, so a value may itself contain =. A token such as =5 with no name is
      // rejected, while key= passes an empty value, which only text keys accept.
      if (equals == std::string::npos || equals == 0) return fail("expected key=value, found \"" + tokens[i] + "\"");
      const std::string name = tokens[i].substr(0, equals);
      int index = 0;
      const ScriptKey* key = FindScriptKey(name, index);
      if (!key) return fail("unknown key \"" + name + "\"");
      ScriptPoint point{time, 0, {}};
      if (!ParseValue(*key, tokens[i].substr(equals + 1), point))
        return fail("bad value for " + name + ": \"" + tokens[i].substr(equals + 1) + "\"");
      ScriptTrack& track = TrackFor(script, key, index);
      // A key given twice at one time, on the keyframe line or its continuation lines, keeps its
      // last value, so each track's points stay strictly increasing in time.
      if (!track.points.empty() && track.points.back().time == time)
        track.points.back() = point;
      else
        track.points.push_back(point);
    }
  }
  if (!haveKeyframe) {
    error = "the script holds no keyframe";
    return std::nullopt;
  }
  // The script ends at its last keyframe's time, whether or not that keyframe gave any key.
  script.endTime = time;
  return script;
}

std::optional<FlightScript> LoadFlightScript(const std::string& path, std::string& error) {
  const std::optional<std::string> content = ReadFileText(path);
  if (!content) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  auto script = ParseFlightScript(*content, error);
  if (!script) error = path + ", " + error;
  return script;
}


void PlaceScriptFilesIn(FlightScript& script, const std::string& simFolder) {
  // Without a simulator folder every path stays as written.
  if (simFolder.empty()) return;
  for (ScriptTrack& track : script.tracks) {
    if (track.key->name != "flight_plan") continue;
    // Empty and absolute paths stay as written. A relative one is joined to the folder and
    // normalised, so plans/../a.pln in the folder sim becomes sim/a.pln.
    for (ScriptPoint& point : track.points)
      if (!point.text.empty() && !std::filesystem::path(point.text).is_absolute())
        point.text = (std::filesystem::path(simFolder) / point.text).lexically_normal().string();
  }
}

}  // namespace vantorra::sim
