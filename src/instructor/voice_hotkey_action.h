#pragma once
// Carrying out the voice command left pending by the phrase heard: the information asked for,
// the instructor quiet or back, a flight-phase change, the destination's airport page, or a bird
// strike. The Instructor's VoiceHotKeyAction (instructor.h), called once in every ready poll,
// carries out the pending command; a code without an action stays pending.
#include "core/types.h"
#include "monitor/poll_context.h"

namespace vantorra::instructor {

// What the traffic monitor and the flight-plan call-outs give the voice commands; the default
// asks them, tests install their own. The nearest traffic is read from the flight state.
class VoiceAnswerSources {
 public:
  virtual ~VoiceAnswerSources() = default;
  virtual void AnnounceGroundTraffic(PollContext& p);
  virtual void AnnounceAirTraffic(PollContext& p);
  // Nautical miles of the plan still to fly, and the estimated minutes to fly them.
  virtual double FlightplanRemainder(const PollContext& p);
  virtual double ETR(const PollContext& p);
};
void InstallVoiceAnswerSources(VoiceAnswerSources* sources);  // nullptr restores the default
VoiceAnswerSources& CurrentVoiceAnswerSources();

}  // namespace vantorra::instructor
