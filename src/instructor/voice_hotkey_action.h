#pragma once
// Carrying out the voice command left pending by the phrase heard: the information asked for,
// the instructor quiet or back, a flight-phase change, the destination's airport page, or a bird
// strike. Called once in every ready poll.
#include "core/types.h"

namespace vantorra::instructor {

// What the traffic monitor and the flight-plan call-outs give the voice commands; the default
// asks them, tests install their own. The nearest traffic is read from the flight state.
class VoiceAnswerSources {
 public:
  virtual ~VoiceAnswerSources() = default;
  virtual void AnnounceGroundTraffic();
  virtual void AnnounceAirTraffic();
  // Nautical miles of the plan still to fly, and the estimated minutes to fly them.
  virtual double FlightplanRemainder();
  virtual double ETR();
};
void InstallVoiceAnswerSources(VoiceAnswerSources* sources);  // nullptr restores the default
VoiceAnswerSources& CurrentVoiceAnswerSources();

// Carries out the pending command; a code without an action stays pending.
void VoiceHotKeyAction();

}  // namespace vantorra::instructor
