#pragma once
// The state of the flight that the monitor, the instructor and the evaluation share between
// polls, in named groups. Data only: the two resets below are the one place where it is put back,
// once when the program starts and at every Connect.
#include <array>
#include <string>

#include "core/checked.h"
#include "core/sim_clock.h"
#include "core/types.h"
#include "flight/flight_record.h"
#include "simlink/snapshot.h"

namespace vantorra::flight {

// A deviation sum before its first sample.
inline constexpr Long kNoSamplesYet = -55555;
// A sample count of the approach: sampling not armed, and armed (the next sample starts the
// sums afresh). The descent through 500 ft arms it.
inline constexpr Long kSamplingNotArmed = 0;
inline constexpr Long kSamplingArmed = -9999;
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
  // 1 from the touchdown handling (both snapshots on the ground) to the next airborne poll.
  Integer TouchdownHandled = 0;
  // 1 while a touchdown is expected: every airborne poll arms it, the touchdown handling clears it.
  Integer AwaitingTouchdown = 0;
  Boolean GlideslopeHeldToFlare = False;
  Boolean VisualGlideslopeHeldToFlare = False;
  // Touched down in this flight: set at the touchdown, cleared by every airborne poll and when
  // the next flight record starts.
  Boolean TouchedDown = False;
  // The flight ended in a touch-and-go; cleared by every airborne poll.
  Boolean TouchAndGo = False;
  // Copies of the two first ground polls: [1] the first, [0] the second (the touchdown poll).
  std::array<SimSnapshot, 2> TouchdownSnapshots{};
};

struct ApproachSampling {
  DeviationSampler ILS;
  DeviationSampler Visual;
  Currency StableVSPolls;
  Currency DescentPolls;
  // LandingRunway.IsSet as the previous ready poll left it.
  Boolean LandingRunwayKnown = False;
};

// Failures that act over many polls.
struct FailureEffects {
  // The left tanks leak (a bird strike); cleared at every monitoring start.
  Boolean FuelLeak = False;
  // Engine-fire bits (bit k-1 = engine k) of the engines kept burning while another engine's
  // fire is written; cleared before each use.
  Integer EngineMask = 0;
};

// The voice command waiting for the next ready poll, 0 = none; a newer phrase replaces it.
// MicOn is the microphone switch of the key-controlled mode; it stays False.
struct VoiceCommands {
  Integer VoiceCommand = 0;
  Boolean MicOn = False;
};

// Flight times (whole seconds) at which a reminder is due; kNotArmed while none is.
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

// COM2 as the program's own ATIS tuning left it, so that its change is not taken for the pilot's
// retuning: kNoAtisTuning until the tuning is queued, and again once the pilot has tuned COM2.
inline constexpr Long kNoAtisTuning = -1;
struct RadioTuning {
  Long AtisCom2 = kNoAtisTuning;  // the BCD word written
};

// The flight phase. Every change sets one flag and clears the other three; none is set before
// the first change.
struct FlightModeFlags {
  Boolean Taxiing = False;
  Boolean TakeOff = False;
  Boolean Cruise = False;
  Boolean Landing = False;
  friend bool operator==(const FlightModeFlags&, const FlightModeFlags&) = default;
};

struct FlightModeState {
  FlightModeFlags FlightMode;
  // FlightMode as the poll began: a flag set now and clear here was switched on in this poll.
  FlightModeFlags PreviousFlightMode;
  // Flight time (s) at which the phase was entered.
  Currency FlightModeStartTime = kNotArmed;
};

// The block and flight timers' starts on the simulator's clock: zero when the program starts; only
// a new start of its timer changes a stamp.
struct Timers {
  SimClockStamp BlockTimerStart;
  SimClockStamp FlightTimerStart;
};

