/*
 * Holds the single installed implementation of each seam in file-level slots: the Install
 * functions fill them and the Current functions read them. It also gives SoundRequests its
 * do-nothing bodies. The instructor and evaluation slots use a different slot type than the sound
 * and flight-plan slots, and each is constructed with its interface's name.
 */
#include "monitor/seams.h"
#include "core/display_messages.h"

#include "platform/installed.h"

namespace vantorra {
namespace {

platform::Installed<SoundRequests> sound;
platform::MustInstall<InstructorCalls> instructor("InstructorCalls");
platform::MustInstall<EvaluationCalls> evaluation("EvaluationCalls");
platform::Installed<FlightPlanCalls> flightPlan;

}  // namespace

void SoundRequests::PlayPerhaps(const std::string&, Long, Long, Long) {}
void SoundRequests::PlayAndPurge(const std::string&, Long, Long) {}
void SoundRequests::PlayAlways(const std::string&) {}
void SoundRequests::PlayAlwaysSoundRoot(const std::string&) {}
void SoundRequests::PlayStringPhoneticallyAlways(const std::string&) {}
void SoundRequests::SpeakThisNumberAlways(double) {}
// Both display calls return true and the voice display returns false, so a check that branches on
// these results takes the path the header names when no sound service is installed.
bool SoundRequests::DisplayFSMessage(const std::string&, Long) { return true; }
bool SoundRequests::DisplayOnlyThisTextFSMessage(const std::string&, Long) { return true; }
bool SoundRequests::DisplayVoiceIfWanted(const std::string&, Long) { return false; }

void InstallSoundRequests(SoundRequests* service) { sound.Install(service); }
void InstallInstructorCalls(InstructorCalls* service) { instructor.Install(service); }
void InstallEvaluationCalls(EvaluationCalls* service) { evaluation.Install(service); }
void InstallFlightPlanCalls(FlightPlanCalls* service) { flightPlan.Install(service); }
SoundRequests& CurrentSoundRequests() { return sound.Current(); }
InstructorCalls& CurrentInstructorCalls() { return instructor.Current(); }
EvaluationCalls& CurrentEvaluationCalls() { return evaluation.Current(); }
FlightPlanCalls& CurrentFlightPlanCalls() { return flightPlan.Current(); }

}  // namespace vantorra
