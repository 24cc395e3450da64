#pragma once
// The instructor's small call-outs, each made in the poll in which its condition becomes true:
// heights on the approach, the last 50 ft, the marker beacons, a special transponder code and
// the random remarks; and the cross-track distance the landing evaluation measures with.
// Split family: the obstacle warning and ballooning on the approach judge and count, and are the
// monitor's (monitor/approach_calls.cpp).
namespace vantorra::instructor {

void AltitudeCallOuts();
void CallOffLast50();
void AnnounceMarkers();
void ShowTransponderCode();
void RandomInstructorRemark();
// Signed distance (nm) of point 2 from the line through point 1 along `heading` (magnetic).
double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double heading);

}  // namespace vantorra::instructor
