#pragma once
// The course the last build read from the recent polls at 500 ft, kept to be measured beside the
// program's.
#include <optional>

#include "flight/flight_state.h"

namespace vantorra::testsupport {

// True, 0 to 360; none where that build read no track.
std::optional<double> LastRoundCourse(const flight::RecentPositions& recent);

}  // namespace vantorra::testsupport
