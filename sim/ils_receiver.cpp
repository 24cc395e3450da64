#include "ils_receiver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "approach_plan.h"

namespace vantorra::sim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kTunedToIlsFlag = 64;
constexpr double kLocaliserBeyondFarEndFt = 1000;
constexpr double kLocaliserWidthAtThresholdFt = 350;
constexpr double kLocaliserMaxWidthDeg = 3;
constexpr double kLocaliserRangeNm = 18;
constexpr double kLocaliserCoverageDeg = 35;
constexpr double kGlideslopeDeg = 3;
constexpr double kGlideslopeFullScaleDeg = 0.7;
constexpr double kGlideslopeRangeNm = 10;
constexpr double kGlideslopeCoverageDeg = 8;

double Degrees(double radians) { return radians / kRadiansPerDegree; }

// A needle's deflection, -1 to 1 of full scale.
double Needle(double deviationDeg, double fullScaleDeg) { return std::clamp(deviationDeg / fullScaleDeg, -1.0, 1.0); }

// The runway end whose ILS NAV1 is tuned to and within the localiser's range; of two on one
// frequency, the nearer.
const RunwayEnd* TunedIls(const AircraftState& s, const Scenery& scenery) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  const RunwayEnd* tuned = nullptr;
  double nearestNm = kLocaliserRangeNm;
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    if (!end.ilsMhz || std::abs(*end.ilsMhz - s.nav1Mhz) > 0.004) continue;
    const double nm = DistanceNm(here, end.farEnd);
    if (nm <= nearestNm) {
      tuned = &end;
      nearestNm = nm;
    }
  }
  return tuned;
}

// Angle of a point off a course seen from an antenna on it (positive to the right) and its
// distance; nothing behind the antenna.
struct Bearing {
  bool inFront = false;
  double offCourseDeg = 0;
  double distanceNm = 0;
};
Bearing FromAntenna(const GeoPoint& antenna, double courseDeg, const GeoPoint& here) {
  const LineOffset o = OffsetFromLine(antenna, courseDeg, here);
  return {o.alongNm < 0, Degrees(std::atan2(o.acrossNm, -o.alongNm)), std::hypot(o.alongNm, o.acrossNm)};
}

}  // namespace

void ReceiveNav1(AircraftState& s, const Scenery& scenery) {
  const RunwayEnd* ils = s.failures[kFailNav1] ? nullptr : TunedIls(s, scenery);
  s.navRadioFlags = ils ? s.navRadioFlags | kTunedToIlsFlag : s.navRadioFlags & ~kTunedToIlsFlag;
  s.nav1LocalizerNeedle = s.nav1GlideslopeNeedle = 0;
  s.nav1GlideslopeAlive = false;
  if (!ils) return;
  s.ilsCourseDeg = ils->courseDeg;
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};

  const GeoPoint localiser = Travel(ils->farEnd, ils->courseDeg, kLocaliserBeyondFarEndFt / kFeetPerNm);
  const Bearing loc = FromAntenna(localiser, ils->courseDeg, here);
  if (loc.inFront && loc.distanceNm <= kLocaliserRangeNm && std::abs(loc.offCourseDeg) <= kLocaliserCoverageDeg) {
    const double thresholdFt = DistanceNm(localiser, ils->LandingThreshold()) * kFeetPerNm;
    const double widthDeg = std::min(kLocaliserMaxWidthDeg, Degrees(std::atan(kLocaliserWidthAtThresholdFt / thresholdFt)));
    s.nav1LocalizerNeedle = Needle(-loc.offCourseDeg, widthDeg);
  }

  const GeoPoint glideslope = Travel(ils->LandingThreshold(), ils->courseDeg, AimingDistanceFt(*ils) / kFeetPerNm);
  const Bearing gs = FromAntenna(glideslope, ils->courseDeg, here);
  if (gs.inFront && gs.distanceNm <= kGlideslopeRangeNm && std::abs(gs.offCourseDeg) <= kGlideslopeCoverageDeg) {
    const double elevationDeg = Degrees(std::atan2(s.altitudeFt - ils->elevationFt, gs.distanceNm * kFeetPerNm));
    s.nav1GlideslopeAlive = true;
    s.nav1GlideslopeNeedle = Needle(elevationDeg - kGlideslopeDeg, kGlideslopeFullScaleDeg);
  }
}

}  // namespace vantorra::sim
