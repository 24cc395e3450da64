#pragma once
// What the flight monitor calls in the libraries above it: the instructor's sound requests and
// procedures, the flight evaluation and the flight plan. Each is an interface declared here,
// implemented above, and installed when the program is wired together (nullptr brings back
// the default, which does nothing; a display returns True, a voice display False). Tests
// install the recording doubles of tests/support.
#include <cstddef>
#include <string>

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

// The instructor's procedures the poll calls in its fixed places.
class InstructorCalls {
 public:
  virtual ~InstructorCalls() = default;
  // At monitoring start.
  virtual void SetCrashGraph() {}
  virtual void AnnounceProcessFlightPlan() {}
  // Every monitored poll: the aircraft option frames of the main window.
  virtual void Set737Options() {}
  virtual void SetC172Options() {}
  virtual void SetC152Options() {}
  // The landing runway's name and field elevation, spoken when it is chosen.
  virtual void WeAreLandingAtRunway() {}
  // The ready-poll routine.
  virtual void VoiceHotKeyAction() {}
  virtual void Nav1IsTunedTo() {}
  virtual void ShowTransponderCode() {}
  // Failures.
  virtual void AnnounceIFInstructorNoticesFailures() {}
  virtual void BuildFailureEventList() {}
  // Traffic monitors.
  virtual void ProcessTCASGround() {}
  virtual void ProcessTCASAir() {}
  // The take-off announcement: the runway's name and the visibility spoken; for the Boeing 737
  // the V-speed boxes filled (read back in the same poll).
  virtual void SayRunwayNameAlways(const std::string& /*name*/) {}
  virtual void SayVisibility() {}
  virtual void VSpeeds() {}
  // The simulator is FSX.
  virtual bool RunningFSX() { return false; }
  // The Boeing 737's systems advice: generators, fuel pumps and crossfeed, auto brakes, anti-ice.
  virtual void EnginegeneratorSwitches(PollContext& /*poll*/) {}
  virtual void CheckPumpsAndCrossfeed(PollContext& /*poll*/) {}
  virtual void CheckAutoBrakes(PollContext& /*poll*/) {}
  virtual void CheckAntiIce(PollContext& /*poll*/) {}
  // The taxi phase after a flight, and in it parked with the brake set.
  virtual bool TaxiingInMode() { return false; }
  virtual bool ShutDownMode() { return false; }
  // The engine run-up check, every taxiing poll of the run-up checks.
  virtual void CheckIfRunUpComplete(PollContext& /*poll*/) {}
  // Marker-beacon call-outs, the first of the attitude block.
  virtual void AnnounceMarkers() {}
  // Location sounds: the position as longitude, latitude; airport true for the airport list.
  virtual Long CheckLocation(double /*longitude*/, double /*latitude*/, bool /*airport*/) { return 0; }
  // The in-flight services: the flight plan's waypoints, the background chatter and the
  // Cessna coaching.
  virtual void WayPointCheck(double /*latitude*/, double /*longitude*/) {}
  virtual void NextWayPointCheck() {}
  // With "VOR/NDB Advice", every 240 polls: the station to tune for the next waypoint.
  virtual Boolean SuggestNavAid() { return True; }
  virtual void RandomInstructorRemark() {}
  virtual void AdviseFlightCessna(PollContext& /*poll*/) {}
  // The approach: runway length and ATIS, the words after a flap-speed finding at a notch, the
  // height call-outs and the call-outs of the last 50 ft.
  virtual void SpeakRunwayAndATIS() {}
  virtual void AdviseFlapSpeed(PollContext& /*poll*/, size_t /*notch*/) {}
  virtual void AltitudeCallOuts() {}
  virtual void CallOffLast50() {}
  // Nautical miles of point 2 off the line through point 1 on the course (signed).
  virtual double CrossTrackDistance(double /*lat1*/, double /*lon1*/, double /*lat2*/, double /*lon2*/,
                                    double /*course*/) {
    return 0;
  }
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

// The flight evaluation: the record's counters, the ends of a flight and its reports.
class EvaluationCalls {
 public:
  virtual ~EvaluationCalls() = default;
  // One tick more on the counter of every active simulator failure.
  virtual void CountFailureDurations() {}
  // Problems counted so far in the current flight record; 0: none.
  virtual Long FlightPPScore() { return 0; }
  // Evaluates the current flight (unless it is short and not crashed), switches to Taxiing
  // unless it ended in a touch-and-go, advances flightNumber and starts the next record.
  virtual void EndFlight(Integer& flightNumber);
  // The landing score, its report and the spoken score.
  virtual void LandingComputeAndSpeak(const LandingInputs& /*approach*/) {}
  // The crash entry of the log book.
  virtual std::string GenerateCrashReport() { return ""; }
  // Distance (nm) and magnetic course from the position to the landing runway's threshold;
  // kNoRunwayThreshold when no landing runway is set.
  virtual Currency DistanceAirportWithoutILSCheck(double, double) { return kNoRunwayThreshold; }
  virtual Currency BearingAirportWithoutILSCheck(double, double) { return kNoRunwayThreshold; }
  // Records the touchdown point against the landing runway.
  virtual Long LandAirportWithoutILSCheck(double /*latitude*/, double /*longitude*/) { return 0; }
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
