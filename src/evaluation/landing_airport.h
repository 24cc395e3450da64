#pragma once
// Judging a flight against its landing runway and its flight plan: the problem count, the
// distance and bearing to the threshold, where the touchdown lay, and the waypoints passed.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/types.h"
#include "monitor/seams.h"
#include "flight/flight_record.h"

namespace vantorra {

// The landing runway as these checks read it.
struct RunwayView {
  bool isSet = false;
  double latitude = 0, longitude = 0;        // threshold
  double endLatitude = 0, endLongitude = 0;  // far end
  Long length = 0, width = 0;                // feet
  Integer offsetThreshold = 0;               // feet
  std::string airport;
  double course = 0;  // magnetic course threshold -> far end
  std::string city;
  std::string ils;  // its ILS frequency, "110.30"; empty without one
};

// The waypoints of the flight plan as the waypoint monitor left them.
struct WaypointPass {
  double closestDistance = 1000000;  // nm
  Long passedTime = 0;               // seconds of flight time
};

inline constexpr double kNoLandingRunway = -99999;

// The problems of the flight so far: the counters the flight's end judges.
Long FlightPPScore(const flight::FlightRecord& record);

// Nautical miles and magnetic bearing from the aircraft to the threshold; -99999 without a
// landing runway.
Currency DistanceAirportWithoutILSCheck(const RunwayView& runway, double latitude, double longitude);
Currency BearingAirportWithoutILSCheck(const RunwayView& runway, double latitude, double longitude,
                                       Long magneticVariation);

// Where the touchdown at (latitude, longitude) lay against the landing runway, into the record;
// greets a landing within 2 nm. Without a landing runway the record is left as it is.
void LandAirportWithoutILSCheck(flight::FlightRecord& record, const RunwayView& runway, double latitude, double longitude,
                                Long magneticVariation, const std::string& destinationIdent, SoundRequests& sound);

// Counts and speaks the waypoints crossed and crossed in sequence; the bonus, 0 to 10.
double WayPointFinalAnalysis(const std::vector<WaypointPass>& waypoints, bool heavyAircraft, SoundRequests& sound);

}  // namespace vantorra
