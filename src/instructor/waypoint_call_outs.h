#pragma once
// The flight plan's waypoints during the flight: passing them, approaching the next one, the
// navaid to tune for it, and the distance and time left.
#include <string>

#include "core/types.h"

namespace vantorra::instructor {

// At the start of monitoring: the plan file named by lblFlightPlan's tag read afresh, which
// starts its waypoints' progress over; nothing is said.
void AnnounceProcessFlightPlan();
// Every poll of the monitor's checks, with the aircraft's position: notes how close it has come
// to each waypoint and announces the one it passes and the leg after it. Returns 0.
double WayPointCheck(double latitude, double longitude);
// With "Waypoint Advice": the next waypoint, its kind and the course after it as the aircraft
// comes within reach. Returns 0.
double NextWayPointCheck();
// With "VOR/NDB Advice", every two minutes: the station of the next waypoint to tune and the
// course to it. Always true.
Boolean SuggestNavAid();
// Nautical miles left from the aircraft along the plan: 0 once the last waypoint is passed.
double FlightplanRemainder();
// Minutes left at the present ground speed, rounded down, plus one.
double ETR();
// The magnetic course text of a true course: three digits, "000" to "360".
std::string MagneticCourseText(double trueCourse, Long magneticVariation);

}  // namespace vantorra::instructor
