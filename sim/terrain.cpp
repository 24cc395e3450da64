#include "terrain.h"

#include "file_text.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>

namespace vantorra::sim {
namespace {

constexpr double kFeetPerNm = 6076.12;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t bar = line.find('|', start);
    fields.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

std::optional<double> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || code != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

Terrain Terrain::FromSceneryList(std::string_view text) {
  Terrain terrain;
  bool inAirport = false;  // the runways that follow belong to the last airport read
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string_view> f = Fields(line);
    if (f[0] == "AIRPORT") {
      const std::optional<double> elevation = f.size() > 4 ? Number(f[4]) : std::nullopt;
      inAirport = elevation.has_value();
      if (inAirport) terrain.airports_.push_back({*elevation, {}});
    } else if (f[0] == "RUNWAY" && inAirport && f.size() > 6) {
      const auto latitude = Number(f[3]), longitude = Number(f[4]), heading = Number(f[5]), length = Number(f[6]);
      if (!latitude || !longitude || !heading || !length) continue;
      const Point first{*latitude, *longitude};
      const double nm = *length / kFeetPerNm;
      const Point second{first.latitudeDeg + nm * std::cos(*heading * kRadiansPerDegree) / 60,
                         first.longitudeDeg + nm * std::sin(*heading * kRadiansPerDegree) /
                                                  (60 * std::cos(first.latitudeDeg * kRadiansPerDegree))};
      terrain.airports_.back().runwayEnds.push_back(first);
      terrain.airports_.back().runwayEnds.push_back(second);
    }
  }
  return terrain;
}

std::optional<Terrain> Terrain::LoadFromSimFolder(const std::string& folder, std::string& error) {
  const std::filesystem::path file = std::filesystem::path(folder) / "Scenery" / "airports.txt";
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) {
    error = "cannot read the scenery list " + file.string();
    return std::nullopt;
  }
  return FromSceneryList(*text);
}

double Terrain::GroundAt(double latitudeDeg, double longitudeDeg) const {
  const Point here{latitudeDeg, longitudeDeg};
  double nearestNm = kTerrainReachNm;
  double ground = 0;
  for (const Airport& airport : airports_) {
    for (const Point& end : airport.runwayEnds) {
      const double nm = DistanceNm(here, end);
      if (nm <= nearestNm) {
        nearestNm = nm;
        ground = airport.elevationFt;
      }
    }
  }
  return ground;
}

// Nautical miles on the flat map the flight model flies over: a minute of latitude is a mile.
double Terrain::DistanceNm(const Point& a, const Point& b) {
  double east = b.longitudeDeg - a.longitudeDeg;
  if (east > 180) east -= 360;
  if (east < -180) east += 360;
  const double north = b.latitudeDeg - a.latitudeDeg;
  east *= std::cos((a.latitudeDeg + b.latitudeDeg) / 2 * kRadiansPerDegree);
  return std::hypot(north, east) * 60;
}

}  // namespace vantorra::sim
