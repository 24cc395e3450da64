#pragma once
// A good visual touchdown of a light aircraft: -300 ft/min, wings level, 3 degrees nose up,
// 60 kt with 20 degrees of flaps, aligned, in clear air, on the runway 0.1 nm past the threshold.
#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra::testsupport {

inline void SetGoodTouchdown(SimSnapshot& first, SimSnapshot& second, flight::FlightRecord& record) {
  first.VerticalSpeed = -300;
  first.Pitch = second.Pitch = 3;
  second.IndicatedAirspeed = 60;
  second.FlapsAngle = 20 * 256;
  second.HasFlaps = True;
  second.MagneticHeading = second.Nav1Obs = 280;
  second.Visibility = CCur(10);
  record.DistanceFromThreshold = 0.1;
  record.LandedOnRunway = True;
}

}  // namespace vantorra::testsupport
