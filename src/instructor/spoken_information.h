#pragma once
// Facts the instructor says: visibility, cloud, NAV1, and the landing runway's name, length,
// heading, surface and ATIS frequency.
#include <string>

namespace vantorra::instructor {

void SayVisibility();
void WeAreLandingAtRunway();
void RunwayLengthIs();
void RunwayHeading();
// The highest speed (kt) for the flap notch after the one the lever is at.
double MoreFlapsAt();
void Nav1IsTunedTo();
void SayCloudCoverage();
// Once, in the poll in which the aircraft comes within range of the landing runway.
void SpeakRunwayAndATIS();
// "runway", the number spelled and left, right or centre. The name is taken by value: the
// caller's runway record stays as it is.
void SayRunwayNameAlways(std::string name);
void SayRunwaySurface();

}  // namespace vantorra::instructor
