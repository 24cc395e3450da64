#pragma once
// One runway of an airport as the approach set-up uses it: an entry of the airport runway table,
// or the runway of the current landing.
#include <array>
#include <string>

#include "core/types.h"

namespace vantorra::approach {

struct RunwayEntry {
  Boolean IsSet = 0;  // holds a chosen runway; used on LandingRunway only
  Long DestinationAltitude = 0;  // written on LandingRunway only
  std::string Name;
  Integer RunwayHeading = 0;
  double latitude = 0;
  double longitude = 0;
  double GlideslopeAngle = 0;
  Boolean NoteVisible = 0;
  Long Altitude = 0;
  Long Length = 0;
  Long Width = 0;
  std::string ILS;
  std::string ILSFlags;
  std::string SurfaceType;
  std::string ATISFrequency;
  Integer EndPointHeading = 0;
  double EndPointLatitude = 0;
  double EndPointLongitude = 0;
  std::string City;
  std::string Airport;
  Integer OffsetThreshold = 0;
};

inline constexpr int kRunwayTableSize = 101;

// The runways of the airport read last (entries 0 to 100) and how many of them are filled.
struct AirportRunways {
  std::array<RunwayEntry, kRunwayTableSize> RunwayTable{};
  Integer RunwayCount = 0;
};

// The program's one table.
AirportRunways& AirportTable();

}  // namespace vantorra::approach
