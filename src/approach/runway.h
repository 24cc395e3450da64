#pragma once
// One runway end of the runway data file, as the runway index files it. Values only; a runway
// never changes once it is loaded.
#include <string>

#include "core/types.h"

namespace vantorra::approach {

struct runway {
  std::string Name;  // designator, padded ("09L")
  std::string Code;  // the airport code the flight monitor takes for the landing airport
  double latitude = 0;
  double longitude = 0;
  Integer RunwayHeading = 0;  // magnetic, whole degrees
  double GlideslopeAngle = 0;
  Long Altitude = 0;  // field elevation, ft
  Long Width = 0;
  Long Length = 0;
  std::string ILS;
  std::string ILSFlags;
  std::string SurfaceType;
  std::string ATISFrequency;
  double EndPointLatitude = 0;
  double EndPointLongitude = 0;
  Integer EndPointHeading = 0;
  std::string City;
  std::string Airport;
  Integer OffsetThreshold = 0;
};

}  // namespace vantorra::approach
