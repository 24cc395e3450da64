#pragma once
// Recording doubles of the monitor's seams: every call becomes one event, in call order, in one
// shared log. They do what a seam with nothing behind it would: nothing, or for the evaluation's
// EndFlight, record and then end the flight (next flight number, touchdown cleared, Taxiing
// unless touch-and-go); or the evaluation double passes every call on to another evaluation.
// Installing is scoped to the object's lifetime. Header only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "monitor/poll_context.h"
#include "monitor/seams.h"
#include "core/c_number.h"
#include "core/display_messages.h"

namespace vantorra::testsupport {

struct SeamEvent {
  std::string kind;    // "sound", "display" or "call"
  std::string detail;  // the procedure and its arguments, tab-separated
  friend bool operator==(const SeamEvent&, const SeamEvent&) = default;
};

class SeamLog {
 public:
  void Add(std::string kind, std::string detail) {
    events.push_back({std::move(kind), std::move(detail)});
    if (onEvent) onEvent(events.back());
  }
  // The details of the events of one kind, in order.
  std::vector<std::string> Of(const std::string& kind) const {
    std::vector<std::string> out;
    for (const SeamEvent& e : events)
      if (e.kind == kind) out.push_back(e.detail);
    return out;
  }
  // How many calls of a procedure were made.
  int Count(const std::string& procedure) const {
    int n = 0;
    for (const SeamEvent& e : events)
      if (e.detail == procedure || e.detail.rfind(procedure + "\t", 0) == 0) ++n;
    return n;
  }
  void Clear() { events.clear(); }

  std::vector<SeamEvent> events;
  std::function<void(const SeamEvent&)> onEvent;  // also told of each event as it happens
};

inline std::string Tabbed(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += '\t';
    out += part;
  }
  return out;
}

class RecordingSound final : public SoundRequests {
 public:
  explicit RecordingSound(SeamLog& log) : log_(log) { InstallSoundRequests(this); }
  ~RecordingSound() override { InstallSoundRequests(nullptr); }
  RecordingSound(const RecordingSound&) = delete;
  RecordingSound& operator=(const RecordingSound&) = delete;

  void PlayPerhaps(const std::string& wav, Long id, Long interval, Long priority) override {
    log_.Add("sound", Tabbed({"PlayPerhaps", wav, std::to_string(id), std::to_string(interval), std::to_string(priority)}));
    if (passOn) passOn->PlayPerhaps(wav, id, interval, priority);
  }
  void PlayAndPurge(const std::string& wav, Long id, Long interval) override {
    log_.Add("sound", Tabbed({"PlayAndPurge", wav, std::to_string(id), std::to_string(interval)}));
    if (passOn) passOn->PlayAndPurge(wav, id, interval);
  }
  void PlayAlways(const std::string& wav) override {
    log_.Add("sound", Tabbed({"PlayAlways", wav}));
    if (passOn) passOn->PlayAlways(wav);
  }
  void PlayAlwaysSoundRoot(const std::string& wav) override {
    log_.Add("sound", Tabbed({"PlayAlwaysSoundRoot", wav}));
    if (passOn) passOn->PlayAlwaysSoundRoot(wav);
  }
  void PlayStringPhoneticallyAlways(const std::string& text) override {
    log_.Add("sound", Tabbed({"PlayStringPhoneticallyAlways", text}));
    if (passOn) passOn->PlayStringPhoneticallyAlways(text);
  }
  void SpeakThisNumberAlways(double number) override {
    log_.Add("sound", Tabbed({"SpeakThisNumberAlways", CNumberG(number, 15)}));
    if (passOn) passOn->SpeakThisNumberAlways(number);
  }

  // When set, every sound request is recorded and then made on this one (the program's own,
  // with its throttle). The on-screen texts are not passed on.
  SoundRequests* passOn = nullptr;
  bool DisplayFSMessage(const std::string& text, Long seconds) override {
    log_.Add("display", Tabbed({"DisplayFSMessage", text, std::to_string(seconds)}));
    return true;
  }
  bool DisplayOnlyThisTextFSMessage(const std::string& text, Long seconds) override {
    log_.Add("display", Tabbed({"DisplayOnlyThisTextFSMessage", text, std::to_string(seconds)}));
    return true;
  }
  bool DisplayVoiceIfWanted(const std::string& text, Long seconds) override {
    log_.Add("display", Tabbed({"DisplayVoiceIfWanted", text, std::to_string(seconds)}));
    return false;
  }

