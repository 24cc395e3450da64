/*
 * Turns the monitor's deviation sums into approach averages, rates each average against its own
 * limit table, and writes the glideslope and alignment lines of the landing report. Callers run
 * AveragesOf, then RatingsOf on its result, then AddApproachLines with those ratings. ILS data,
 * when any was sampled, decides a line ahead of visual data.
 */
#include "evaluation/approach_ratings.h"

#include <array>

#include "core/checked.h"
#include "core/numbers.h"
#include "flight/flight_state.h"

namespace vantorra {
namespace {

// A rating falls by 10 at each limit the average reaches; below the first it is 100.
using RatingScale = std::array<Long, 10>;
constexpr RatingScale kIlsGlideslopeScale = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr RatingScale kIlsLocalizerScale = {4, 7, 10, 14, 18, 22, 26, 30, 34, 38};
constexpr RatingScale kVisualGlideslopeScale = {45, 90, 135, 180, 225, 270, 315, 360, 405, 450};
constexpr RatingScale kVisualAlignmentScale = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500};

// Adds 10 for every limit above the average, so an ILS glideslope average of 25 lies below eight
// limits and rates 80, an average of 100 or more rates 0, and the no-data average of -1 rates 0.
Integer Rate(Long average, const RatingScale& scale) {
  if (average < 0) return 0;
  Integer rating = 0;
  for (Long limit : scale)
    if (average < limit) rating += 10;
  return rating;
}

// The sum over the samples, halves to even; -1 without data. The product of the alignment
// average is taken in 64 bits.
Long Average(Long sum, Long samples, int64_t scale) {
  // A sum still at the no-samples marker, or no samples at all, gives the -1 no-data average.
  if (sum == flight::kNoSamplesYet || samples < 1) return -1;
  // With scale 100 the alignment average keeps two decimals: a sum of 5 over 3 samples gives
  // 166.67, which rounds to 167.
  return CLng(static_cast<double>(static_cast<int64_t>(sum) * scale) / samples);
}

struct ApproachLine {
  const char* good;
  const char* poor;
};
struct GuidanceLines {
  ApproachLine ils;
  const char* noVisualData;
  ApproachLine visual;
};
constexpr GuidanceLines kGlideslopeLines = {
    {"* Good glideslope on ILS approach.", "* Poor glideslope on ILS approach - you can do better."},
    "* No glideslope information was available on visual approach.",
    {"* Good glideslope on visual approach.", "* Poor glideslope on visual approach - you can do better."}};
constexpr GuidanceLines kAlignmentLines = {
    {"* Good alignment with runway on ILS approach.",
     "* Poor alignment with runway on ILS approach - line up and stay there."},
    "* No runway alignment information was available on visual approach.",
    {"* Good alignment with runway on visual approach.",
     "* Poor alignment with runway on visual approach - line up and stay there."}};

void AddRatedLine(LandingLines& lines, const ApproachLine& line, Integer rating) {
  // Ratings up to 40 give the poor line with -5 and 50 or more the good line with +5, each
  // followed by the RatingValue text of the rating.
  if (rating < 50) {
    lines.Problem(line.poor + RatingValue(rating), -5);
  } else {
    lines.Commend(line.good + RatingValue(rating), 5);
  }
}

void AddGuidanceLine(LandingLines& lines, const GuidanceLines& text, Long ilsSamples, Integer ilsRating,
                     bool visualData, Integer visualRating) {
  // Any ILS sample makes the ILS rating decide the line; only without one does the visual case
  // apply, and missing visual data then counts as a problem.
  if (ilsSamples > 0) {
    AddRatedLine(lines, text.ils, ilsRating);
  } else if (!visualData) {
    lines.Problem(text.noVisualData, -5);
  } else {
    AddRatedLine(lines, text.visual, visualRating);
  }
}

}  // namespace

ApproachAverages AveragesOf(const LandingInputs& a) {
  // Only the visual alignment average is scaled by 100, matching the limits of its scale, which
  // are 100 times larger.
  return {Average(a.ILSGlideslopeDeviationSum, a.ILSGlideslopeSamples, 1),
          Average(a.ILSLocalizerDeviationSum, a.ILSLocalizerSamples, 1),
          Average(a.NonILSGlideslopeDeviationSum, a.NonILSGlideslopeSamples, 1),
          Average(a.NonILSLocalizerDeviationSum, a.NonILSLocalizerSamples, 100)};
}

ApproachRatings RatingsOf(const ApproachAverages& a) {
  return {Rate(a.ilsGlideslope, kIlsGlideslopeScale), Rate(a.ilsLocalizer, kIlsLocalizerScale),
          Rate(a.visualGlideslope, kVisualGlideslopeScale), Rate(a.visualAlignment, kVisualAlignmentScale)};
}

void AddApproachLines(LandingLines& lines, const LandingInputs& a, const ApproachRatings& r, bool landingRunwaySet) {
  // Visual data counts only when a landing runway is set and at least one non-ILS sample of that
  // kind was taken.
  AddGuidanceLine(lines, kGlideslopeLines, a.ILSGlideslopeSamples, r.ilsGlideslope,
                  landingRunwaySet && a.NonILSGlideslopeSamples >= 1, r.visualGlideslope);
  AddGuidanceLine(lines, kAlignmentLines, a.ILSLocalizerSamples, r.ilsLocalizer,
                  landingRunwaySet && a.NonILSLocalizerSamples >= 1, r.visualAlignment);
}

}  // namespace vantorra
