#pragma once
// What the flight monitor calls in the libraries above it: the instructor's sound requests and
// procedures, the flight evaluation and the flight plan. Each is an interface declared here,
// implemented above, and installed when the program is wired together (nullptr brings back
// the default, which does nothing; a display returns True, a voice display False). Tests
// install the recording doubles of tests/support.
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
  virtual void SetCrashGraph() {}
  virtual void AnnounceProcessFlightPlan() {}
  // Every monitored poll: the aircraft option frames of the main window.
  virtual void Set737Options(PollContext& /*poll*/) {}
  virtual void SetC172Options(PollContext& /*poll*/) {}
  virtual void SetC152Options(PollContext& /*poll*/) {}
  // The ready-poll routine.
  virtual void VoiceHotKeyAction(PollContext& /*poll*/) {}
  virtual void Nav1IsTunedTo(PollContext& /*poll*/) {}
  virtual void ShowTransponderCode(PollContext& /*poll*/) {}
  // Failures.
  virtual void AnnounceIFInstructorNoticesFailures(PollContext& /*poll*/) {}
  virtual void BuildFailureEventList(PollContext& /*poll*/) {}
  // Traffic monitors.
  virtual void ProcessTCASGround(PollContext& /*poll*/) {}
  virtual void ProcessTCASAir(PollContext& /*poll*/) {}
  // The take-off announcement: the runway's name and the visibility spoken; for the Boeing 737
  // the V-speed boxes filled (read back in the same poll).
  virtual void SayRunwayNameAlways(PollContext& /*poll*/, const std::string& /*name*/) {}
  virtual void SayVisibility(PollContext& /*poll*/) {}
  virtual void VSpeeds(PollContext& /*poll*/) {}
  // The simulator is FSX.
  virtual bool RunningFSX() { return false; }
  // The Boeing 737's systems advice: generators, fuel pumps and crossfeed, auto brakes, anti-ice.
  virtual void EnginegeneratorSwitches(PollContext& /*poll*/) {}
  virtual void CheckPumpsAndCrossfeed(PollContext& /*poll*/) {}
  virtual void CheckAutoBrakes(PollContext& /*poll*/) {}
  virtual void CheckAntiIce(PollContext& /*poll*/) {}
  // The taxi phase after a flight, and in it parked with the brake set.
  virtual bool TaxiingInMode(const PollContext& /*poll*/) { return false; }
  virtual bool ShutDownMode(const PollContext& /*poll*/) { return false; }
  // The engine run-up check, every taxiing poll of the run-up checks.
  virtual void CheckIfRunUpComplete(PollContext& /*poll*/) {}
  // Marker-beacon call-outs, the first of the attitude block.
  virtual void AnnounceMarkers(PollContext& /*poll*/) {}
  // Location sounds at the current position; landed for the list of the airports.
  virtual Long CheckLocation(PollContext& /*poll*/, bool /*landed*/) { return 0; }
  // The in-flight services: the flight plan's waypoints, the background chatter and the
  // Cessna coaching.
  virtual void WayPointCheck(PollContext& /*poll*/) {}
  virtual void NextWayPointCheck(PollContext& /*poll*/) {}
  // With "VOR/NDB Advice", every 240 polls: the station to tune for the next waypoint.
  virtual Boolean SuggestNavAid(PollContext& /*poll*/) { return True; }
  virtual void RandomInstructorRemark(PollContext& /*poll*/) {}
  virtual void AdviseFlightCessna(PollContext& /*poll*/) {}
  // The approach: runway length and ATIS, the words after a flap-speed finding at a notch, the
  // height call-outs and the call-outs of the last 50 ft.
  virtual void SpeakRunwayAndATIS(PollContext& /*poll*/) {}
  virtual void AdviseFlapSpeed(PollContext& /*poll*/, size_t /*notch*/) {}
  virtual void AltitudeCallOuts(PollContext& /*poll*/) {}
  virtual void CallOffLast50(PollContext& /*poll*/) {}
  // The engine start-up block: the Cessna's start-up and engine advice, the mixture at the start,
  // the engines' balance and the Boeing 737's fuel report.
  virtual void AdviseStartUpCessna(PollContext& /*poll*/) {}
  virtual void CheckMixtureForStart(PollContext& /*poll*/) {}
  virtual void CheckEngineBalance(PollContext& /*poll*/) {}
  virtual void CheckEngineAndFuelCessna(PollContext& /*poll*/) {}
  virtual void AnnounceFuel737(PollContext& /*poll*/) {}
  // After the failure load (besides the navigation aid above): an engine lost in the air, the
  // teaching tips.
  virtual void AnnounceEngineLossAirborne(PollContext& /*poll*/) {}
  virtual void TeachingTips(PollContext& /*poll*/) {}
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
  virtual void CountFailureDurations(PollContext& /*poll*/) {}
  // Problems counted so far in the current flight record; 0: none.
  virtual Long FlightPPScore(const PollContext& /*poll*/) { return 0; }
  // Evaluates the current flight (unless it is short and not crashed), switches to Taxiing
  // unless it ended in a touch-and-go, advances the flight state's FlightNumber and starts the
  // next record.
  virtual void EndFlight(PollContext& poll);
  // The landing score, its report and the spoken score.
  virtual void LandingComputeAndSpeak(PollContext& /*poll*/, const LandingInputs& /*approach*/) {}
  // The crash entry of the log book.
  virtual std::string GenerateCrashReport(PollContext& /*poll*/) { return ""; }
  // Distance (nm) and magnetic course from the current position to the landing runway's
  // threshold; kNoRunwayThreshold when no landing runway is set.
  virtual Currency DistanceAirportWithoutILSCheck(const PollContext& /*poll*/) { return kNoRunwayThreshold; }
  virtual Currency BearingAirportWithoutILSCheck(const PollContext& /*poll*/) { return kNoRunwayThreshold; }
  // Records the current position, the touchdown point, against the landing runway.
  virtual Long LandAirportWithoutILSCheck(PollContext& /*poll*/) { return 0; }
};

// The flight plan in the main window.
class FlightPlanCalls {
 public:
  virtual ~FlightPlanCalls() = default;
  // "" takes the plan the simulator has loaded.
  virtual void LoadFSXFlightPlan(const std::string& /*source*/) {}
  virtual void ShowLandingRunwayInfo() {}
  // Nautical miles of the loaded plan.
  virtual double PlanDistance() { return 0; }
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
