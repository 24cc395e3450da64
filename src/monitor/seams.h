#pragma once
// What the flight monitor calls in the libraries above it: the instructor's sound requests and
// procedures, the flight evaluation and the flight plan's frame. Each is an interface declared
// here, implemented above, and installed when the program is wired together. The instructor and
// the evaluation have no default: each of their procedures is declared without a body, so an
// implementation that leaves one out does not build. The sound front ends and the plan's frame
// have a default that does nothing (installing nullptr brings it back; a display returns True, a
// voice display False). Tests install the recording doubles of tests/support.
#include <cstddef>
#include <string>

#include "approach/landing_runway_calls.h"
#include "core/checked.h"
#include "core/display_messages.h"
#include "core/types.h"

namespace vantorra {

struct PollContext;

// The five front ends of a sound request, and the three on-screen texts, which show nothing in
// this program but whose calls are part of what a check decides.
class SoundRequests {
 public:
  virtual ~SoundRequests() = default;
  // A message id 0..200 throttles the requests that share it: at most one in `interval` polls,
  // the first of the poll winning; priority orders the queue.
  virtual void PlayPerhaps(const std::string& wav, Long id, Long interval, Long priority);
  // As PlayPerhaps, and the queue is emptied first.
  virtual void PlayAndPurge(const std::string& wav, Long id, Long interval);
  virtual void PlayAlways(const std::string& wav);
  // A file of the sound root instead of the instructor's voice folder.
  virtual void PlayAlwaysSoundRoot(const std::string& wav);
  virtual void PlayStringPhoneticallyAlways(const std::string& text);
  // A number spoken from the instructor's number pieces, without throttling.
  virtual void SpeakThisNumberAlways(double number);
  virtual bool DisplayFSMessage(const std::string& text, Long seconds);
  virtual bool DisplayOnlyThisTextFSMessage(const std::string& text, Long seconds);
  virtual bool DisplayVoiceIfWanted(const std::string& text, Long seconds);
};

// The instructor: the procedures the poll calls in its fixed places and the evaluation at a
// flight's end, each on the poll that calls it. The two the approach set-up calls as well are
// declared with that library (approach/landing_runway_calls.h).
class InstructorCalls : public approach::LandingRunwayCalls {
 public:
  // At monitoring start.
  virtual void SetCrashGraph() = 0;
  // Reads the plan file named in the flight-plan frame into the poll's flight plan afresh.
  virtual void AnnounceProcessFlightPlan(PollContext& poll) = 0;
  // Every monitored poll: the aircraft option frames of the main window.
  virtual void Set737Options(PollContext& poll) = 0;
  virtual void SetC172Options(PollContext& poll) = 0;
  virtual void SetC152Options(PollContext& poll) = 0;
  // The ready-poll routine.
  virtual void VoiceHotKeyAction(PollContext& poll) = 0;
  virtual void Nav1IsTunedTo(PollContext& poll) = 0;
  virtual void ShowTransponderCode(PollContext& poll) = 0;
  // Failures.
  virtual void AnnounceIFInstructorNoticesFailures(PollContext& poll) = 0;
  virtual void BuildFailureEventList(PollContext& poll) = 0;
  // Traffic monitors.
  virtual void ProcessTCASGround(PollContext& poll) = 0;
  virtual void ProcessTCASAir(PollContext& poll) = 0;
  // The take-off announcement: the runway's name and the visibility spoken; for the Boeing 737
  // the V-speed boxes filled (read back in the same poll).
  virtual void SayRunwayNameAlways(PollContext& poll, const std::string& name) = 0;
  virtual void SayVisibility(PollContext& poll) = 0;
  virtual void VSpeeds(PollContext& poll) = 0;
  // The simulator is FSX.
  virtual bool RunningFSX() = 0;
  // The Boeing 737's systems advice: generators, fuel pumps and crossfeed, auto brakes, anti-ice.
  virtual void EnginegeneratorSwitches(PollContext& poll) = 0;
  virtual void CheckPumpsAndCrossfeed(PollContext& poll) = 0;
  virtual void CheckAutoBrakes(PollContext& poll) = 0;
  virtual void CheckAntiIce(PollContext& poll) = 0;
  // The taxi phase after a flight, and in it parked with the brake set.
  virtual bool TaxiingInMode(const PollContext& poll) = 0;
  virtual bool ShutDownMode(const PollContext& poll) = 0;
  // The engine run-up check, every taxiing poll of the run-up checks.
  virtual void CheckIfRunUpComplete(PollContext& poll) = 0;
  // Marker-beacon call-outs, the first of the attitude block.
  virtual void AnnounceMarkers(PollContext& poll) = 0;
  // Location sounds at the current position; landed for the list of the airports.
  virtual Long CheckLocation(PollContext& poll, bool landed) = 0;
  // The in-flight services: the flight plan's waypoints, the background chatter and the
  // Cessna coaching.
  virtual void WayPointCheck(PollContext& poll) = 0;
  virtual void NextWayPointCheck(PollContext& poll) = 0;
  // With "VOR/NDB Advice", every 240 polls: the station to tune for the next waypoint.
  virtual Boolean SuggestNavAid(PollContext& poll) = 0;
  virtual void RandomInstructorRemark(PollContext& poll) = 0;
  virtual void AdviseFlightCessna(PollContext& poll) = 0;
  // The approach: runway length and ATIS, the words after a flap-speed finding at a notch, the
  // height call-outs and the call-outs of the last 50 ft.
  virtual void SpeakRunwayAndATIS(PollContext& poll) = 0;
  virtual void AdviseFlapSpeed(PollContext& poll, size_t notch) = 0;
  virtual void AltitudeCallOuts(PollContext& poll) = 0;
  virtual void CallOffLast50(PollContext& poll) = 0;
  // The engine start-up block: the Cessna's start-up and engine advice, the mixture at the start,
  // the engines' balance and the Boeing 737's fuel report.
  virtual void AdviseStartUpCessna(PollContext& poll) = 0;
  virtual void CheckMixtureForStart(PollContext& poll) = 0;
  virtual void CheckEngineBalance(PollContext& poll) = 0;
  virtual void CheckEngineAndFuelCessna(PollContext& poll) = 0;
  virtual void AnnounceFuel737(PollContext& poll) = 0;
  // After the failure load (besides the navigation aid above): an engine lost in the air, the
  // teaching tips.
  virtual void AnnounceEngineLossAirborne(PollContext& poll) = 0;
  virtual void TeachingTips(PollContext& poll) = 0;
};

// What the approach's evaluation reads of the approach flown, handed over at the landing.
struct LandingInputs {
  Long ILSGlideslopeDeviationSum = 0;
  Long ILSLocalizerDeviationSum = 0;
  Long NonILSGlideslopeDeviationSum = 0;
  Long NonILSLocalizerDeviationSum = 0;
  Long ILSGlideslopeSamples = 0;
  Long ILSLocalizerSamples = 0;
  Long NonILSGlideslopeSamples = 0;
  Long NonILSLocalizerSamples = 0;
  Boolean GlideslopeHeldToFlare = False;
  Boolean VisualGlideslopeHeldToFlare = False;
};

// The distance and the course to the threshold while no landing runway is set.
inline constexpr Currency kNoRunwayThreshold = Currency::FromRaw(int64_t{-99999} * 10000);

// The flight evaluation: the record's counters, the ends of a flight and its reports. Each call
// works on the poll that makes it: its snapshots, flight state, options, figures and seams.
class EvaluationCalls {
 public:
  virtual ~EvaluationCalls() = default;
  // One tick more on the counter of every active simulator failure.
  virtual void CountFailureDurations(PollContext& poll) = 0;
  // Problems counted so far in the current flight record; 0: none.
  virtual Long FlightPPScore(const PollContext& poll) = 0;
  // Evaluates the current flight (unless it is short and not crashed), switches to Taxiing
  // unless it ended in a touch-and-go, advances the flight state's FlightNumber and starts the
  // next record.
  virtual void EndFlight(PollContext& poll) = 0;
  // The landing score, its report and the spoken score.
  virtual void LandingComputeAndSpeak(PollContext& poll, const LandingInputs& approach) = 0;
  // The crash entry of the log book.
  virtual std::string GenerateCrashReport(PollContext& poll) = 0;
  // Distance (nm) and magnetic course from the current position to the landing runway's
  // threshold; kNoRunwayThreshold when no landing runway is set.
  virtual Currency DistanceAirportWithoutILSCheck(const PollContext& poll) = 0;
  virtual Currency BearingAirportWithoutILSCheck(const PollContext& poll) = 0;
  // Records the current position, the touchdown point, against the landing runway.
  virtual Long LandAirportWithoutILSCheck(PollContext& poll) = 0;
};

// The flight plan in the main window.
class FlightPlanCalls {
 public:
  virtual ~FlightPlanCalls() = default;
  // "" takes the plan the simulator has loaded.
  virtual void LoadFSXFlightPlan(const std::string& /*source*/) {}
  virtual void ShowLandingRunwayInfo() {}
};

void InstallSoundRequests(SoundRequests* service);
void InstallInstructorCalls(InstructorCalls* service);
void InstallEvaluationCalls(EvaluationCalls* service);
void InstallFlightPlanCalls(FlightPlanCalls* service);
SoundRequests& CurrentSoundRequests();
InstructorCalls& CurrentInstructorCalls();
EvaluationCalls& CurrentEvaluationCalls();
FlightPlanCalls& CurrentFlightPlanCalls();

}  // namespace vantorra