 private:
  SeamLog& log_;
};

// Records the calls that matter to a flight's course; the per-poll routine calls (option
// frames, failure lists, voice commands, transponder, markers, waypoints, coaching, the
// approach's call-outs) are left out unless asked for.
class RecordingInstructor final : public InstructorCalls {
 public:
  explicit RecordingInstructor(SeamLog& log, bool everyCall = false) : log_(log), everyCall_(everyCall) {
    InstallInstructorCalls(this);
  }
  ~RecordingInstructor() override { InstallInstructorCalls(nullptr); }
  RecordingInstructor(const RecordingInstructor&) = delete;
  RecordingInstructor& operator=(const RecordingInstructor&) = delete;

  void SetCrashGraph() override { log_.Add("call", "SetCrashGraph"); }
  void AnnounceProcessFlightPlan(PollContext&) override { log_.Add("call", "AnnounceProcessFlightPlan"); }
  void Set737Options(PollContext&) override { Routine("Set737Options"); }
  void SetC172Options(PollContext&) override { Routine("SetC172Options"); }
  void SetC152Options(PollContext&) override { Routine("SetC152Options"); }
  void WeAreLandingAtRunway(const approach::RunwayEntry&) override { log_.Add("call", "WeAreLandingAtRunway"); }
  void SetATIS(const approach::RunwayEntry&) override { log_.Add("call", "SetATIS"); }
  void VoiceHotKeyAction(PollContext&) override {
    Routine("VoiceHotKeyAction");
    if (onVoiceHotKeyAction) onVoiceHotKeyAction();
  }
  void Nav1IsTunedTo(PollContext&) override { log_.Add("call", "Nav1IsTunedTo"); }
  void ShowTransponderCode(PollContext&) override { Routine("ShowTransponderCode"); }
  void AnnounceIFInstructorNoticesFailures(PollContext&) override { Routine("AnnounceIFInstructorNoticesFailures"); }
  void BuildFailureEventList(PollContext&) override { Routine("BuildFailureEventList"); }
  void ProcessTCASGround(PollContext&) override { Routine("ProcessTCASGround"); }
  void ProcessTCASAir(PollContext&) override { Routine("ProcessTCASAir"); }
  void AnnounceMarkers(PollContext&) override { Routine("AnnounceMarkers"); }
  // Whether the routine calls are logged too.
  void LogEveryCall(bool every) { everyCall_ = every; }
  void WayPointCheck(PollContext& p) override {
    if (everyCall_) log_.Add("call", Tabbed({"WayPointCheck", std::to_string(p.now.Latitude), std::to_string(p.now.Longitude)}));
  }
  void NextWayPointCheck(PollContext&) override { Routine("NextWayPointCheck"); }
  void RandomInstructorRemark(PollContext&) override { log_.Add("call", "RandomInstructorRemark"); }
  void AdviseFlightCessna(PollContext&) override { Routine("AdviseFlightCessna"); }
  void SpeakRunwayAndATIS(PollContext&) override { Routine("SpeakRunwayAndATIS"); }
  void AdviseFlapSpeed(PollContext&, size_t notch) override {
    if (everyCall_) log_.Add("call", Tabbed({"AdviseFlapSpeed", std::to_string(notch)}));
  }
  void AltitudeCallOuts(PollContext&) override { Routine("AltitudeCallOuts"); }
  void CallOffLast50(PollContext&) override { Routine("CallOffLast50"); }
  void SayRunwayNameAlways(PollContext&, const std::string& name) override {
    log_.Add("call", Tabbed({"SayRunwayNameAlways", name}));
  }
  void SayVisibility(PollContext&) override { log_.Add("call", "SayVisibility"); }
  void VSpeeds(PollContext&) override {
    log_.Add("call", "VSpeeds");
    if (onVSpeeds) onVSpeeds();
  }
  bool RunningFSX() override { return runningFSX; }
  void EnginegeneratorSwitches(PollContext&) override { Routine("EnginegeneratorSwitches"); }
  void CheckPumpsAndCrossfeed(PollContext&) override { Routine("CheckPumpsAndCrossfeed"); }
  void CheckAutoBrakes(PollContext&) override { Routine("CheckAutoBrakes"); }
  void CheckAntiIce(PollContext&) override { Routine("CheckAntiIce"); }
  bool TaxiingInMode(const PollContext&) override { return taxiingInMode; }
  bool ShutDownMode(const PollContext&) override { return shutDownMode; }
  void CheckIfRunUpComplete(PollContext&) override { Routine("CheckIfRunUpComplete"); }
  void AdviseStartUpCessna(PollContext&) override { Routine("AdviseStartUpCessna"); }
  void CheckMixtureForStart(PollContext&) override { Routine("CheckMixtureForStart"); }
  void CheckEngineBalance(PollContext&) override { Routine("CheckEngineBalance"); }
  void CheckEngineAndFuelCessna(PollContext&) override { Routine("CheckEngineAndFuelCessna"); }
  void AnnounceFuel737(PollContext&) override { Routine("AnnounceFuel737"); }
  Boolean SuggestNavAid(PollContext&) override {
    Routine("SuggestNavAid");
    return True;
  }
  void AnnounceEngineLossAirborne(PollContext&) override { Routine("AnnounceEngineLossAirborne"); }
  void TeachingTips(PollContext&) override { Routine("TeachingTips"); }

