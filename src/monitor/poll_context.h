#pragma once
// What one poll's checks work on: the two snapshots, the flight state, the flight plan with its
// landing runway and waypoints, the seams, the options the user alone changes between polls, the
// aircraft's figures, the aircraft as identified once for the poll, the random source and the
// poll's count. Built once per monitored poll.
//
// `prev` is the last poll of this monitoring run that showed the aircraft. A replay's poll shows
// where the aircraft was some time before: it never becomes the previous snapshot, so the poll
// after a replay is compared with the last one before it, and a height passed in between counts
// as passed. Such a change spans the polls the replay hid, and is no one poll's change
// (`pollsHiddenBefore`). Before the first poll of a run that showed the aircraft there is no
// previous snapshot of this run (the other slot holds an older run's poll, or zeros): `prev` is
// then the current snapshot itself, so every rise, fall, crossing and change test sees no change
// in that poll.
#include <array>

#include "approach/closest_runway.h"
#include "approach/flight_plan.h"
#include "core/checked.h"
#include "core/random.h"
#include "core/types.h"
#include "flight/flight_record.h"
#include "flight/flight_state.h"
#include "form/aircraft_values.h"
#include "monitor/seams.h"
#include "simlink/snapshot.h"

namespace vantorra {

using FlightState = flight::FlightState;
using FlightRecord = flight::FlightRecord;
using FlightMode = flight::FlightModeFlags;

// Check boxes and option buttons read as the poll begins, and again right after a monitoring
// start: the aircraft's change in it sets some of them.
struct PollOptions {
  bool loadFSXPlanOnConnect = false;  // chkLoadFSXPlanOnConnect
  bool autoDetectCruise = false;      // AutoDetectModeCruise
  bool autoDetectLanding = false;     // AutoDetectModeLanding
  bool monitorGroundTraffic = false;  // MonGT
  bool monitorAirTraffic = false;     // MonAT
  bool repeatAfterLanding = false;    // chkRepeatAfterLanding
  bool floatPlane = false;            // chkFloatPlane above 0
  bool estimatedProfile = false;      // neither optAviandraData nor optUserData selected
  int endFlightWhen = 0;              // EndFlightWhen: 2, else 1, else 0
  bool adviceWaypoints = false;       // AdviceWP
  bool backgroundSounds = false;      // chkBackgroundSounds
  bool yokePressure = false;          // HaveYokePressure not 0
  bool rudderController = false;      // chkRudderController not 0
  bool retractableGear = false;       // chkRetractableGear not 0
  bool retractableGearTicked = false; // chkRetractableGear 1
  bool mcpHeading = false;            // chkBoeing(1): Monitor MCP Heading
  bool mcpSpeed = false;              // chkBoeing(2): Monitor MCP Speed
  bool mcpAltitude = false;           // chkBoeing(3): Monitor MCP Altitude
  bool taxiInWindAdvice = false;      // WantTaxiInWindAdvice
  bool spokenTips = false;            // chkSpokenTips
  bool monitorUseOfLights = false;    // MonitorUseOfLights
  // MonitorLights(0..4): beacon, strobes, navigation, taxi, landing (not the order of the bits).
  std::array<bool, 5> monitorLights{};
  bool monitorEngines = false;        // MonitorEngines
  bool adviceVorNdb = false;          // AdviceVORNDB
  bool heightCallOuts = false;        // chkWantnoGPWS unchecked
  bool failureNotices = false;        // chkInstructorNoticesFailures checked
  bool autoTuneAtis = false;          // AutoTuneATIS checked
};

// The aircraft identification, asked once per poll.
struct AircraftKind {
  bool boeing737 = false;
  bool cessna172 = false;
  bool cessna152 = false;
  bool boeing737FlagA = false;
  bool boeing737FlagB = false;
};

// A course over the ground in whole degrees: true (0 to 360, halves to the even degree) and
// magnetic (the magnetic variation taken off, 360 added when below 0, no other folding).
struct GroundCourse {
  Long trueDegrees = 0;
  Long magneticDegrees = 0;
};

// Feet as the Currency the radio altitude is held in.
constexpr Currency Ft(long long feet) { return Currency::FromRaw(feet * 10000); }

struct PollContext {
  // The current slot: the traffic monitors write their findings into its traffic tables.
  SimSnapshot& now;
  const SimSnapshot& prev;
  FlightState& flight;
  // The program's flight plan: the steps read and write the landing runway and the waypoints'
  // progress here.
  approach::FlightPlanRecord& flightPlan;
  SoundRequests& sound;
  InstructorCalls& instructor;
  EvaluationCalls& evaluation;
  FlightPlanCalls& plan;
  // Read as the poll begins, and again when the monitoring starts in it: the aircraft's change
  // then sets its own boxes.
  PollOptions& options;
  const AircraftFigures& figures;
  AircraftKind aircraft;
  Random& random;
  Long pollCount;
  // Replay polls between the previous snapshot and this one; 0 where the previous snapshot is
  // the poll just before.
  int pollsHiddenBefore = 0;

  // The current flight's record, looked up through FlightNumber at each use (a flight end
  // in this poll moves it on).
  FlightRecord& Record() const;
  // Seconds since the flight timer started, on the current snapshot's clock.
  Long FlightTime() const;

  approach::RunwayEntry& LandingRunway() const { return flightPlan.LandingRunway; }
  bool OnGround() const { return now.OnGround != 0; }
  // The current radio altitude and indicated airspeed.
  Currency Ra() const { return now.RadioAltitude; }
  Long Ias() const { return now.IndicatedAirspeed; }
  // A heavy aircraft, and the least spacing (ft) to ask of the nearest ground traffic: both by
  // the current zero-fuel weight.
  bool Heavy() const;
  Currency GroundSpacing() const;
  FlightMode& Mode() const { return flight.mode.FlightMode; }
  const FlightMode& PreviousMode() const { return flight.mode.PreviousFlightMode; }

  // This poll shows where the aircraft is: not a replay's poll. Only such a poll becomes the
  // previous snapshot of the next.
  bool ShowsTheAircraft() const { return !IsTrue(now.ReplayActive); }
  // The previous snapshot is the poll just before this one: a change between the two is one
  // poll's change, the rate the rise, fall and change-per-poll tests are written for. After a
  // replay it is not, and those tests wait for the next poll.
  bool OnePollApart() const { return pollsHiddenBefore == 0; }
  // Both the altitude and the radio altitude fell (rose) by more than `feet` in the one poll
  // since the previous.
  bool Fell(double feet) const;
  bool Rose(double feet) const;
  // The radio altitude went from `level` or more to below it, in this poll or in the polls a
  // replay hid before it.
  bool PassedDownThrough(Currency level) const { return prev.RadioAltitude >= level && now.RadioAltitude < level; }
  // The radio altitude fell by more than 5 ft in the one poll since the previous.
  bool Descending() const { return OnePollApart() && now.RadioAltitude < prev.RadioAltitude - Ft(5); }
  bool Landing() const { return IsTrue(flight.mode.FlightMode.Landing); }
  // Once the landing runway is known, NAV1 on any other frequency than its own ILS: the needles
  // of a station tuned for another runway say nothing of this approach, which is guided and
  // rated as a visual one.
  bool Nav1OnAnotherRunwaysIls() const;
  // The course over the ground from a position to the current one, on the current variation.
  GroundCourse CourseOverGroundFrom(double latitude, double longitude) const;
  // Where the nose points, true and magnetic, as the runway searches test it.
  approach::AircraftDirection NoseDirection() const;
};

}  // namespace vantorra
