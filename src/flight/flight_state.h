#pragma once
// The state of the flight that the monitor, the instructor and the evaluation share between
// polls, in named groups. Data only: the two resets below are the one place where it is put back,
// once when the program starts and at every Connect.
#include <array>
#include <string>

#include "core/checked.h"
#include "core/types.h"
#include "flight/flight_record.h"

namespace vantorra::flight {

// A deviation sum before its first sample.
inline constexpr Long kNoSamplesYet = -55555;
// A due time (in polls) that is not armed.
inline constexpr Currency kNotArmed = Currency::FromRaw(int64_t{999999} * 10000);
// Message ids the throttle keeps a stamp for: 0 to 200.
inline constexpr int kMessageIds = 201;

// Deviation sums of one approach guidance (ILS or visual), sampled on final.
struct DeviationSampler {
  Long GlideslopeDeviationSum = kNoSamplesYet;
  Long LocalizerDeviationSum = kNoSamplesYet;
  Long GlideslopeSamples = 0;
  Long LocalizerSamples = 0;
  Long GlideslopeDeviation = 0;
  Long LocalizerDeviation = 0;
};

struct Scores {
  Integer FlightNumber = 1;
  double LandingScore = 0;
  double CircuitScore = 0;
  double FlightScore = 0;
};

// The report texts of the flight in progress, in report markup with CR LF line ends: the landing
// evaluation's and the flight end's.
struct Reports {
  std::string LandingReport;
  std::string LandingGoodPoints;
  std::string LandingProblems;
  std::string CircuitReport;
  std::string FlightReport;
  std::string FlightGoodPoints;
  std::string FlightProblems;
};

struct Touchdown {
  Integer TouchdownHandled = 0;
  Integer AwaitingTouchdown = 0;
  Boolean GlideslopeHeldToFlare = False;
  Boolean VisualGlideslopeHeldToFlare = False;
};

struct ApproachSampling {
  DeviationSampler ILS;
  DeviationSampler Visual;
  Currency StableVSPolls;
  Currency DescentPolls;
};

// Poll counts at which a reminder is due; kNotArmed while none is.
struct Reminders {
  Currency LightsLandingOnDue = kNotArmed;
  Currency LightsLandingOffDue = kNotArmed;
  Currency LightsStrobesOnDue = kNotArmed;
  Currency LightsStrobesOffDue = kNotArmed;
  Currency LightsTaxiOnDue = kNotArmed;
  Currency LightsTaxiOffDue = kNotArmed;
  Currency LightsBeaconOnDue = kNotArmed;
  Currency LightsBeaconOffDue = kNotArmed;
  Currency LightsNavOnDue = kNotArmed;
  Currency LightsNavOffDue = kNotArmed;
  Currency APUShutdownTime = kNotArmed;
  Currency PrimerStrokes;
};

struct FlightModeState {
  Currency FlightModeStartTime = kNotArmed;
};

// The instructor's message throttle: the poll count at which each message id last played, and
// the caption text of the message now playing.
struct MessageThrottle {
  std::array<Long, kMessageIds> LastPlayed{};
  std::string CaptionText;
};

// Flags set at most once in a session, cleared at Connect (MonitoringStarted at Disconnect).
struct SessionFlags {
  Boolean CrashedSinceConnect = False;
  Boolean UnknownAircraftNoted = False;
  Boolean CrashDetected = False;
  Boolean HasBeenAirborne = False;
  Boolean TaxiAdviceGiven = False;
  Boolean Circuits = False;
  Boolean FSXPlanLoaded = False;
  // Whether the random weather of the approach has been applied in this session.
  Boolean WeatherApplied = False;
  // Set at the first ready poll of a session.
  Boolean MonitoringStarted = False;
  std::string FailureEventList;
};

struct FlightState {
  Scores scores;
  Reports reports;
  FlightRecords records;
  FlightModeState mode;
  Touchdown touchdown;
  ApproachSampling sampling;
  Reminders reminders;
  MessageThrottle throttle;
  SessionFlags session;
};

// The record of the flight in progress (FlightNumber's).
inline FlightRecord& CurrentRecord(FlightState& state) { return state.records.Current(state.scores.FlightNumber); }

// The program's one flight state.
FlightState& Flight();

// As the program starts: everything to its initial value.
void ResetAtStart(FlightState& state);
// As a session starts (Connect): the flight numbering and every flight record, the scores, the
// approach sampling, the throttle and the session's flags. Due times, the touchdown handling and the mode run on.
void ResetAtConnect(FlightState& state);

}  // namespace vantorra::flight