  bool runningFSX = false;                       // what RunningFSX answers
  bool taxiingInMode = false;                    // what TaxiingInMode answers
  bool shutDownMode = false;                     // what ShutDownMode answers
  std::function<void()> onVoiceHotKeyAction;     // the pending voice command, carried out
  std::function<void()> onVSpeeds;               // fills the V-speed boxes
  // Logged with the current position.
  Long CheckLocation(PollContext& p, bool airport) override {
    log_.Add("call", Tabbed({"CheckLocation", std::to_string(p.now.Longitude), std::to_string(p.now.Latitude),
                             airport ? "True" : "False"}));
    return 0;
  }

 private:
  void Routine(const char* name) {
    if (everyCall_) log_.Add("call", name);
  }
  SeamLog& log_;
  bool everyCall_;
};

class RecordingEvaluation final : public EvaluationCalls {
 public:
  explicit RecordingEvaluation(SeamLog& log, bool countFailures = false) : log_(log), countFailures_(countFailures) {
    InstallEvaluationCalls(this);
  }
  ~RecordingEvaluation() override { InstallEvaluationCalls(nullptr); }
  RecordingEvaluation(const RecordingEvaluation&) = delete;
  RecordingEvaluation& operator=(const RecordingEvaluation&) = delete;

  void CountFailureDurations(PollContext& p) override {
    if (countFailures_) log_.Add("call", "CountFailureDurations");
    if (passOn) passOn->CountFailureDurations(p);
  }
  Long FlightPPScore(const PollContext& p) override { return passOn ? passOn->FlightPPScore(p) : problems; }
  void EndFlight(PollContext& p) override {
    const Integer flightNumber = p.flight.scores.FlightNumber;
    log_.Add("call", Tabbed({"EndFlight", std::to_string(flightNumber)}));
    if (beforeEndFlight) beforeEndFlight(flightNumber);
    if (passOn) {
      passOn->EndFlight(p);
      return;
    }
    flight::FlightState& flight = p.flight;
    if (!IsTrue(flight.touchdown.TouchAndGo)) flight.mode.FlightMode = {.Taxiing = True};
    flight.scores.FlightNumber = CheckedAdd<Integer>(flight.scores.FlightNumber, 1);
    flight.touchdown.TouchedDown = False;
  }
  void LandingComputeAndSpeak(PollContext& p, const LandingInputs& a) override {
    log_.Add("call", Tabbed({"LandingComputeAndSpeak",
                             "ILSGlideslopeDeviationSum=" + std::to_string(a.ILSGlideslopeDeviationSum),
                             "ILSLocalizerDeviationSum=" + std::to_string(a.ILSLocalizerDeviationSum),
                             "NonILSGlideslopeDeviationSum=" + std::to_string(a.NonILSGlideslopeDeviationSum),
                             "NonILSLocalizerDeviationSum=" + std::to_string(a.NonILSLocalizerDeviationSum),
                             "ILSGlideslopeSamples=" + std::to_string(a.ILSGlideslopeSamples),
                             "ILSLocalizerSamples=" + std::to_string(a.ILSLocalizerSamples),
                             "NonILSGlideslopeSamples=" + std::to_string(a.NonILSGlideslopeSamples),
                             "NonILSLocalizerSamples=" + std::to_string(a.NonILSLocalizerSamples),
                             "GlideslopeHeldToFlare=" + std::to_string(a.GlideslopeHeldToFlare),
                             "VisualGlideslopeHeldToFlare=" + std::to_string(a.VisualGlideslopeHeldToFlare)}));
    if (passOn) passOn->LandingComputeAndSpeak(p, a);
  }
  std::string GenerateCrashReport(PollContext& p) override {
    log_.Add("call", "GenerateCrashReport");
    if (beforeCrashReport) beforeCrashReport();
    return passOn ? passOn->GenerateCrashReport(p) : "";
  }
  Currency DistanceAirportWithoutILSCheck(const PollContext& p) override {
    if (passOn) return passOn->DistanceAirportWithoutILSCheck(p);
    return distanceTo ? distanceTo(p.now.Latitude, p.now.Longitude) : distance;
  }
  Currency BearingAirportWithoutILSCheck(const PollContext& p) override {
    if (passOn) return passOn->BearingAirportWithoutILSCheck(p);
    return bearingTo ? bearingTo(p.now.Latitude, p.now.Longitude) : bearing;
  }
  Long LandAirportWithoutILSCheck(PollContext& p) override {
    log_.Add("call", Tabbed({"LandAirportWithoutILSCheck", std::to_string(p.now.Latitude), std::to_string(p.now.Longitude)}));
    return passOn ? passOn->LandAirportWithoutILSCheck(p) : 0;
  }

