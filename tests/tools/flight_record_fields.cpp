/*
 * Turns a flight record into "Name=value" strings for its non-zero fields, in a fixed order. The
 * 16-bit counters and flags are read through a table of member pointers. Then come the flight
 * duration and the two Currency sums, printed with four decimals. Last come the non-zero elements
 * of three arrays, each tagged with its index.
 */
#include "flight_record_fields.h"

#include <cstdio>

namespace vantorra::tools {
namespace {

using flight::FlightRecord;

// Pairs the name to print with a pointer to an Integer member, so one loop can read every counter.
// A counter with no row in kWholes never shows up in a trace.
struct Whole {
  const char* name;
  Integer FlightRecord::*field;
};

// Counters and flags (both 16-bit) in the record's order.
const Whole kWholes[] = {
    {"SimRateAbnormal", &FlightRecord::SimRateAbnormal},
    {"AutopilotUsed", &FlightRecord::AutopilotUsed},
    {"BankLeftExcess", &FlightRecord::BankLeftExcess},
    {"BankRightExcess", &FlightRecord::BankRightExcess},
    {"NegativeGExcess", &FlightRecord::NegativeGExcess},
    {"PositiveGExcess", &FlightRecord::PositiveGExcess},
    {"RoughPitch", &FlightRecord::RoughPitch},
    {"RoughTurns", &FlightRecord::RoughTurns},
    {"GearSpeedExceeded", &FlightRecord::GearSpeedExceeded},
    {"FlapSpeedExceeded", &FlightRecord::FlapSpeedExceeded},
    {"Stalled", &FlightRecord::Stalled},
    {"Crashed", &FlightRecord::Crashed},
    {"GroundStrikes", &FlightRecord::GroundStrikes},
    {"CompleteFlight", &FlightRecord::CompleteFlight},
    {"LandingHasReachedEvaluationStage", &FlightRecord::LandingHasReachedEvaluationStage},
    {"RoughTurnsOnGround", &FlightRecord::RoughTurnsOnGround},
    {"BrakingDuringTakeoff", &FlightRecord::BrakingDuringTakeoff},
    {"PoorTakeoffSteering", &FlightRecord::PoorTakeoffSteering},
    {"LateRotation", &FlightRecord::LateRotation},
    {"FlapsNotUpDuringTaxi", &FlightRecord::FlapsNotUpDuringTaxi},
    {"TaxiTooFast", &FlightRecord::TaxiTooFast},
    {"TaxiThrottleAndBrakes", &FlightRecord::TaxiThrottleAndBrakes},
    {"RoughWheelBrakes", &FlightRecord::RoughWheelBrakes},
    {"DescentDuringTakeoff", &FlightRecord::DescentDuringTakeoff},
    {"WingsNotLevelNearGround", &FlightRecord::WingsNotLevelNearGround},
    {"PoorlyCoordinatedTurns", &FlightRecord::PoorlyCoordinatedTurns},
    {"DangerOfStall", &FlightRecord::DangerOfStall},
    {"DescendingTooFast", &FlightRecord::DescendingTooFast},
    {"DangerOfTailStrike", &FlightRecord::DangerOfTailStrike},
    {"NoseTooHigh", &FlightRecord::NoseTooHigh},
    {"NoseTooLow", &FlightRecord::NoseTooLow},
    {"FlapsNotSetForLanding", &FlightRecord::FlapsNotSetForLanding},
    {"TooFastToLand", &FlightRecord::TooFastToLand},
    {"CruisingFastAndLow", &FlightRecord::CruisingFastAndLow},
    {"FlewLowOverObstacle", &FlightRecord::FlewLowOverObstacle},
    {"Ballooning", &FlightRecord::Ballooning},
    {"PoorTrimUse", &FlightRecord::PoorTrimUse},
    {"LandedOnRunway", &FlightRecord::LandedOnRunway},
    {"PoorSteeringAfterLanding", &FlightRecord::PoorSteeringAfterLanding},
    {"RudderCheckMin", &FlightRecord::RudderCheckMin},
    {"ElevatorCheckMin", &FlightRecord::ElevatorCheckMin},
    {"AileronCheckMin", &FlightRecord::AileronCheckMin},
    {"RudderCheckMax", &FlightRecord::RudderCheckMax},
    {"ElevatorCheckMax", &FlightRecord::ElevatorCheckMax},
    {"AileronCheckMax", &FlightRecord::AileronCheckMax},
    {"RunUpComplete", &FlightRecord::RunUpComplete},
    {"ExitCheckDone", &FlightRecord::ExitCheckDone},
    {"FlapsCheckFullSeen", &FlightRecord::FlapsCheckFullSeen},
    {"FlapsCheckDone", &FlightRecord::FlapsCheckDone},
};

// Writes each non-zero element as name(i)=value, with i counted from 0. For example, {0, 3} under
// "RunUpEngine" gives only "RunUpEngine(1)=3". An all-zero array adds nothing.
template <size_t N>
void Elements(std::vector<std::string>& out, const char* name, const std::array<Integer, N>& values) {
  for (size_t i = 0; i < N; ++i)
    if (values[i] != 0) out.push_back(std::string(name) + "(" + std::to_string(i) + ")=" + std::to_string(values[i]));
}

// Uses fixed four decimals, so 2.5 prints as "2.5000". The same value therefore always gives the
// same text, and traces can be compared line by line.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.4f", value);
  return text;
}

}  // namespace

std::vector<std::string> NonZeroRecordFields(const FlightRecord& r) {
  std::vector<std::string> out;
  // r.*w.field reads, from this record, the member that the table row points to.
  for (const Whole& w : kWholes)
    if (r.*w.field != 0) out.push_back(std::string(w.name) + "=" + std::to_string(r.*w.field));
  if (r.FlightDuration != 0) out.push_back("FlightDuration=" + std::to_string(r.FlightDuration));
  if (r.DistanceSum != Currency()) out.push_back("DistanceSum=" + Number(r.DistanceSum.ToDouble()));
  if (r.DayHours != Currency()) out.push_back("DayHours=" + Number(r.DayHours.ToDouble()));
  Elements(out, "PoorElevatorTaxiWind", r.PoorElevatorTaxiWind);
  Elements(out, "PoorAileronTaxiWind", r.PoorAileronTaxiWind);
  Elements(out, "RunUpEngine", r.RunUpEngine);
  return out;
}

}  // namespace vantorra::tools
