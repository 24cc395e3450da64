#pragma once
// The main window's controls, each by its own name (and index for control groups). Other
// subsystems read and write them directly: they are the program's settings store. Design values
// (captions, list entries, defaults) come from one table in main_form_layout.cpp.
#include "form/control.h"

namespace vantorra::form {

class MainForm {
 private:
  // Declared first: every control below registers itself while the form is being built.
  ControlRegistry registry_;
  struct Building {
    explicit Building(ControlRegistry& registry) { registry.BeginBuilding(); }
  } building_{registry_};

 public:
  MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Load runs once, at the first use of the installed form through frmMain() once a handler is
  // connected (the link start-up touches the form first, so the load runs inside it).
  Event OnLoad;
  Event OnUnload;
  bool Loaded() const { return loaded_; }
  // Runs the unload handling once; later calls do nothing.
  void Unload();
  bool Unloaded() const { return unloaded_; }

  // The controls by name and index (-1 for a control outside a group); nullptr when none.
  Control* FindControl(std::string_view name, int index = -1) const { return registry_.Find(name, index); }
  const std::vector<Control*>& AllControls() const { return registry_.All(); }

  // ---- Public operations of the window (the Click handlers are the controls' own OnClick).
  Method<bool()> ConnectToFS{"ConnectToFS"};
  Method<bool()> DisconnectFromFS{"DisconnectFromFS"};
  Method<void()> SaveSettingsTab{"SaveSettingsTab"};
  Method<void()> AircraftChanged{"AircraftChanged"};
  Method<void()> GetFSRegistryValues{"GetFSRegistryValues"};
  Method<void()> WantRandomFailures_Click{"WantRandomFailures_Click"};
  // Selects the instructor list's first entry equal to the name; no equal entry changes nothing.
  Method<void(const std::string&)> FindAndSetInstructor{"FindAndSetInstructor"};

  // ---- Window: tab bar, status line, timers, tooltip, sound and speech components.
  Button cmdConnect{"cmdConnect"};
  Label lblStatus{"lblStatus"};
  // Under the status line, shown while the aircraft flown has no figures to judge speeds by.
  Label lblPerformanceData{"lblPerformanceData"};
  ControlArray<Button> ButtonBar{"ButtonBar"};  // 0..8
  Timer FSPoll{"FSPoll"};
  ControlArray<Timer> SoundTimer{"SoundTimer"};  // 0..1
  Frame FSToolTipFrame{"FSToolTipFrame"};
  Label FSToolTip{"FSToolTip"};
  Label FSToolTipBorder{"FSToolTipBorder"};
  Timer FSToolTipTimer{"FSToolTipTimer"};
  ControlArray<AudioPlayer> WaveEx{"WaveEx"};  // 0..1
  SpeechControl EasyListen{"EasyListen"};

  // ---- Page frames.
  Frame FrameInfo{"FrameInfo"};
  Frame FramePilotRoster{"FramePilotRoster"};
  Frame FramePreFlight{"FramePreFlight"};
  Frame FrameAircraft{"FrameAircraft"};
  Frame FrameLog{"FrameLog"};
  Frame FrameStats{"FrameStats"};
  Frame FrameCredits{"FrameCredits"};

  // ---- Info page: tips.
  TextBox txtCheckList{"txtCheckList"};
  ControlArray<Button> cmdCheckLists{"cmdCheckLists"};  // 0..9 (9 on the pre-flight page)

