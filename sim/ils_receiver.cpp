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
constexpr double kSameFrequencyMhz = 0.004;

double Degrees(double radians) { return radians / kRadiansPerDegree; }

// A needle's deflection, -1 to 1 of full scale.
double Needle(double deviationDeg, double fullScaleDeg) { return std::clamp(deviationDeg / fullScaleDeg, -1.0, 1.0); }

// Angle of a point off a course seen from an antenna on it (positive to the right) and its
// distance; nothing behind the antenna.
struct Bearing {
  bool inFront = false;
  double offCourseDeg = 0;
  double distanceNm = 0;

  bool Within(double rangeNm, double sectorDeg) const {
    return inFront && distanceNm <= rangeNm && std::abs(offCourseDeg) <= sectorDeg;
  }
};
Bearing FromAntenna(const GeoPoint& antenna, double courseDeg, const GeoPoint& here) {
  const LineOffset o = OffsetFromLine(antenna, courseDeg, here);
  return {o.alongNm < 0, Degrees(std::atan2(o.acrossNm, -o.alongNm)), std::hypot(o.alongNm, o.acrossNm)};
}

// The localiser's course where it stands: the runway's centre line as it leaves the far end
// (a great circle's course changes along a long runway).
double LocaliserCourseDeg(const RunwayEnd& ils) { return WrapDegrees(CourseDeg(ils.farEnd, ils.end) + 180); }

GeoPoint Localiser(const RunwayEnd& ils) {
  return Travel(ils.farEnd, LocaliserCourseDeg(ils), kLocaliserBeyondFarEndFt / kFeetPerNm);
}

// The ILS on NAV1's frequency whose front course covers the aircraft. Where several share the
// frequency and cover it (parallel runways; both ends of a runway over that runway), the one the
// aircraft is most nearly on and heading along: the least angle off its course and turn to it.
const RunwayEnd* ReceivedIls(const AircraftState& s, const Scenery& scenery) {
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};
  const RunwayEnd* received = nullptr;
  double leastDeg = 0;
  for (const RunwayEnd& end : scenery.RunwayEnds()) {
    if (!end.ilsMhz || std::abs(*end.ilsMhz - s.nav1Mhz) > kSameFrequencyMhz) continue;
    const Bearing loc = FromAntenna(Localiser(end), LocaliserCourseDeg(end), here);
    if (!loc.Within(kLocaliserRangeNm, kLocaliserCoverageDeg)) continue;
    const double deg = std::abs(loc.offCourseDeg) + std::abs(AngleDifference(end.courseDeg, s.trueHeadingDeg));
    if (!received || deg < leastDeg) {
      received = &end;
      leastDeg = deg;
    }
  }
  return received;
}

}  // namespace

void ReceiveNav1(AircraftState& s, const Scenery& scenery) {
  const RunwayEnd* ils = s.failures[kFailNav1] ? nullptr : ReceivedIls(s, scenery);
  s.navRadioFlags = ils ? s.navRadioFlags | kTunedToIlsFlag : s.navRadioFlags & ~kTunedToIlsFlag;
  s.nav1LocalizerNeedle = s.nav1GlideslopeNeedle = 0;
  s.nav1GlideslopeAlive = false;
  s.vor1Ident = ils ? ils->ilsIdent : "";
  if (!ils) return;
  s.ilsCourseDeg = ils->courseDeg;
  const GeoPoint here{s.latitudeDeg, s.longitudeDeg};

  const GeoPoint localiser = Localiser(*ils);
  const Bearing loc = FromAntenna(localiser, LocaliserCourseDeg(*ils), here);
  const double thresholdFt = DistanceNm(localiser, ils->LandingThreshold()) * kFeetPerNm;
  const double widthDeg = std::min(kLocaliserMaxWidthDeg, Degrees(std::atan(kLocaliserWidthAtThresholdFt / thresholdFt)));
  s.nav1LocalizerNeedle = Needle(-loc.offCourseDeg, widthDeg);

  const GeoPoint glideslope = Travel(ils->LandingThreshold(), ils->courseDeg, AimingDistanceFt(*ils) / kFeetPerNm);
  const Bearing gs = FromAntenna(glideslope, ils->courseDeg, here);
  if (gs.Within(kGlideslopeRangeNm, kGlideslopeCoverageDeg)) {
    const double elevationDeg = Degrees(std::atan2(s.altitudeFt - ils->elevationFt, gs.distanceNm * kFeetPerNm));
    s.nav1GlideslopeAlive = true;
    s.nav1GlideslopeNeedle = Needle(elevationDeg - kGlideslopeDeg, kGlideslopeFullScaleDeg);
  }
}

}  // namespace vantorra::sim
