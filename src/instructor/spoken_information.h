#pragma once
// Facts the instructor says: visibility, cloud, NAV1, and the landing runway's name, length,
// heading, surface and ATIS frequency. The visibility, NAV1, the runway's name, its announcement
// and its ATIS (once, in the poll in which the aircraft comes within range of the landing runway)
// are the Instructor's procedures (instructor.h).
#include "approach/runway_entry.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {

// The landing runway's length (and its surface), and its heading.
void RunwayLengthIs(SoundRequests& sound, const approach::RunwayEntry& landing);
void RunwayHeading(SoundRequests& sound, const approach::RunwayEntry& landing);
// The highest speed (kt) for the flap notch after the one the lever is at.
double MoreFlapsAt(const PollContext& p);
void SayCloudCoverage(PollContext& p);
void SayRunwaySurface(SoundRequests& sound, const approach::RunwayEntry& landing);

}  // namespace vantorra::instructor
