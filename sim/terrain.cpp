/*
 * Keeps each runway end of the scenery as a point with its elevation and variation, and answers
 * both lookups from the nearest point within kTerrainReachNm, found by a linear scan on each call:
 * its elevation or else 0 ft, its variation or else nothing.
 */
#include "terrain.h"

#include <cmath>
#include <numbers>

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Nautical miles on the flat map the flight model flies over: a minute of latitude is a mile.
double FlatDistanceNm(const GeoPoint& a, const GeoPoint& b) {
  double east = b.longitudeDeg - a.longitudeDeg;
  // The longitude difference goes the short way round: from 179 to -179 it starts at -358 and
  // becomes 2.
  if (east > 180) east -= 360;
  if (east < -180) east += 360;
  const double north = b.latitudeDeg - a.latitudeDeg;
  // Degrees of longitude shrink with the cosine of the mean latitude; degrees times 60 then give
  // miles.
  east *= std::cos((a.latitudeDeg + b.latitudeDeg) / 2 * kRadiansPerDegree);
  return std::hypot(north, east) * 60;
}

}  // namespace

Terrain::Terrain(const Scenery& scenery) {
  for (const RunwayEnd& end : scenery.RunwayEnds())
    runwayEnds_.push_back({end.end, end.elevationFt, end.variationDeg});
}

Terrain Terrain::FromSceneryList(std::string_view text) { return Terrain(Scenery::FromText(text)); }

std::optional<Terrain> Terrain::LoadFromSimFolder(const std::string& folder, std::string& error) {
  const std::optional<Scenery> scenery = Scenery::LoadFromSimFolder(folder, error);
  if (!scenery) return std::nullopt;
  return Terrain(*scenery);
}

const Terrain::Point* Terrain::Nearest(double latitudeDeg, double longitudeDeg) const {
  const GeoPoint here{latitudeDeg, longitudeDeg};
  // Starting at the reach keeps farther ends out; with <=, an end at exactly the reach counts, and
  // of ends at equal distances the later one in the list wins.
  double nearestNm = kTerrainReachNm;
  const Point* nearest = nullptr;
  for (const Point& end : runwayEnds_) {
    const double nm = FlatDistanceNm(here, end.where);
    if (nm <= nearestNm) {
      nearestNm = nm;
      nearest = &end;
    }
  }
  return nearest;
}

double Terrain::GroundAt(double latitudeDeg, double longitudeDeg) const {
  const Point* nearest = Nearest(latitudeDeg, longitudeDeg);
  return nearest ? nearest->elevationFt : 0;
}

std::optional<double> Terrain::VariationAt(double latitudeDeg, double longitudeDeg) const {
  const Point* nearest = Nearest(latitudeDeg, longitudeDeg);
  if (!nearest) return std::nullopt;
  return nearest->variationDeg;
}

}  // namespace vantorra::sim
