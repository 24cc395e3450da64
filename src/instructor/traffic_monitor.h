#pragma once
// The traffic monitors: the nearest AI traffic of the simulator's ground or air table, its
// clock position, spacing and collision warnings, and a spoken report when something about it
// changes. Their findings live in the flight state's traffic group.
// Split family: the monitor's gate asks for them, by the options (monitor/traffic.cpp).
// The Instructor's ProcessTCASGround (instructor.h): on the ground, every ready poll after the
// 22nd, the nearest ground traffic, the spacing warnings and the announcement while taxiing;
// ProcessTCASAir: in the air, likewise, the nearest air traffic, the collision warnings and the
// announcement.
#include <string>

#include "core/types.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {

// The spoken reports of the nearest traffic, also asked for by the voice command "traffic".
// The ground report says nothing of state 129, so its callers pass over traffic in that state.
void AnnounceGroundTraffic(PollContext& p);
void AnnounceAirTraffic(PollContext& p);
// Clock position, higher or lower, then the warning's WAV.
void SayTrafficAlert(PollContext& p, const std::string& wav);
// One request for the WAV of the type code's list, "Aircraft.wav" for an unknown code, nothing
// for a blank one.
void SayAircraftType(SoundRequests& sound, const std::string& code);
// The clock position 1..12 of a relative bearing in degrees; a negative angle is turned into
// angle + 360 in the caller's variable.
Integer OClock(Long& angle);

}  // namespace vantorra::instructor