  // ---- Pilot page.
  CheckBox AutoDetectModeLanding{"AutoDetectModeLanding"};
  CheckBox AutoDetectModeCruise{"AutoDetectModeCruise"};
  Frame FlightSettings{"FlightSettings"};
  CheckBox WantRandomFailures{"WantRandomFailures"};
  CheckBox WantLooseWireFailures{"WantLooseWireFailures"};
  Label lblReliability{"lblReliability"};
  Slider FailureSlider{"FailureSlider"};
  Label lblReliabilityValue{"lblReliabilityValue"};
  Frame Controls{"Controls"};
  CheckBox HaveYokePressure{"HaveYokePressure"};
  CheckBox chkRudderController{"chkRudderController"};
  Frame SoundSetup{"SoundSetup"};
  ControlArray<Label> lblInstructor{"lblInstructor"};  // 0
  ListControl lstInstructor{"lstInstructor"};
  Button cmdListenToInstructor{"cmdListenToInstructor"};
  CheckBox chkDisableSound{"chkDisableSound"};
  CheckBox chkBackgroundSounds{"chkBackgroundSounds"};
  CheckBox chkCaptions{"chkCaptions"};
  CheckBox MonGT{"MonGT"};
  CheckBox MonAT{"MonAT"};
  CheckBox AdviceWP{"AdviceWP"};
  CheckBox AdviceVORNDB{"AdviceVORNDB"};
  CheckBox MonitorUseOfLights{"MonitorUseOfLights"};
  CheckBox WantTaxiInWindAdvice{"WantTaxiInWindAdvice"};
  CheckBox chkInstructorNoticesFailures{"chkInstructorNoticesFailures"};
  Frame LogBookFormat{"LogBookFormat"};
  OptionGroup LogBookFormatGroup;
  OptionButton optBasicLog{"optBasicLog", -1, LogBookFormatGroup};
  OptionButton optDetailedLog{"optDetailedLog", -1, LogBookFormatGroup};

  // ---- Pre-flight page: scenario frame.
  Frame FramePilots{"FramePilots"};
  Button cmdSavePilot{"cmdSavePilot"};
  Button cmdLoadPilot{"cmdLoadPilot"};
  CheckBox AutoLoadScenario{"AutoLoadScenario"};
  Label lblCurrentPilotLabel{"lblCurrentPilotLabel"};
  Label lblCurrentPilotFile{"lblCurrentPilotFile"};  // Tag: the current scenario's full path
  Image PilotImage{"PilotImage"};
  Label lblPilotName{"lblPilotName"};
  TextBox txtPilotName{"txtPilotName"};
  Label lblPilotImage{"lblPilotImage"};
  Button cmdSelectPilotImage{"cmdSelectPilotImage"};
  Button cmdNewPilot{"cmdNewPilot"};

  // ---- Pre-flight page: approach position and runway filters.
  Frame FrameInitialPosition{"FrameInitialPosition"};
  CheckBox chkStartingPosition{"chkStartingPosition"};
  ControlArray<Label> lblStartingPosition{"lblStartingPosition"};  // 0, 1, 4
  TextBox txtFindAirport{"txtFindAirport"};
  TextBox txtRandomAirportPrefix{"txtRandomAirportPrefix"};
  ControlArray<Button> cmdFindAirport{"cmdFindAirport"};  // 0..1
  ControlArray<ListControl> MilesOut{"MilesOut"};          // 0 final, 1 runway, 2 knots, 3 offset, 4 base
  ControlArray<ListControl> Elevation{"Elevation"};        // 0..1 elevation, 2 altitude, 3..4 length, 5 surface
  ControlArray<ListControl> SurfaceWindSpeed{"SurfaceWindSpeed"};  // 0 speed, 1 direction, 2 visibility, 3 angle
  OptionGroup RunwayTypeGroup;      // rbILS 0..2
  OptionGroup AltitudeReferenceGroup;  // rbILS 3, 5
  OptionGroup SpareILSGroup;        // rbILS 4
  ControlArray<OptionButton> rbILS{"rbILS"};  // 0..5
  OptionGroup OffsetSideGroup;      // rbWindDirection 1, 2
  OptionGroup TrafficSideGroup;     // rbWindDirection 7, 8
  OptionGroup RelativeWindGroup;    // rbWindDirection 0, 3..6
  ControlArray<OptionButton> rbWindDirection{"rbWindDirection"};  // 0..8
  ControlArray<ListControl> StartTime{"StartTime"};             // 0 hours, 1 minutes
  ControlArray<CheckBox> WorseningWeather{"WorseningWeather"};  // 0 wind, 1 visibility
  CheckBox chkOffsetApproach{"chkOffsetApproach"};
  CheckBox chkDownwind{"chkDownwind"};
  CheckBox chkBase{"chkBase"};
  CheckBox chkRelativeSurfaceWindDirection{"chkRelativeSurfaceWindDirection"};
  CheckBox chkSetSurfaceWind{"chkSetSurfaceWind"};
  CheckBox chkSurfaceWindGusts{"chkSurfaceWindGusts"};
  CheckBox chkApproachStartTime{"chkApproachStartTime"};
  CheckBox chkApproachElevation{"chkApproachElevation"};
  CheckBox chkApproachRunwayLength{"chkApproachRunwayLength"};
  CheckBox chkDetailedAirports{"chkDetailedAirports"};
  CheckBox chkRepeatAfterLanding{"chkRepeatAfterLanding"};
  Frame FrameRelativeSurfaceWindDirection{"FrameRelativeSurfaceWindDirection"};
  ControlArray<Frame> Frame7{"Frame7"};  // 3..4
  ControlArray<Label> Label5{"Label5"};  // 6, 7, 9

