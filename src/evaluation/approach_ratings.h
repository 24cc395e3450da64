#pragma once
// How well the approach held the glideslope and the runway's line: the averages of the
// deviations the monitor sampled on the way down, their ratings in percent, and the two lines
// of the landing report they give.
#include "core/types.h"
#include "evaluation/landing_lines.h"
#include "monitor/seams.h"

namespace vantorra {

// -1: no data.
struct ApproachAverages {
  Long ilsGlideslope = -1;
  Long ilsLocalizer = -1;
  Long visualGlideslope = -1;
  Long visualAlignment = -1;  // x 100
};

struct ApproachRatings {
  Integer ilsGlideslope = 0;
  Integer ilsLocalizer = 0;
  Integer visualGlideslope = 0;
  Integer visualAlignment = 0;
};

ApproachAverages AveragesOf(const LandingInputs& approach);
ApproachRatings RatingsOf(const ApproachAverages& averages);

// The glideslope line, then the alignment line, each +5 or -5.
void AddApproachLines(LandingLines& lines, const LandingInputs& approach, const ApproachRatings& ratings,
                      bool landingRunwaySet);

}  // namespace vantorra
