/*
 * Builds the runway-end list from scenery-list text, split per line on '|'. A valid AIRPORT line
 * sets the fields that each following RUNWAY line copies into its ends. Each RUNWAY line yields
 * its given end and the opposite one at its far end; an ILS line names one end's ident. Other
 * lines are skipped, as are runway and ILS lines with no valid AIRPORT above them.
 */
#include "scenery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <span>
#include <sstream>

#include "file_text.h"

namespace vantorra::sim {
namespace {

// The fields of a line: AIRPORT|ICAO|name|city|elevation|variation|ATIS,
// RUNWAY|end|end|latitude|longitude|true heading|length|width|surface|ILS|ILS|displaced|displaced
// and ILS|end|ident.
std::vector<std::string_view> Fields(std::string_view line) {
  // Empty fields are kept and a line without '|' is one field, so f[0] always exists; "A||B" gives
  // "A", "", "B".
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<double> Number(std::string_view text) {
  text = Trimmed(text);
  double value = 0;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects empty text, trailing characters, infinities and NaN, so a blank optional field counts
  // as absent.
  if (text.empty() || code != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

// Field i of a line, or "" past its end.
std::string_view Field(const std::vector<std::string_view>& f, size_t i) { return i < f.size() ? f[i] : ""; }

}  // namespace

GeoPoint RunwayEnd::LandingThreshold() const { return Travel(end, courseDeg, displacedFt / kFeetPerNm); }

double RunwayEnd::MagneticHeading() const {
  // Example: course 1.4 with variation 1 rounds to 0, reported as 360.
  const double magnetic = WrapDegrees(std::round(courseDeg - variationDeg));  // halves away from 0, as the generator
  return magnetic == 0 ? 360 : magnetic;
}

Scenery Scenery::FromText(std::string_view text) {
  Scenery scenery;
  RunwayEnd airport;       // the airport's part of the runway ends that follow it
  bool inAirport = false;  // the runways that follow belong to the last airport read
  size_t airportEnds = 0;  // where the last airport's runway ends begin
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // Strips the carriage return of CRLF lines before splitting.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string_view> f = Fields(line);
    if (f[0] == "AIRPORT") {
      const std::optional<double> elevation = Number(Field(f, 4));
      // An AIRPORT line with no usable elevation switches off the runway and ILS lines that
      // follow, until the next valid AIRPORT.
      inAirport = elevation.has_value();
      if (!inAirport) continue;
      airport.icao = std::string(Trimmed(Field(f, 1)));
      airport.elevationFt = *elevation;
      airport.variationDeg = Number(Field(f, 5)).value_or(0);
      // Marks where this airport's ends begin, so ILS lines search only its ends.
      airportEnds = scenery.runwayEnds_.size();
      continue;
    }
    if (f[0] == "ILS" && inAirport) {
      const auto ends = std::span(scenery.runwayEnds_).subspan(airportEnds);
      const std::string_view name = Trimmed(Field(f, 1));
      // Only an end of that name with an ILS frequency takes the ident; an ILS line with no such
      // end above it is ignored.
      const auto end = std::ranges::find_if(ends, [&](const RunwayEnd& e) { return e.name == name && e.ilsMhz; });
      if (end != ends.end()) end->ilsIdent = std::string(Trimmed(Field(f, 2)));
      continue;
    }
    if (f[0] != "RUNWAY" || !inAirport) continue;
    const auto latitude = Number(Field(f, 3)), longitude = Number(Field(f, 4));
    const auto heading = Number(Field(f, 5)), length = Number(Field(f, 6));
    // Position, heading and length are required; width and displacements default to 0, and the ILS
    // frequencies stay absent.
    if (!latitude || !longitude || !heading || !length) continue;
    RunwayEnd first = airport;
    first.name = std::string(Trimmed(Field(f, 1)));
    first.end = {*latitude, *longitude};
    first.courseDeg = WrapDegrees(*heading);
    first.lengthFt = *length;
    first.widthFt = Number(Field(f, 7)).value_or(0);
    first.displacedFt = Number(Field(f, 11)).value_or(0);
    first.ilsMhz = Number(Field(f, 9));
    first.farEnd = Travel(first.end, first.courseDeg, first.lengthFt / kFeetPerNm);
    RunwayEnd second = first;
    second.name = std::string(Trimmed(Field(f, 2)));
    second.end = first.farEnd;
    second.farEnd = first.end;
    // The opposite end's course is measured from the far end back to the first end, not taken as
    // the heading plus 180.
    second.courseDeg = CourseDeg(first.farEnd, first.end);
    second.displacedFt = Number(Field(f, 12)).value_or(0);
    second.ilsMhz = Number(Field(f, 10));
    scenery.runwayEnds_.push_back(std::move(first));
    scenery.runwayEnds_.push_back(std::move(second));
  }
  return scenery;
}

std::optional<Scenery> Scenery::LoadFromSimFolder(const std::string& folder, std::string& error) {
  const std::filesystem::path file = std::filesystem::path(folder) / "Scenery" / "airports.txt";
  const std::optional<std::string> text = ReadFileText(file);
  // An unreadable file is the only failure; any text that can be read yields a Scenery, possibly
  // with no runways.
  if (!text) {
    error = "cannot read the scenery list " + file.string();
    return std::nullopt;
  }
  return FromText(*text);
}

}  // namespace vantorra::sim
