/*
 * Declares InstructorForMonitor, the InstructorCalls implementation through which the flight
 * monitor reaches the instructor. Its overrides fall into three groups: calls that take no
 * arguments, geographic helpers that take latitudes, longitudes and a course, and poll checks. The
 * poll checks receive the current PollContext by reference, so they read that poll's snapshots and
 * speak through its sound front ends.
 */
#pragma once
// What the flight monitor asks of the instructor, answered by the instructor's own procedures.
#include <string>

#include "monitor/seams.h"

namespace vantorra::instructor {

// Each member is marked override, so the compiler rejects any signature that no longer matches the
// one in InstructorCalls.
class InstructorForMonitor : public InstructorCalls {
 public:
  void SetCrashGraph() override;
  void Set737Options() override;
  void SetC172Options() override;
  void SetC152Options() override;
  void WeAreLandingAtRunway() override;
  void Nav1IsTunedTo() override;
  void ShowTransponderCode() override;
  void AnnounceIFInstructorNoticesFailures() override;
  void BuildFailureEventList() override;
  void AnnounceMarkers() override;
  void RandomInstructorRemark() override;
  void SpeakRunwayAndATIS() override;
  void AltitudeCallOuts() override;
  void CallOffLast50() override;
  double CrossTrackDistance(double lat1, double lon1, double lat2, double lon2, double course) override;
  void SayRunwayNameAlways(const std::string& name) override;
  void SayVisibility() override;
  bool RunningFSX() override;
  bool TaxiingInMode() override;
  bool ShutDownMode() override;
  void VSpeeds() override;
  void VoiceHotKeyAction() override;
  void AnnounceProcessFlightPlan() override;
  void ProcessTCASGround() override;
  void ProcessTCASAir() override;
  Long CheckLocation(double longitude, double latitude, bool landed) override;
  void WayPointCheck(double latitude, double longitude) override;
  void NextWayPointCheck() override;
  Boolean SuggestNavAid() override;
  // From here to the end, every check is handed the poll's PollContext and may update it while it
  // runs.
  void EnginegeneratorSwitches(PollContext& poll) override;
  void CheckPumpsAndCrossfeed(PollContext& poll) override;
  void CheckAutoBrakes(PollContext& poll) override;
  void CheckAntiIce(PollContext& poll) override;
  void CheckIfRunUpComplete(PollContext& poll) override;
  void AdviseStartUpCessna(PollContext& poll) override;
  void CheckEngineAndFuelCessna(PollContext& poll) override;
  void AdviseFlightCessna(PollContext& poll) override;
  void TeachingTips(PollContext& poll) override;
  void AnnounceFuel737(PollContext& poll) override;
  void CheckMixtureForStart(PollContext& poll) override;
  void CheckEngineBalance(PollContext& poll) override;
  void AnnounceEngineLossAirborne(PollContext& poll) override;
  // notch is an index into the flap-speed table of the aircraft figures, which holds notches 0 to
  // 9.
  void AdviseFlapSpeed(PollContext& poll, size_t notch) override;
};

}  // namespace vantorra::instructor