// What the poll keeps for itself from one poll to the next.
struct MonitorState {
  // Successful polls of a monitored session since the program started: the poll counts itself
  // before each decode. Not cleared at Connect, so intervals counted in polls (a track point
  // every 20 polls, message intervals, reminders) run on across sessions. 30 polls are 15 seconds.
  Long PollCount = 0;
  // Failed polls since start or since the link was last taken as lost; successes do not clear it.
  Long ReadErrorCount = 0;
  // PollCount at this run's monitoring start.
  Currency MonitoringStartPoll;
  // TouchAndGo as it was at the last airborne poll.
  Boolean WasTouchAndGo = False;
  // The ground track between samples taken every fourth poll.
  double TrackSampleLatitude = 0;
  double TrackSampleLongitude = 0;
  Long GroundTrack = 0;
  Long MagneticGroundTrack = 0;
  // Magnetic course from the landing runway's threshold to its far end.
  double LandingRunwayCourse = 0;
  // The landing runway's glide slope angle x 96.
  double GlidePathFactor = 0;
  // This run has swapped its snapshot slots at least once: the previous slot is its own.
  Boolean HavePrevious = False;
  // A restart (Disconnect, then Connect) asked for during the poll, carried out at its end.
  Boolean RestartPending = False;
  // Magnetic heading at the start of the last take-off roll: the reference of the take-off
  // steering and autopilot heading checks. Kept across Connects.
  Long TakeOffHeading = 0;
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
  // The circuit reference point (degrees), stored when circuit mode is switched on.
  double CircuitReferenceLatitude = 0;
  double CircuitReferenceLongitude = 0;
  Boolean FSXPlanLoaded = False;
  // The nearby runways were gathered in this session: at its first monitored poll, so that a
  // session begun on short final has them when it descends through 500 ft.
  Boolean CloseRunwaysFilled = False;
  // A landing runway was chosen as the aircraft descended through 500 ft on this approach; the
  // touchdown that follows uses it up.
  Boolean RunwayChosenAt500Ft = False;
  // Whether the random weather of the approach has been applied in this session.
  Boolean WeatherApplied = False;
  // Set at the first ready poll of a session.
  Boolean MonitoringStarted = False;
  std::string FailureEventList;
};

// The traffic monitors' findings of one table (ground or air), kept for the whole run: each
// search starts them afresh, and a search that does not run leaves them as they were, for the
// voice command "traffic" to read.
inline constexpr Integer kNoTrafficSlot = 999;
inline constexpr Long kNoTrafficBearing = 999;
// 100,000 statute miles: no traffic found yet.
inline constexpr Currency kFarTrafficDistance = Currency::FromRaw(int64_t{528000000} * 10000);
struct NearestTraffic {
  Currency NearestDistance = kFarTrafficDistance;  // ft
  Currency Distance = kFarTrafficDistance;         // ft, of the slot being examined
  Integer Nearest = kNoTrafficSlot;                // element 1..95
  Long Bearing = kNoTrafficBearing;                // degrees magnetic
  Long Clock = kNoTrafficBearing;                  // 1..12
};
struct TrafficWatch {
  NearestTraffic Ground;
  NearestTraffic Air;
};

// The recorded route: one position every kTrackPointInterval monitored polls, from connect (which
// clears Count) to the next connect, at most kMaxTrackPoints points; the route upload sends the
// first Count entries.
struct TrackPoint {
  double Longitude = 0;  // degrees, east positive
  double Latitude = 0;   // degrees, north positive
};
inline constexpr Long kTrackPointInterval = 20;  // polls: 10 seconds
inline constexpr Long kMaxTrackPoints = 20000;
struct Track {
  std::array<TrackPoint, kMaxTrackPoints + 1> Points{};  // one entry more than is ever used
  Long Count = 0;                                         // the next point goes to this index
};

// The position and nose of each of the last monitored polls that showed where the
// aircraft was, oldest first: where it has truly been going, whatever one poll's position says.
// Eight seconds. A poll of a replay shows where it was some time before, and is not one of them:
// it is counted as hidden before the next poll that shows the aircraft.
inline constexpr int kRecentPolls = 16;
struct RecentPosition {
  double Latitude = 0;
  double Longitude = 0;
  Long TrueHeading = 0;
  int HiddenBefore = 0;  // replay polls between the poll before this one and it
};
struct RecentPositions {
  std::array<RecentPosition, kRecentPolls> Polls{};
  int Count = 0;   // the first Count entries are polls of this session
  int Hidden = 0;  // replay polls since the newest
};

struct FlightState {
  Scores scores;
  Reports reports;
  FlightRecords records;
  FlightModeState mode;
  Touchdown touchdown;
  ApproachSampling sampling;
  FailureEffects failures;
  VoiceCommands voice;
  Reminders reminders;
  RadioTuning tuning;
  MessageThrottle throttle;
  SessionFlags session;
  MonitorState monitor;
  TrafficWatch traffic;
  Timers timers;
  Track track;
  RecentPositions recent;
};

// The record of the flight in progress (FlightNumber's).
inline FlightRecord& CurrentRecord(FlightState& state) { return state.records.Current(state.scores.FlightNumber); }

// The program's one flight state.
FlightState& Flight();

// As the program starts: everything to its initial value.
void ResetAtStart(FlightState& state);
// As a session starts (Connect): the flight numbering and every flight record, the scores, the
// approach sampling, the throttle, the session's flags, the ATIS tuning noted, the recent
// positions and the poll's own previous-snapshot and restart marks. Due times, the touchdown
// handling, the mode, the poll's counts and the timers run on; the session control clears the
// track once a Connect succeeds.
void ResetAtConnect(FlightState& state);

}  // namespace vantorra::flight
