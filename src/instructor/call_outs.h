#pragma once
// The instructor's small call-outs, each made in the poll in which its condition becomes true:
// heights on the approach, the last 50 ft, the marker beacons, a special transponder code and
// the random remarks.
// Split family: the obstacle warning and ballooning on the approach judge and count, and are the
// monitor's (monitor/approach_calls.cpp).
namespace vantorra::instructor {

void AltitudeCallOuts();
void CallOffLast50();
void AnnounceMarkers();
void ShowTransponderCode();
void RandomInstructorRemark();

}  // namespace vantorra::instructor
