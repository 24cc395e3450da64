#pragma once
// The flight score at a flight's end: 31 checks of the flight record, each adding its points
// and a commendation when it passes or a problem line (and perhaps a sound) when it fails, then
// the take-off rule, the weight bonus, the flight time, the waypoint bonus, the autopilot
// factor, the cut to hundredths and the zero rules. The entry it writes is report markup.
#include <string>
#include <vector>

#include "core/checked.h"
#include "core/types.h"
#include "evaluation/landing_airport.h"
#include "monitor/seams.h"
#include "flight/flight_record.h"

namespace vantorra {

// What the checks read besides the record.
struct FlightEndInputs {
  bool hasFlaps = false;          // the current snapshot's HasFlaps
  bool retractableGear = false;   // chkRetractableGear
  bool floatPlane = false;        // chkFloatPlane
  Currency weightClass{};         // zero-fuel weight in 256 lb
  Long iasStallLanding = 0;       // knots
  std::vector<WaypointPass> waypoints;
  bool heavyAircraft = false;
};

struct FlightEvaluation {
  double score = 0;
  std::string goodPoints;  // commendation lines
  std::string problems;    // problem lines
  std::string entry;       // the flight entry, report markup
};

// Runs the checks on the record; `startScore` is the flight score found (0 since the touchdown).
// Sounds are requested in the order the evaluation makes them.
FlightEvaluation EvaluateFlight(const flight::FlightRecord& record, const FlightEndInputs& in, double startScore,
                                SoundRequests& sound);

}  // namespace vantorra