  // ---- Pre-flight page: automatic radio set-up and flight mapping.
  CheckBox AutoTuneILS{"AutoTuneILS"};
  CheckBox AutoTuneATIS{"AutoTuneATIS"};
  CheckBox AutoSetNav1OBS{"AutoSetNav1OBS"};
  ControlArray<Button> cmdViewFlightRoute{"cmdViewFlightRoute"};  // 0 save & view, 1 view all

  // ---- Pre-flight page: flight parameters (not shown).
  OptionGroup EndFlightWhenGroup;
  ControlArray<OptionButton> EndFlightWhen{"EndFlightWhen"};  // 0..2
  TextBox txtTransitionAltitude{"txtTransitionAltitude"};
  TextBox txtV1{"txtV1"};
  TextBox txtVr{"txtVr"};
  TextBox txtV2{"txtV2"};

  // ---- Pre-flight page: flight plan (not shown).
  Frame FrameFlightPlan{"FrameFlightPlan"};
  CheckBox chkLoadFSXPlanOnConnect{"chkLoadFSXPlanOnConnect"};
  TextBox txtFlightPlanFolder{"txtFlightPlanFolder"};
  Button cmdBrowseForFlightPlanFolder{"cmdBrowseForFlightPlanFolder"};
  Button cmdLoadFlightPlan{"cmdLoadFlightPlan"};
  Button cmdLoadPlanFromFSX{"cmdLoadPlanFromFSX"};
  Button cmdClearFlightPlan{"cmdClearFlightPlan"};
  Button cmdRealAirportData{"cmdRealAirportData"};
  Label lblFlightPlan{"lblFlightPlan"};
  Label lblFlightPlanInfo{"lblFlightPlanInfo"};
  ListControl NonILSRunway{"NonILSRunway"};
  ControlArray<Label> lblNonILSRunway{"lblNonILSRunway"};  // 0..2
  Label lblWaypoints{"lblWaypoints"};
  TextBox txtWaypoints{"txtWaypoints"};
  Frame FrameRunwayData{"FrameRunwayData"};
  Button cmdGenerateRunwayData{"cmdGenerateRunwayData"};

  // ---- Aircraft page.
  OptionGroup DataSourceGroup;
  OptionButton optFSData{"optFSData", -1, DataSourceGroup};
  OptionButton optAviandraData{"optAviandraData", -1, DataSourceGroup};
  OptionButton optUserData{"optUserData", -1, DataSourceGroup};
  Frame IASData{"IASData"};
  Frame MiscData{"MiscData"};
  Frame FlapFrame{"FlapFrame"};
  Label lblFlapPosition{"lblFlapPosition"};
  Label lblFlapSpeeds{"lblFlapSpeeds"};
  ControlArray<Label> lblFlapSettings{"lblFlapSettings"};  // 0..8
  ControlArray<TextBox> txtFlapPos{"txtFlapPos"};          // 0..9
  ControlArray<TextBox> txtFlapSpeed{"txtFlapSpeed"};      // 0..8
  TextBox txtIASStallCruise{"txtIASStallCruise"};
  TextBox txtIASStallLanding{"txtIASStallLanding"};
  TextBox txtIASSlowDown{"txtIASSlowDown"};
  TextBox txtMaxGearExtension{"txtMaxGearExtension"};
  CheckBox chkRetractableGear{"chkRetractableGear"};
  CheckBox chkMixtureControl{"chkMixtureControl"};
  CheckBox chkSpoilers{"chkSpoilers"};
  CheckBox chkFloatPlane{"chkFloatPlane"};
  CheckBox chkFlapsDownDuringTaxi{"chkFlapsDownDuringTaxi"};
  Label lblCurrentFSAircraft{"lblCurrentFSAircraft"};
  Button cmdWriteINI{"cmdWriteINI"};
  ListControl InstructorVolume{"InstructorVolume"};
  CheckBox chkWantnoGPWS{"chkWantnoGPWS"};
  CheckBox MonitorEngines{"MonitorEngines"};
  ControlArray<CheckBox> MonitorLights{"MonitorLights"};  // 0 beacon .. 4 landing
  ControlArray<CheckBox> chkBoeing{"chkBoeing"};          // 0..6, 11
  ControlArray<Frame> FrameX{"FrameX"};                   // 1..3

