#pragma once
// The stand-in's own scenery list, and the aircraft placed on an approach to one of its runways
// as the program places it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model_state.h"
#include "placement_geometry.h"
#include "scenery.h"
#include "sim/standin_scenery.h"

namespace vantorra::sim::testing {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kProgramFeetPerNm = 6076.11549;
inline const RunwayEnd& Runway(const std::string& icao, const std::string& name) {
  for (const RunwayEnd& end : StandInScenery().RunwayEnds())
    if (end.icao == icao && end.name == name) return end;
  ADD_FAILURE() << "no runway " << icao << " " << name;
  return StandInScenery().RunwayEnds().front();
}

// Where the program places the aircraft and how.
enum class Start { StraightIn, Intercept, Downwind, Base };
struct Placement {
  const char* icao;
  const char* runway;
  Start start = Start::StraightIn;
  double finalNm = 3;     // straight in and intercept
  double offsetNm = 0;    // intercept, downwind and base
  bool rightHand = false; // the circuit, or the intercept from the right
  double heightFt = 0;    // above the field; 0: the glideslope height of the final
  double knots = 90;
  double interceptDeg = 30;
};

// The program's placement, in its own arithmetic: whole degrees of heading, the start point
// interpolated in degrees along the line through the runway data's far end and runway end.
inline AircraftState Place(AircraftState s, const Placement& p) {
  const RunwayEnd& e = Runway(p.icao, p.runway);
  const PlacedCentreLine line(e);
  const GeoPoint onLine = line.PointAt(std::nearbyint(p.finalNm));
  double lat = onLine.latitudeDeg;
  double lon = onLine.longitudeDeg;
  double heading = std::nearbyint(e.variationDeg) + e.MagneticHeading();
  double height = p.heightFt > 0 ? p.heightFt : std::nearbyint(std::tan(3 * kRadiansPerDegree) * p.finalNm * kProgramFeetPerNm);
  if (p.start == Start::Intercept) {
    const double angle = p.interceptDeg;
    const double bearing = (p.rightHand ? heading + 180 - angle : heading - 180 + angle) * kRadiansPerDegree;
    heading = std::nearbyint(p.rightHand ? heading - angle : heading + angle);
    const double metres = p.offsetNm * 1852;
    lon += std::sin(bearing) * metres / (std::cos(lat * kRadiansPerDegree) * 111320);
    lat += std::cos(bearing) * metres / 110540;
  } else if (p.start != Start::StraightIn) {
    lat = p.start == Start::Downwind ? line.FarEnd().latitudeDeg : line.End().latitudeDeg;
    lon = p.start == Start::Downwind ? line.FarEnd().longitudeDeg : line.End().longitudeDeg;
    heading = std::fmod(heading + 180, 360);
    const double bearing = (p.rightHand ? heading - 90 : heading + 90) * kRadiansPerDegree;
    const double metres = p.offsetNm * 1852;
    lon += std::sin(bearing) * metres / (std::cos(lat * kRadiansPerDegree) * 111320);
    lat += std::cos(bearing) * metres / 110540;
  }
  s.latitudeDeg = lat;
  s.longitudeDeg = lon;
  s.altitudeFt = std::nearbyint((e.elevationFt + height) / 3.281) * 3.281;
  s.trueHeadingDeg = WrapDegrees(heading);
  s.magneticVariationDeg = e.variationDeg;  // what the stand-in reported, which the heading has
  s.pitchDeg = s.bankDeg = 0;
  s.indicatedAirspeedKt = s.groundSpeedKt = p.knots;
  s.onGround = false;
  s.parkingBrake = false;
  return s;
}

}  // namespace vantorra::sim::testing
