#pragma once
// Carrying out the voice command left pending by the phrase heard: the information asked for,
// the instructor quiet or back, a flight-phase change, the destination's airport page, or a bird
// strike. Called once in every ready poll.
#include "core/types.h"

namespace vantorra::instructor {

// The nearest traffic of one traffic table: its element (kNoTraffic for none) and distance (ft).
inline constexpr Long kNoTraffic = 999;
struct NearestTraffic {
  Long Slot = kNoTraffic;
  double DistanceFeet = 0;
};

// What the traffic monitor and the flight-plan call-outs give the voice commands; the default
// asks them, tests install their own.
class VoiceAnswerSources {
 public:
  virtual ~VoiceAnswerSources() = default;
  virtual NearestTraffic NearestGroundTraffic();
  virtual NearestTraffic NearestAirTraffic();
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