  // ---- Log-book page.
  TextBox txtLogBook{"txtLogBook"};  // Tag: the same entries with their report markup
  Button cmdTraditionalLog{"cmdTraditionalLog"};
  Button cmdCareerAnalyzer{"cmdCareerAnalyzer"};
  Button cmdBriefing{"cmdBriefing"};
  Button cmdViewLogBook{"cmdViewLogBook"};
  ControlArray<Label> ScoreLabel{"ScoreLabel"};  // 0 landing, 1 circuit, 2 flight

  // ---- Livestats page: link, status and simulator folders.
  Button cmdSimHelp{"cmdSimHelp"};
  Label lblSim{"lblSim"};
  Label lblVer{"lblVer"};
  Label lblFSUIPCStatus{"lblFSUIPCStatus"};
  Label lblReadErrors{"lblReadErrors"};
  Label lblClock{"lblClock"};
  Label lblCurrentAircraft{"lblCurrentAircraft"};
  Label lblVerticalSpeed{"lblVerticalSpeed"};
  Label lblLastFail{"lblLastFail"};
  TextBox txtDebug{"txtDebug"};
  Label lblFS2002Folder{"lblFS2002Folder"};
  TextBox txtFS2002Folder{"txtFS2002Folder"};
  Button cmdFS2002Folder{"cmdFS2002Folder"};
  Button cmdMakeRunwaysFS2002{"cmdMakeRunwaysFS2002"};
  Label lblFS2004Folder{"lblFS2004Folder"};
  TextBox txtFS2004Folder{"txtFS2004Folder"};
  Button cmdFS2004Folder{"cmdFS2004Folder"};
  Button cmdMakeRunwaysFS2004{"cmdMakeRunwaysFS2004"};
  Label lblFSXFolder{"lblFSXFolder"};
  TextBox txtFSXFolder{"txtFSXFolder"};
  Button cmdFSXFolder{"cmdFSXFolder"};
  Button cmdMakeRunwaysFSX{"cmdMakeRunwaysFSX"};
  Button cmdRegistryInfo{"cmdRegistryInfo"};

  // ---- Livestats page: spoken tips, voice commands and sound card (not shown).
  CheckBox chkSpokenTips{"chkSpokenTips"};
  ListControl lstVoiceCommand{"lstVoiceCommand"};
  Button cmdShowSpeechSettings{"cmdShowSpeechSettings"};
  OptionGroup SoundCardGroup;
  OptionButton optDefaultSound{"optDefaultSound", -1, SoundCardGroup};
  OptionButton optSpecifySoundCard{"optSpecifySoundCard", -1, SoundCardGroup};
  ListControl lstSoundCard{"lstSoundCard"};
  Button cmdSaveSoundCard{"cmdSaveSoundCard"};

  // ---- Credits page.
  Label lblVersion{"lblVersion"};
  ControlArray<Label> Label8{"Label8"};  // 0..6 credits
  Label HyperLink{"HyperLink"};

 private:
  void BuildGroups();
  void ApplyLayout();
  friend MainForm& frmMain();
  bool loaded_ = false;
  bool unloaded_ = false;
};

// The form in use: the program creates one at start, each test its own.
MainForm& frmMain();
void InstallForm(MainForm* form);
bool FormInstalled();

}  // namespace vantorra::form
