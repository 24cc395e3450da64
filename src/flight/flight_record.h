#pragma once
// FlightRecord: what one flight earned and did wrong, kept from the connect until the flight's
// end turns it into the flight score, the reports and the flight-log line. The flight monitor
// and the instructor raise its counters, the landing evaluation and the landing-airport check
// fill its ratings and touchdown geometry, the flight's end stores the block time.
// FlightRecords holds one record per flight flown since the connect.
//
// Counters of "polls" are half-seconds (one monitored poll every 500 ms). Counters rise only
// through Raise, which stops at 32767 instead of overflowing.
//
// Fields are declared in the record's fixed order; the flight log's columns follow it.
//
// Other spellings. Some readers name fields differently; this record keeps one name per field:
//
//   other name                         field here
//   ---------------------------------  ------------------------------------------
//   AircraftTitle (of the record)      Aircraft
//   RudderCheckNegative                RudderCheckMin
//   ElevatorCheckNegative              ElevatorCheckMin
//   AileronCheckNegative               AileronCheckMin
//   RudderCheckPositive                RudderCheckMax
//   ElevatorCheckPositive              ElevatorCheckMax
//   AileronCheckPositive               AileronCheckMax
//   RunUpEngine(1..4)                  RunUpEngine[0..3]
//   MainExitCheckDone                  ExitCheckDone
//   FlapsCheckFull                     FlapsCheckFullSeen
#include <array>
#include <limits>
#include <string>

#include "core/checked.h"
#include "core/types.h"

namespace vantorra::flight {

// Adds one to a counter of the flight record; a counter at 32767 stays there.
inline void Raise(Integer& counter) {
  if (counter < std::numeric_limits<Integer>::max()) ++counter;
}

// Legs of a circuit, the index of CircuitBadHeading, CircuitBadAltitude and CircuitLegDuration.
enum CircuitLeg : int { kUpwind = 0, kCrosswind = 1, kDownwind = 2, kBase = 3, kFinal = 4 };
inline constexpr int kCircuitLegs = 5;

// LateTurn holds the turns onto crosswind to final: element leg - 1.
inline int LateTurnIndex(CircuitLeg leg) { return static_cast<int>(leg) - 1; }

// The simulator's failure flags, in snapshot order; the index of FailureTicks.
inline constexpr int kFailureFlags = 16;

struct FlightRecord {
  Integer SimRateAbnormal = 0;  // polls with an abnormal simulation rate
  Integer AutopilotUsed = 0;    // polls with the autopilot on
  Integer BankLeftExcess = 0;
  Integer BankRightExcess = 0;
  Integer NegativeGExcess = 0;
  Integer PositiveGExcess = 0;
  Integer RoughPitch = 0;
  Integer RoughTurns = 0;         // bank changed too fast
  Integer ExceedYawChange = 0;    // nothing raises it
  Integer GearSpeedExceeded = 0;  // polls; at 40 a damage effect and 41
  Integer FlapSpeedExceeded = 0;  // polls; at 40 a damage effect and 41
  Integer ExceedAerobatic = 0;    // nothing raises it
  Integer MaxSpeedExceeded = 0;   // polls; nothing raises it
  Integer Stalled = 0;

  double LandingRating = 0;              // points
  Integer IlsGlideslopeRating = 0;       // percent
  Integer IlsLocalizerRating = 0;        // percent
  Integer VisualGlideslopeTrack = 0;     // percent
  Integer VisualRunwayAlignment = 0;     // percent
  Boolean Crashed = False;
  Integer GroundStrikes = 0;             // touchdowns with bank above 10 or pitch outside -7..25
  std::string Aircraft;                  // title seen on the flight's first monitored poll
  Boolean CompleteFlight = False;        // the flight includes a take-off
  Boolean LandingHasReachedEvaluationStage = False;
  Long FlightDuration = 0;               // seconds from lift-off
  Currency FuelUsed{};                   // nothing sets the fuel fields
  Currency FuelAtStart{};
  Currency FuelAtEnd{};
  Currency DistanceSum{};                // knots summed per airborne poll; / 7200 = nm
  Currency DayHours{};                   // seconds
  Currency NightHours{};                 // seconds
  Currency InstrumentHours{};            // seconds

