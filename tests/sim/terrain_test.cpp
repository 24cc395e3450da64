// The stand-in's terrain: the ground is the elevation of the nearest listed airport within
// 10 nm, else sea level, wherever the aircraft is placed or flown; a script's ground wins.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "script.h"
#include "terrain.h"
#include "world_standin.h"

namespace vantorra::sim {
namespace {

// A low field with a runway due north, one mile long, a high field 30 nm north of it and a
// middle field 6 nm short of the high one.
// The lines that do not read (an airport without an elevation and its runway, a runway with
// a bad number) are left out.
constexpr const char* kScenery =
    "; test scenery\r\n"
    "AIRPORT|XLOW|Low Field|Lowtown|20|0|121.50\r\n"
    "RUNWAY|36|18|10.0|20.0|0|6076.12|100|ASPHALT|||0|0\r\n"
    "RUNWAY|09|27|10.0|x|90|3000|100|ASPHALT|||0|0\r\n"
    "AIRPORT|XHIG|High Field|Hightown|1500|0|121.50\r\n"
    "RUNWAY|09|27|10.5|20.0|90|3000|100|GRASS|||0|0\r\n"
    "AIRPORT|XMID|Middle Field|Midtown|700|0|121.50\r\n"
    "RUNWAY|27|09|10.4|20.0|270|3000|100|GRASS|||0|0\r\n"
    "AIRPORT|XBAD|No Elevation|Nowhere||0|121.50\r\n"
    "RUNWAY|09|27|9.9|20.0|90|3000|100|GRASS|||0|0\r\n";

double MilesInLongitude(double nm, double latitude) {
  return nm / (60 * std::cos(latitude * std::numbers::pi / 180));
}

TEST(Terrain, GroundIsTheNearestListedAirportWithinTenMiles) {
  const Terrain terrain = Terrain::FromSceneryList(kScenery);
  struct Case {
    const char* where;
    double latitude, longitude;
    double groundFt;
  } cases[] = {
      {"at the threshold", 10.0, 20.0, 20},
      {"9.9 nm south of it", 10.0 - 9.9 / 60, 20.0, 20},
      {"10.1 nm south of it: sea level", 10.0 - 10.1 / 60, 20.0, 0},
      {"9.9 nm east of it", 10.0, 20.0 + MilesInLongitude(9.9, 10.0), 20},
      {"10.1 nm east of it: sea level", 10.0, 20.0 + MilesInLongitude(10.1, 10.0), 0},
      {"9.9 nm beyond the far end", 10.0 + 10.9 / 60, 20.0, 20},
      {"near two fields, nearer the middle one", 10.42, 20.0, 700},
      {"near two fields, nearer the high one", 10.47, 20.0, 1500},
      {"where only the unread lines are", 9.9 - 5.0 / 60, 20.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(terrain.GroundAt(c.latitude, c.longitude), c.groundFt) << c.where;
}

TEST(Terrain, EmptyListIsSeaLevelEverywhere) {
  EXPECT_EQ(Terrain::FromSceneryList("").GroundAt(47.458, 8.556), 0);
  std::string error;
  EXPECT_FALSE(Terrain::LoadFromSimFolder("/nonexistent/vantorra-sim-folder", error));
  EXPECT_NE(error.find("airports.txt"), std::string::npos);
}

int64_t LatitudeWord(double degrees) {
  return static_cast<int64_t>(std::nearbyint(degrees / 90 * 10001750.0 * 65536 * 65536));
}
int64_t LongitudeWord(double degrees) {
  return static_cast<int64_t>(std::nearbyint(degrees / 360 * 65536.0 * 65536 * 65536 * 65536));
}

// The world as the server drives it, started over the high field's ground.
struct PlacedWorld {
  OffsetSpace space;
  StandInWorld world{DefaultAircraft(), [] { return 0.0; }};

  PlacedWorld() {
    AircraftState s = DefaultAircraft();
    s.latitudeDeg = 10.5;
    s.longitudeDeg = 20.0;
    world.SetState(s);
    world.SetTerrain(Terrain::FromSceneryList(kScenery));
    world.BeforeBatch(space);
  }
  template <class T>
  void Write(uint32_t offset, T value) {
    space.Write(offset, &value, sizeof(T));
    world.AfterWrite(space, offset, sizeof(T));
  }
  void Place(double latitude, double altitudeMetres) {
    Write<int64_t>(0x0560, LatitudeWord(latitude));
    Write<int64_t>(0x0568, LongitudeWord(20.0));
    Write<int32_t>(0x0574, static_cast<int32_t>(altitudeMetres));
    Write<int32_t>(0x0570, 0);
  }
};

TEST(Terrain, PlacementTakesTheGroundWhereTheAircraftIsPlaced) {
  struct Case {
    const char* where;
    double latitude, altitudeMetres;
    double groundFt, altitudeFt;
    bool onGround;
  } cases[] = {
      {"3 nm before the low field, in the air", 10.0 - 3.0 / 60, 100, 20, 328.084, false},
      {"on the low field, not pushed up to the high field's ground", 10.0, 6, 20, 20, true},
      {"10.1 nm away: on the sea", 10.0 - 10.1 / 60, 0, 0, 0, true},
      {"below the high field: stands on it", 10.5, 0, 1500, 1500, true},
  };
  for (const Case& c : cases) {
    PlacedWorld placed;
    ASSERT_EQ(placed.world.State().groundElevationFt, 1500);
    placed.Place(c.latitude, c.altitudeMetres);
    const AircraftState s = placed.world.State();
    EXPECT_EQ(s.groundElevationFt, c.groundFt) << c.where;
    EXPECT_NEAR(s.altitudeFt, c.altitudeFt, 0.01) << c.where;
    EXPECT_EQ(s.onGround, c.onGround) << c.where;
  }
}

TEST(Terrain, AScriptsGroundWinsOtherwiseTheTerrainsUnderTheScript) {
  struct Case {
    const char* script;
    double groundFt;
    bool onGround;
  } cases[] = {
      {"0 lat=10.0 lon=20.0 alt=20\n", 20, true},
      {"0 lat=10.0 lon=20.0 alt=555 ground=555\n", 555, true},
      {"0 lat=9.0 lon=20.0 alt=20\n", 0, false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = ParseFlightScript(c.script, error);
    ASSERT_TRUE(script) << error;
    PlacedWorld placed;
    placed.world.PlayScript(*script);
    placed.world.BeforeBatch(placed.space);
    const AircraftState s = placed.world.State();
    EXPECT_EQ(s.groundElevationFt, c.groundFt) << c.script;
    EXPECT_EQ(s.onGround, c.onGround) << c.script;
  }
}

}  // namespace
}  // namespace vantorra::sim
