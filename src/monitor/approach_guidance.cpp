// Guidance down the final approach: the centre line by the bearing to the threshold and by the
// localiser needle, the glide path by the glideslope needle or the visual glide path with the
// throttle advice that follows, the rate of descent, and the go-around calls. Once the landing
// runway is known, NAV1's needles are followed only on its own ILS.
#include <cstdlib>

#include "approach/flight_plan.h"
#include "core/headings.h"
#include "monitor/check_rows.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

constexpr Request kLineUp = Perhaps("LineUpWithTheCentreLine.wav", 47, 30, 4);
constexpr Request kGetLinedUp = Perhaps("GetLinedUpWithTheRunway.wav", 48, 30, 4);
constexpr Request kAboveGlideSlope = PerhapsEither("AboveGlideSlope.wav", "AboveGlideSlope2.wav", 49, 30, 4);
constexpr Request kBelowGlideSlope = Perhaps("BelowGlideSlope.wav", 51, 30, 4);

Currency DistanceToThreshold(PollContext& p) {
  return p.evaluation.DistanceAirportWithoutILSCheck(p);
}

void CentreLineByBearing(PollContext& p) {
  if (!(DistanceToThreshold(p) < CCur(2)) || !(p.Ra() > Ft(100)) || !p.Descending() || !p.Landing()) return;
  const Currency course = p.evaluation.BearingAirportWithoutILSCheck(p);
  if (course == kNoRunwayThreshold) return;
  const Long bearing = CLng(course.ToDouble());
  const Long off = RelativeBearing(p.now.Nav1Obs, bearing);
  if (off >= 3 && off <= 17) Send(p, kLineUp);
  if (off >= -17 && off <= -3) Send(p, kGetLinedUp);
}

void CentreLineByNeedle(PollContext& p) {
  if (!(p.Ra() > Ft(100)) || !p.Landing() || p.Nav1OnAnotherRunwaysIls()) return;
  const Integer needle = p.now.Nav1LocalizerNeedle;
  if (needle >= 21 && needle <= 109) Send(p, kLineUp);
  if (needle >= -109 && needle <= -21) Send(p, kGetLinedUp);
}

// An unknown approach speed (0) gives no throttle advice.
const CheckRow kReducePowerRows[] = {
    {"reduce power",
     [](const PollContext& p) {
       return p.now.EngineFailMask == 0 && p.figures.ApproachSpeed > 0 && p.Ias() > p.figures.ApproachSpeed && p.now.Throttle1 > 2200;
     },
     PerhapsEither("ReduceThrottle.wav", "ReduceThrottle2.wav", 50, 30, 4)},
};
const CheckRow kAddPowerRows[] = {
    {"add power",
     [](const PollContext& p) {
       return p.now.EngineFailMask == 0 && p.figures.ApproachSpeed > 0 && p.Ias() < p.figures.ApproachSpeed && p.now.Throttle1 < 2200;
     },
     PerhapsEither("IncreaseThrottle.wav", "IncreaseThrottle2.wav", 52, 30, 4)},
};

enum class GlidePath { OnIt, Above, Below };

GlidePath ByGlideslopeNeedle(const PollContext& p) {
  if (p.now.Nav1GlideslopeNeedle > 32) return GlidePath::Above;
  if (p.now.Nav1GlideslopeNeedle < -32) return GlidePath::Below;
  return GlidePath::OnIt;
}

// Within 4 nm of the threshold: the height over the field against the glide path's band of
// 75 ft per nm either side.
GlidePath ByVisualGlidePath(PollContext& p) {
  const Currency distance = DistanceToThreshold(p);
  if (distance == kNoRunwayThreshold || !(distance < CCur(4))) return GlidePath::OnIt;
  const double miles = distance.ToDouble();
  const double height =
      static_cast<double>(p.now.IndicatedAltitude) - static_cast<double>(p.LandingRunway().DestinationAltitude);
  const double factor = p.flight.monitor.GlidePathFactor;
  if (height > (factor + 75) * miles) return GlidePath::Above;
  if (height < (factor - 75) * miles) return GlidePath::Below;
  return GlidePath::OnIt;
}

void GlidePathAndThrottle(PollContext& p) {
  if (!(p.Ra() > Ft(100)) || !p.Landing()) return;
  GlidePath path = GlidePath::OnIt;
  if (IsTrue(p.now.Nav1GlideslopeFlag) && !p.Nav1OnAnotherRunwaysIls()) {
    if (std::abs(p.now.Nav1LocalizerNeedle) < 110) path = ByGlideslopeNeedle(p);
  } else {
    path = ByVisualGlidePath(p);
  }
  if (path == GlidePath::Above) {
    Send(p, kAboveGlideSlope);
    RunRows(p, kReducePowerRows, Run::All);
  } else if (path == GlidePath::Below) {
    Send(p, kBelowGlideSlope);
    RunRows(p, kAddPowerRows, Run::All);
  }
}

const CheckRow kDescentRateRows[] = {
    {"descent too fast", [](const PollContext& p) { return p.now.VerticalSpeed < -1200; },
     Perhaps("DescentTooFastDontLandGoAround.wav", 53, 30, 4), &FlightRecord::DescendingTooFast},
    {"descent too fast, amber",
     [](const PollContext& p) { return p.now.VerticalSpeed >= -1200 && p.now.VerticalSpeed <= -1001; },
     Perhaps("AMBERDescentTooFastDontLandGoAround.wav", 53, 30, 4)},
};

Long LocalizerOff(const PollContext& p) { return std::abs(p.now.Nav1LocalizerNeedle); }

// The needle deflection allowed shrinks with the height: RA / deflection below 4 is off course.
const CheckRow kGoAroundRows[] = {
    {"overshot the glideslope",
     [](const PollContext& p) {
       return p.Descending() && p.Ra() > Ft(130) && p.Ra() < Ft(210) && LocalizerOff(p) < 22 &&
              p.now.Nav1GlideslopeNeedle > 75 && p.Landing();
     },
     Perhaps("OvershotTheGlideslopeAbort.wav", 59, 30, 4)},
    {"off course",
     [](const PollContext& p) {
       return p.Ra() < Ft(250) && p.Ra() > Ft(100) && p.Descending() && p.Landing() && LocalizerOff(p) >= 1 &&
              p.Ra().ToDouble() / static_cast<double>(LocalizerOff(p)) < 4;
     },
     Perhaps("OffCourseGoAround.wav", 60, 30, 4)},
};

}  // namespace

void ApproachGuidance(PollContext& p) {
  CentreLineByBearing(p);
  CentreLineByNeedle(p);
  GlidePathAndThrottle(p);
  if (p.Ra() > Ft(70) && p.Ra() < Ft(700)) RunRows(p, kDescentRateRows, Run::First);
}

void GlideslopeAndCourse(PollContext& p) {
  if (p.Nav1OnAnotherRunwaysIls()) return;
  RunRows(p, kGoAroundRows, Run::All);
}

}  // namespace vantorra
