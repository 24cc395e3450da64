#pragma once
// The pilot's flight log: one TAB-separated line of 109 columns per evaluated flight, under a
// header line of the column names. Column 0 (the date) is the writer's; this builds the rest.
#include <string>

#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra {

inline constexpr int kFlightLogColumns = 109;

// What one line is made of besides the record.
struct FlightLogSources {
  const flight::FlightRecord& record;
  const SimSnapshot& touchdown;  // the second poll on the ground (after a crash: the crash poll)
  const SimSnapshot& now;        // the poll the line is built in
  double landingScore = 0;
  double flightScore = 0;
  double circuitScore = 0;
  std::string simulatorName;
  std::string departure;  // the flight plan's idents
  std::string arrival;
};

// The header line: the 109 column names joined by TAB, no line end.
const std::string& FlightLogHeader();

// Columns 1 to 108 joined by TAB, no line end.
std::string DispFlightEvaluation(const FlightLogSources& sources);

// The program's version as the log writes it.
inline constexpr const char* kLogVersion = "3.0.0";

}  // namespace vantorra
