#pragma once
// The flight plan's waypoints during the flight: passing them, approaching the next one, the
// navaid to tune for it, and the distance and time left. The Instructor's procedures
// (instructor.h): AnnounceProcessFlightPlan at the start of monitoring reads the plan file named
// by lblFlightPlan's tag afresh, which starts its waypoints' progress over, and says nothing;
// WayPointCheck, every poll of the monitor's checks, notes how close the aircraft has come to each
// waypoint and announces the one it passes and the leg after it; NextWayPointCheck, with
// "Waypoint Advice", the next waypoint, its kind and the course after it as the aircraft comes
// within reach; SuggestNavAid, with "VOR/NDB Advice" every two minutes, the station of the next
// waypoint to tune and the course to it (always true).
#include <string>

#include "core/types.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {

// Nautical miles left from the aircraft along the plan: 0 once the last waypoint is passed.
double FlightplanRemainder(const PollContext& p);
// Minutes left at the present ground speed, rounded down, plus one.
double ETR(const PollContext& p);
// The magnetic course text of a true course: three digits, "000" to "360".
std::string MagneticCourseText(double trueCourse, Long magneticVariation);

}  // namespace vantorra::instructor
