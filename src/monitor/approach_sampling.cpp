// Landing mode below 500 ft: the deviations from the ILS needles, or on a visual approach from
// the expected glide path and the runway's direction, summed for the landing evaluation; above
// 150 ft the glideslope capture and loss calls, the landing call with the runway heading spelt
// out, and the glideslope-alive call.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "approach/flight_plan.h"
#include "core/geodesy.h"
#include "core/headings.h"
#include "core/text.h"
#include "monitor/steps.h"

namespace vantorra {
namespace {

using flight::DeviationSampler;
using flight::kSamplingArmed;

constexpr Byte kNav1TunedToIls = 64;

// The first sample after the arming starts the sums afresh.
void StartSumsWhenArmed(DeviationSampler& s) {
  if (s.GlideslopeSamples != kSamplingArmed) return;
  s.GlideslopeSamples = s.LocalizerSamples = 0;
  s.GlideslopeDeviationSum = s.LocalizerDeviationSum = 0;
}

void Add(Long& sum, Long& samples, Long deviation) {
  sum = CheckedAdd<Long>(sum, deviation);
  samples = CheckedAdd<Long>(samples, 1);
}

void SampleIls(PollContext& p) {
  DeviationSampler& ils = p.flight.sampling.ILS;
  if (!(p.now.RadioAltitude < Ft(500)) || ils.GlideslopeSamples == flight::kSamplingNotArmed || !p.Landing() ||
      !IsTrue(p.now.Nav1GlideslopeFlag) || p.Nav1OnAnotherRunwaysIls())
    return;
  StartSumsWhenArmed(ils);
  if (p.now.RadioAltitude > Ft(50)) Add(ils.GlideslopeDeviationSum, ils.GlideslopeSamples, std::abs(p.now.Nav1GlideslopeNeedle));
  Add(ils.LocalizerDeviationSum, ils.LocalizerSamples, std::abs(p.now.Nav1LocalizerNeedle));
}

// Degrees magnetic, 0 to below 360, of a true course.
Currency Magnetic(double trueCourse, Long variation) {
  Currency course = CCur(trueCourse) - CCur(static_cast<double>(variation));
  if (course < Currency()) course = course + CCur(360);
  return course;
}

void SampleVisual(PollContext& p) {
  DeviationSampler& visual = p.flight.sampling.Visual;
  if (!(p.now.RadioAltitude < Ft(500)) || visual.GlideslopeSamples == flight::kSamplingNotArmed || !p.Landing() ||
      !IsTrue(p.flight.sampling.LandingRunwayKnown))
    return;
  StartSumsWhenArmed(visual);
  const approach::RunwayEntry& runway = p.LandingRunway();
  if (p.now.RadioAltitude > Ft(50)) {
    const double height = static_cast<double>(p.now.IndicatedAltitude) - static_cast<double>(runway.DestinationAltitude);
    const double miles = p.evaluation.DistanceAirportWithoutILSCheck(p).ToDouble();
    const double expected = (p.flight.monitor.GlidePathFactor - 95) * miles;
    visual.GlideslopeDeviationSum = CLng(std::abs(height - expected) + visual.GlideslopeDeviationSum);
    visual.GlideslopeSamples = CheckedAdd<Long>(visual.GlideslopeSamples, 1);
  }
  if (p.evaluation.BearingAirportWithoutILSCheck(p) != kNoRunwayThreshold) {
    // The runway's course, threshold to far end, and the aircraft's to the threshold.
    const Currency runwayHeading =
        Magnetic(CalcAngle(runway.latitude, runway.longitude, runway.EndPointLatitude, runway.EndPointLongitude),
                 p.now.MagneticVariation);
    const Currency bearing =
        Magnetic(CalcAngle(p.now.Latitude, p.now.Longitude, runway.latitude, runway.longitude), p.now.MagneticVariation);
    // A course and its reciprocal count alike: the aircraft may be past the threshold.
    visual.LocalizerDeviationSum =
        CLng(visual.LocalizerDeviationSum + CourseLineAngle(runwayHeading.ToDouble(), bearing.ToDouble()));
  }
  visual.LocalizerSamples = CheckedAdd<Long>(visual.LocalizerSamples, 1);
}

void GlideslopeCaptureAndLoss(PollContext& p) {
  if (!p.Landing() || !(p.now.RadioAltitude > Ft(150)) || p.now.Nav1GlideslopeFlag == p.prev.Nav1GlideslopeFlag) return;
  if (IsTrue(p.now.Nav1GlideslopeFlag)) {
    p.sound.PlayPerhaps("GlideslopeCapture.wav", 34, 30, 16);
  } else {
    p.sound.PlayPerhaps("GlideslopeLoss.wav", 35, 30, 16);
  }
}

// Whole degrees folded into 0..359, written with three digits; north is "360".
std::string SpeltHeading(Long course) {
  const Long c = ((course % 360) + 360) % 360;
  if (c == 0) return "360";
  char text[8];
  std::snprintf(text, sizeof text, "%03ld", static_cast<long>(c));
  return text;
}

Long RunwayHeadingForCall(PollContext& p) {
  if ((p.now.NavRadioFlags & kNav1TunedToIls) != 0) {
    Long course = CheckedSub<Long>(p.now.IlsRunwayHeading, p.now.MagneticVariation);
    if (p.now.MagneticVariation > 180) course = CheckedAdd<Long>(course, 360);
    if (course >= 0 && course <= 360) p.sound.DisplayFSMessage(" NAV1OBSAutoSet", 4);
    return course;
  }
  const approach::RunwayEntry& runway = p.LandingRunway();
  if (!Trim(runway.Name).empty()) {
    p.sound.DisplayFSMessage(" NAV1OBSAutoSet", 4);
    return runway.RunwayHeading;
  }
  return p.now.Nav1Obs;
}

void LandingCallOuts(PollContext& p) {
  if (!p.Landing() || !(p.now.RadioAltitude > Ft(150))) return;
  p.sound.PlayAlways("Landing.wav");
  p.sound.PlayAlways("BasedOnNav1OBSRunwayHeadingIs.wav");
  p.sound.PlayStringPhoneticallyAlways(SpeltHeading(RunwayHeadingForCall(p)));
  if (IsTrue(p.now.Nav1GlideslopeFlag)) {
    p.sound.PlayPerhaps("GlideslopeAlive.wav", 34, 30, 20);
  } else {
    p.sound.PlayPerhaps("GlideslopeNotAlive.wav", 35, 30, 20);
  }
}

}  // namespace

void ApproachSampling(PollContext& p) {
  SampleIls(p);
  SampleVisual(p);
  GlideslopeCaptureAndLoss(p);
  LandingCallOuts(p);
}

}  // namespace vantorra
