#pragma once
// The stand-in's terrain: flat ground at the elevation of the nearest airport of its scenery list
// (Scenery/airports.txt of the simulator folder) within kTerrainReachNm, sea level elsewhere. An
// airport's distance is that of its nearest runway end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::sim {

inline constexpr double kTerrainReachNm = 10;

class Terrain {
 public:
  // Airports and runways from the scenery list's text; lines that do not read are left out.
  static Terrain FromSceneryList(std::string_view text);
  // The scenery list below a simulator folder; nothing, with the reason in error, when it
  // cannot be read.
  static std::optional<Terrain> LoadFromSimFolder(const std::string& folder, std::string& error);

  // Ground elevation in feet at a position.
  double GroundAt(double latitudeDeg, double longitudeDeg) const;

 private:
  struct Point {
    double latitudeDeg;
    double longitudeDeg;
  };
  struct Airport {
    double elevationFt;
    std::vector<Point> runwayEnds;
  };
  static double DistanceNm(const Point& a, const Point& b);

  std::vector<Airport> airports_;
};

}  // namespace vantorra::sim
