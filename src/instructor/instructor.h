#pragma once
// The instructor as the poll, the evaluation and the approach set-up call it. Each procedure is
// defined in the file of its family, named beside it; the program installs the one instructor in
// the monitor's seam and in the approach set-up's.
#include <cstddef>
#include <string>

#include "instructor/aircraft_cfg.h"
#include "monitor/seams.h"

namespace vantorra::instructor {

class Instructor final : public InstructorCalls {
 public:
  // spoken_information.cpp
  void WeAreLandingAtRunway(const approach::RunwayEntry& landing) override;
  void Nav1IsTunedTo(PollContext& p) override;
  void SayRunwayNameAlways(PollContext& p, const std::string& name) override;
  void SayVisibility(PollContext& p) override;
  void SpeakRunwayAndATIS(PollContext& p) override;
  // atis.cpp
  void SetATIS(const approach::RunwayEntry& landing) override;
  // failures.cpp
  void SetCrashGraph() override;
  void AnnounceIFInstructorNoticesFailures(PollContext& p) override;
  void BuildFailureEventList(PollContext& p) override;
  // aircraft_identification.cpp
  void Set737Options(PollContext& p) override;
  void SetC172Options(PollContext& p) override;
  void SetC152Options(PollContext& p) override;
  void VSpeeds(PollContext& p) override;
  bool TaxiingInMode(const PollContext& p) override;
  bool ShutDownMode(const PollContext& p) override;
  // voice_hotkey_action.cpp
  void VoiceHotKeyAction(PollContext& p) override;
  // traffic_monitor.cpp
  void ProcessTCASGround(PollContext& p) override;
  void ProcessTCASAir(PollContext& p) override;
  // spoken_numbers.cpp
  bool RunningFSX() override;
  // boeing737_systems.cpp
  void EnginegeneratorSwitches(PollContext& p) override;
  void CheckPumpsAndCrossfeed(PollContext& p) override;
  void CheckAutoBrakes(PollContext& p) override;
  void CheckAntiIce(PollContext& p) override;
  // engine_run_up.cpp
  void CheckIfRunUpComplete(PollContext& p) override;
  // call_outs.cpp
  void AnnounceMarkers(PollContext& p) override;
  void ShowTransponderCode(PollContext& p) override;
  void RandomInstructorRemark(PollContext& p) override;
  void AltitudeCallOuts(PollContext& p) override;
  void CallOffLast50(PollContext& p) override;
  // location_sounds.cpp
  Long CheckLocation(PollContext& p, bool landed) override;
  // waypoint_call_outs.cpp
  void AnnounceProcessFlightPlan(PollContext& p) override;
  void WayPointCheck(PollContext& p) override;
  void NextWayPointCheck(PollContext& p) override;
  Boolean SuggestNavAid(PollContext& p) override;
  // cessna_advice.cpp
  void AdviseFlightCessna(PollContext& p) override;
  void AdviseStartUpCessna(PollContext& p) override;
  void CheckEngineAndFuelCessna(PollContext& p) override;
  void TeachingTips(PollContext& p) override;
  // fuel_engine_flap_monitors.cpp
  void AdviseFlapSpeed(PollContext& p, size_t notch) override;
  void CheckMixtureForStart(PollContext& p) override;
  void CheckEngineBalance(PollContext& p) override;
  void AnnounceFuel737(PollContext& p) override;
  void AnnounceEngineLossAirborne(PollContext& p) override;

  // aircraft_cfg.h: the loaded aircraft's aircraft.cfg at path read into cfgFigures; false, with
  // the figures as they were, when there is no such file.
  bool LoadCFGData(const std::string& path) { return instructor::LoadCFGData(path, cfgFigures); }
  CfgFigures cfgFigures;
};

// The program's instructor.
Instructor& ProgramInstructor();

}  // namespace vantorra::instructor
