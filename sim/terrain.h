#pragma once
// The stand-in's terrain: flat ground at the elevation of the nearest airport of its scenery list
// (Scenery/airports.txt of the simulator folder) within kTerrainReachNm, sea level elsewhere. An
// airport's distance is that of its nearest runway end; its magnetic variation holds as far.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenery.h"

namespace vantorra::sim {

inline constexpr double kTerrainReachNm = 10;

class Terrain {
 public:
  explicit Terrain(const Scenery& scenery);
  // Airports and runways from the scenery list's text; lines that do not read are left out.
  static Terrain FromSceneryList(std::string_view text);
  // The scenery list below a simulator folder; nothing, with the reason in error, when it
  // cannot be read.
  static std::optional<Terrain> LoadFromSimFolder(const std::string& folder, std::string& error);

  // Ground elevation in feet at a position.
  double GroundAt(double latitudeDeg, double longitudeDeg) const;
  // The magnetic variation of the nearest airport within reach (east positive); nothing
  // farther out.
  std::optional<double> VariationAt(double latitudeDeg, double longitudeDeg) const;

 private:
  struct Point {
    GeoPoint where;
    double elevationFt;
    double variationDeg;
  };
  const Point* Nearest(double latitudeDeg, double longitudeDeg) const;

  std::vector<Point> runwayEnds_;
};

}  // namespace vantorra::sim
