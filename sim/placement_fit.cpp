#include "placement_fit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "placement_geometry.h"

namespace vantorra::sim {
namespace {

constexpr double kMetresPerNm = 1852;
constexpr double kHeadingToleranceDeg = 0.1;  // the placement writes whole degrees
constexpr double kFewestInterceptDeg = 10;
constexpr double kMostMiles = 30;  // the farthest distance the approach page offers
// A placement lies at most a move of kMostMiles from a point at most kMostMiles out.
constexpr double kFarthestNm = 2 * kMostMiles + 1;
constexpr double kMetresPerDegreeOfLatitude = 110000;  // at least, for a quick look

// The runway headings the program may have taken: the runway data's magnetic one plus the
// variation read in whole degrees, or plus none.
std::vector<double> RunwayHeadings(const RunwayEnd& runway, double variationDeg) {
  const double magnetic = runway.MagneticHeading();
  return {magnetic, magnetic + std::floor(variationDeg), magnetic + std::ceil(variationDeg)};
}

bool SameHeading(double a, double b) { return std::abs(AngleDifference(a, b)) <= kHeadingToleranceDeg; }

template <class Test>
bool AnyHeading(const std::vector<double>& headings, Test&& test) {
  return std::any_of(headings.begin(), headings.end(), test);
}

// A fit of one runway end and kind, kept when it lands within reach and closer than that kind's
// fits so far.
class Fits {
 public:
  explicit Fits(double withinM) : withinM_(withinM) {}
  double WithinM() const { return withinM_; }

  void Consider(const RunwayEnd& runway, PlacedAs kind, const GeoPoint& centreLinePoint, double missM) {
    if (missM > withinM_) return;
    for (PlacementFit& fit : fits_) {
      if (fit.runway != &runway || fit.kind != kind) continue;
      if (missM < fit.missM) fit = {&runway, kind, centreLinePoint, missM};
      return;
    }
    fits_.push_back({&runway, kind, centreLinePoint, missM});
  }

  std::vector<PlacementFit> Closest() && {
    std::stable_sort(fits_.begin(), fits_.end(), [](const PlacementFit& a, const PlacementFit& b) { return a.missM < b.missM; });
    return std::move(fits_);
  }

 private:
  double withinM_;
  std::vector<PlacementFit> fits_;
};

// The centre-line point at whole miles nearest `point`, as a fit of `kind`.
void OnCentreLine(const RunwayEnd& runway, const PlacedCentreLine& line, const GeoPoint& point, PlacedAs kind, Fits& fits) {
  const double miles = std::nearbyint(line.MilesOf(point));
  if (miles < 1 || miles > kMostMiles) return;
  const GeoPoint onLine = line.PointAt(miles);
  // A quick look first.
  if (std::abs(onLine.latitudeDeg - point.latitudeDeg) * kMetresPerDegreeOfLatitude > fits.WithinM()) return;
  fits.Consider(runway, kind, onLine, PlacedMetresBetween(point, onLine));
}

void FitStraightIn(const AircraftState& s, const RunwayEnd& runway, const PlacedCentreLine& line,
                   const std::vector<double>& headings, Fits& fits) {
  if (!AnyHeading(headings, [&](double h) { return SameHeading(s.trueHeadingDeg, h); })) return;
  OnCentreLine(runway, line, {s.latitudeDeg, s.longitudeDeg}, PlacedAs::StraightIn, fits);
}

// The aircraft heads at the centre-line point, so the move to it was made on the reciprocal
// heading: back along it by each distance the placement may have moved.
void FitIntercept(const AircraftState& s, const RunwayEnd& runway, const PlacedCentreLine& line,
                  const std::vector<double>& headings, Fits& fits) {
  const auto intercepting = [&](double h) {
    return std::abs(AngleDifference(s.trueHeadingDeg, h)) >= kFewestInterceptDeg - kHeadingToleranceDeg;
  };
  if (!AnyHeading(headings, intercepting)) return;
  const GeoPoint placed{s.latitudeDeg, s.longitudeDeg};
  const double bearing = s.trueHeadingDeg + 180;
  std::vector<double> miles = {std::nearbyint(s.indicatedAirspeedKt) / 60};  // "AUTO": a minute's flight
  for (double whole = 1; whole <= kMostMiles; ++whole) miles.push_back(whole);
  for (const double nm : miles)
    OnCentreLine(runway, line, PlacedMoveStart(placed, nm * kMetresPerNm, bearing), PlacedAs::Intercept, fits);
}

// Abeam `from` on the reciprocal heading, moved to the left (bearing heading + 90) or the right
// by "AUTO" (knots / 80 nm) or whole miles.
void FitCircuit(const AircraftState& s, const RunwayEnd& runway, const std::vector<double>& headings,
                const GeoPoint& from, PlacedAs kind, Fits& fits) {
  if (!AnyHeading(headings, [&](double h) { return SameHeading(s.trueHeadingDeg, h + 180); })) return;
  const GeoPoint placed{s.latitudeDeg, s.longitudeDeg};
  const double autoNm = std::nearbyint(s.indicatedAirspeedKt) / 80;
  for (const double side : {90.0, -90.0}) {
    const MoveOffset moved = PlacedMoveOffset(from, placed, s.trueHeadingDeg + side);
    for (const double nm : {autoNm, std::nearbyint(moved.alongM / kMetresPerNm)}) {
      if (nm <= 0 || nm > kMostMiles) continue;
      fits.Consider(runway, kind, {}, std::hypot(moved.alongM - nm * kMetresPerNm, moved.acrossM));
    }
  }
}

}  // namespace

std::vector<PlacementFit> PlacementFits(const AircraftState& placed, const Scenery& scenery, double withinM) {
  if (placed.onGround) return {};
  Fits fits(withinM);
  const GeoPoint here{placed.latitudeDeg, placed.longitudeDeg};
  for (const RunwayEnd& runway : scenery.RunwayEnds()) {
    if (DistanceNm(here, runway.end) > kFarthestNm) continue;
    const std::vector<double> headings = RunwayHeadings(runway, placed.magneticVariationDeg);
    const PlacedCentreLine line(runway);
    FitStraightIn(placed, runway, line, headings, fits);
    FitIntercept(placed, runway, line, headings, fits);
    FitCircuit(placed, runway, headings, line.FarEnd(), PlacedAs::Downwind, fits);
    FitCircuit(placed, runway, headings, line.End(), PlacedAs::Base, fits);
  }
  return std::move(fits).Closest();
}

std::optional<PlacementFit> FitPlacement(const AircraftState& placed, const Scenery& scenery) {
  std::vector<PlacementFit> fits = PlacementFits(placed, scenery);
  if (fits.empty()) return std::nullopt;
  return fits.front();
}

}  // namespace vantorra::sim
