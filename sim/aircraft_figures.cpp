#include "aircraft_figures.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "file_text.h"

namespace vantorra::sim {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char keeps tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// "section.key" (lower case) to the value's text, without a comment after ";".
std::map<std::string, std::string> ConfigValues(std::string_view text) {
  std::map<std::string, std::string> values;
  std::string section;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    // Trimming also drops the '\r' of CRLF line endings.
    std::string_view line = Trimmed(raw);
    if (line.starts_with('[') && line.ends_with(']')) {
      // "[Reference Speeds]" gives the section "reference speeds".
      section = Lower(Trimmed(line.substr(1, line.size() - 2)));
      continue;
    }
    const size_t equals = line.find('=');
    // Lines without '=' (blank lines, comments) are skipped; keys before any section are stored as
    // ".key".
    if (equals == std::string_view::npos) continue;
    std::string_view value = line.substr(equals + 1);
    value = Trimmed(value.substr(0, value.find(';')));
    // A repeated key in one section keeps its last value.
    values[section + "." + Lower(Trimmed(line.substr(0, equals)))] = std::string(value);
  }
  return values;
}

// The number a value begins with ("30", "30, 110").
std::optional<double> LeadingNumber(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const std::string& text = found->second;
  double value = 0;
  // Only the leading number is parsed and the rest ignored: "30, 110" reads as 30. The finite
  // check rejects "inf" and "nan", which from_chars accepts.
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (code != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// A landing stall of 40 kt gives 52 kt.
double AircraftFigures::ApproachSpeedKt() const { return std::nearbyint(1.3 * landingStallKt); }

AircraftFigures AircraftFigures::FromConfig(std::string_view text) {
  const auto values = ConfigValues(text);
  AircraftFigures figures;
  figures.cleanStallKt = LeadingNumber(values, "reference speeds.flaps_up_stall_speed").value_or(figures.cleanStallKt);
  figures.landingStallKt =
      LeadingNumber(values, "reference speeds.full_flaps_stall_speed").value_or(figures.landingStallKt);
  figures.flapLimitKt = LeadingNumber(values, "flaps.0.damaging-speed").value_or(figures.flapLimitKt);
  // A missing or unreadable spoiler_limit counts as 0, so no spoilers.
  figures.hasSpoilers = LeadingNumber(values, "airplane_geometry.spoiler_limit").value_or(0) > 0;
  std::vector<double> notches;
  // Notches are read from index 0 up to the first missing or unreadable one; a gap ends the list.
  for (int n = 0;; ++n) {
    const auto notch = LeadingNumber(values, "flaps.0.flaps-position." + std::to_string(n));
    if (!notch) break;
    notches.push_back(*notch);
  }
  // Fewer than two notches keeps the default list.
  if (notches.size() > 1) figures.flapNotchesDeg = notches;
  return figures;
}

AircraftFigures FiguresOfStandInAircraft(const std::string& filesFolder, std::string_view key) {
  const auto text = ReadFileText(std::filesystem::path(filesFolder) / "aircraft" / key / "aircraft.cfg");
  return text ? AircraftFigures::FromConfig(*text) : AircraftFigures{};
}

}  // namespace vantorra::sim
