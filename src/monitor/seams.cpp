#include "monitor/seams.h"
#include "core/display_messages.h"

#include "monitor/poll_context.h"
#include "platform/installed.h"

namespace vantorra {
namespace {

platform::Installed<SoundRequests> sound;
platform::Installed<InstructorCalls> instructor;
platform::Installed<EvaluationCalls> evaluation;
platform::Installed<FlightPlanCalls> flightPlan;

}  // namespace

void SoundRequests::PlayPerhaps(const std::string&, Long, Long, Long) {}
void SoundRequests::PlayAndPurge(const std::string&, Long, Long) {}
void SoundRequests::PlayAlways(const std::string&) {}
void SoundRequests::PlayAlwaysSoundRoot(const std::string&) {}
void SoundRequests::PlayStringPhoneticallyAlways(const std::string&) {}
void SoundRequests::SpeakThisNumberAlways(double) {}
bool SoundRequests::DisplayFSMessage(const std::string&, Long) { return true; }
bool SoundRequests::DisplayOnlyThisTextFSMessage(const std::string&, Long) { return true; }
bool SoundRequests::DisplayVoiceIfWanted(const std::string&, Long) { return false; }

// Without an evaluation a flight still ends: the next record, Taxiing unless touch-and-go.
void EvaluationCalls::EndFlight(PollContext& poll) {
  flight::FlightState& flight = poll.flight;
  if (!IsTrue(flight.touchdown.TouchAndGo)) flight.mode.FlightMode = {.Taxiing = True};
  flight.scores.FlightNumber = CheckedAdd<Integer>(flight.scores.FlightNumber, 1);
  flight.touchdown.TouchedDown = False;
}

void InstallSoundRequests(SoundRequests* service) { sound.Install(service); }
void InstallInstructorCalls(InstructorCalls* service) { instructor.Install(service); }
void InstallEvaluationCalls(EvaluationCalls* service) { evaluation.Install(service); }
void InstallFlightPlanCalls(FlightPlanCalls* service) { flightPlan.Install(service); }
SoundRequests& CurrentSoundRequests() { return sound.Current(); }
InstructorCalls& CurrentInstructorCalls() { return instructor.Current(); }
EvaluationCalls& CurrentEvaluationCalls() { return evaluation.Current(); }
FlightPlanCalls& CurrentFlightPlanCalls() { return flightPlan.Current(); }

}  // namespace vantorra