  std::array<Integer, kCircuitLegs> CircuitBadHeading{};   // polls, by CircuitLeg
  std::array<Integer, kCircuitLegs> CircuitBadAltitude{};  // polls, by CircuitLeg
  Integer LateTurnUpwind = 0;                              // nothing raises it
  std::array<Integer, 4> LateTurn{};                       // crosswind .. final: LateTurnIndex
  Integer CircuitExcessiveBanking = 0;
  std::array<Integer, kCircuitLegs> CircuitLegDuration{};  // polls, by CircuitLeg

  Integer RoughTurnsOnGround = 0;
  Integer BrakingDuringTakeoff = 0;
  Integer PoorTakeoffSteering = 0;
  Integer LateRotation = 0;
  Integer FlapsNotUpDuringTaxi = 0;
  std::array<Integer, 2> PoorElevatorTaxiWind{};  // 0 elevator down, 1 elevator up
  std::array<Integer, 2> PoorAileronTaxiWind{};   // 0 left aileron up, 1 right aileron up
  Integer TaxiTooFast = 0;                        // polls
  Integer TaxiThrottleAndBrakes = 0;
  Integer RoughWheelBrakes = 0;
  Integer DescentDuringTakeoff = 0;
  Integer WingsNotLevelNearGround = 0;
  Integer PoorlyCoordinatedTurns = 0;
  Integer DangerOfStall = 0;
  Integer DescendingTooFast = 0;  // polls
  Integer DangerOfTailStrike = 0;
  Integer NoseTooHigh = 0;
  Integer NoseTooLow = 0;
  Integer FlapsNotSetForLanding = 0;
  Integer TooFastToLand = 0;       // polls
  Integer CruisingFastAndLow = 0;  // polls
  Integer FlewLowOverObstacle = 0;
  Integer Ballooning = 0;
  Integer PoorTrimUse = 0;  // polls

  double DistanceFromNumbers = 0;    // nm from the landing runway's threshold to the touchdown
  double DistanceFromThreshold = 0;  // the same less the offset threshold
  double TouchdownBearing = 0;       // degrees from the runway course, 0..360
  Boolean LandedOnRunway = False;
  Integer PoorSteeringAfterLanding = 0;

  Boolean RudderCheckMin = False;  // pre-flight control check: seen below -12000
  Boolean ElevatorCheckMin = False;
  Boolean AileronCheckMin = False;
  Boolean RudderCheckMax = False;  // seen at 12001 or more
  Boolean ElevatorCheckMax = False;
  Boolean AileronCheckMax = False;
  Integer RunUpComplete = 0;
  std::array<Integer, 4> RunUpEngine{};  // engines 1 to 4
  Boolean ExitCheckDone = False;
  Boolean FlapsCheckFullSeen = False;
  Boolean FlapsCheckDone = False;

  std::array<Currency, kFailureFlags> FailureTicks{};  // polls each failure flag was set
  Long BlockTime = 0;                                  // seconds
  Currency BlockFuel{};                                // nothing sets it
};

// The flights flown since the connect, by flight number (Scores::FlightNumber). Numbers run from 1
// to kLastFlight; index 0 is not used. After the last flight the number stands at
// kLastFlight + 1 and the current record is a spare that is never evaluated, so whatever the
// rest of that poll writes lands somewhere harmless; the flight's end then ends the session.
inline constexpr Integer kLastFlight = 200;

struct FlightRecords {
  std::array<FlightRecord, kLastFlight + 2> table{};  // 0..200 and the spare

  // The record of the flight in progress: flight n, or the spare past the table.
  FlightRecord& Current(Integer n) { return table[Slot(n)]; }
  const FlightRecord& Current(Integer n) const { return table[Slot(n)]; }
  // The record of flight n (0..200); any other number is a Subscript fault.
  FlightRecord& Flight(long long n) {
    if (n < 0 || n > kLastFlight) RaiseSubscriptOutOfRange();
    return table[static_cast<size_t>(n)];
  }
  // Every record cleared, the spare too: the connect.
  void Clear() { table.fill(FlightRecord{}); }

  static size_t Slot(Integer n) { return n >= 0 && n <= kLastFlight ? static_cast<size_t>(n) : kLastFlight + 1; }
};

}  // namespace vantorra::flight