  Long problems = 0;  // what FlightPPScore answers without passOn
  // What the distance and bearing to the landing runway's threshold answer without passOn:
  // fixed values, or functions of the current position when set.
  Currency distance = CCur(-99999);
  Currency bearing = CCur(-99999);
  std::function<Currency(double, double)> distanceTo;
  std::function<Currency(double, double)> bearingTo;
  // When set, every call is recorded and then made on this evaluation (the real one, say).
  EvaluationCalls* passOn = nullptr;
  // Told of each flight end before the flight number moves on (the record still current).
  std::function<void(Integer flightNumber)> beforeEndFlight;
  // Told of each crash report before it is made (the crashed record still current).
  std::function<void()> beforeCrashReport;

 private:
  SeamLog& log_;
  bool countFailures_;
};

class RecordingFlightPlan final : public FlightPlanCalls {
 public:
  explicit RecordingFlightPlan(SeamLog& log) : log_(log) { InstallFlightPlanCalls(this); }
  ~RecordingFlightPlan() override { InstallFlightPlanCalls(nullptr); }
  RecordingFlightPlan(const RecordingFlightPlan&) = delete;
  RecordingFlightPlan& operator=(const RecordingFlightPlan&) = delete;

  void LoadFSXFlightPlan(const std::string& source) override { log_.Add("call", Tabbed({"LoadFSXFlightPlan", source})); }
  void ShowLandingRunwayInfo() override { log_.Add("call", "ShowLandingRunwayInfo"); }

 private:
  SeamLog& log_;
};

// All four, into one log.
struct RecordingSeams {
  explicit RecordingSeams(bool everyCall = false)
      : sound(log), instructor(log, everyCall), evaluation(log, everyCall), flightPlan(log) {}
  SeamLog log;
  RecordingSound sound;
  RecordingInstructor instructor;
  RecordingEvaluation evaluation;
  RecordingFlightPlan flightPlan;
};

}  // namespace vantorra::testsupport
