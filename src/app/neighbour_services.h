#pragma once
// What start-up and session control use of the subsystems around the main window that are not
// part of this library: the approach set-up, the instructor, the flight monitor, the flight
// evaluation and the window's pages. Each is a small interface; the program installs the real services when it is
// wired together, and until a subsystem provides its own, the defaults here stand in for it.
// (The Click handlers of controls such as cmdClearFlightPlan or lstVoiceCommand are the
// controls' own events; the subsystem that owns one connects to it.)
#include <string>

#include "core/types.h"

namespace vantorra::app {

class ApproachServices {
 public:
  virtual ~ApproachServices() = default;
  // Creates RunwayIndex and CloseRunways, both empty.
  virtual void CreateRunwayIndex();
  // The number of runways in RunwayIndex.
  virtual Long RunwayCount();
  // Shows the runway loader modally; it loads the linked simulator's runway data.
  virtual void ShowRunwayLoader();
  // Enables or disables the simulator-folder boxes, their labels and the registry button.
  virtual void EnableFSFolderControls(bool enabled);
};

// What the start-up and session control ask of the instructor's sound channels, locations and
// hot keys, and the traffic bytes they write. (Sound requests go through the monitor's sound front
// ends, the volume through the instructor's settings of the aircraft library.)
class InstructorServices {
 public:
  virtual ~InstructorServices() = default;
  // Sound channels 0 and 1 empty and ready.
  virtual void InitSound();
  // Lists of the location sounds of the "locations" folder.
  virtual void SetupLocations();
  // The hot-key table.
  virtual void InitHotkeysQWE();
  // The playing part of a tick of the first sound timer.
  virtual void SoundTimerTick();
  // Queues a one-byte write of value to simulator offset index + 0x20; a refused write is lost.
  virtual void FailThis(Long index, Byte value);
};

// The flight monitor's poll and the state of it that a session resets; the default is the
// monitor itself.
class MonitorServices {
 public:
  virtual ~MonitorServices() = default;
  // One poll of the flight monitor.
  virtual void FSPolling();
  // Both touchdown copies back to zeros and empty texts.
  virtual void ClearTouchdownSnapshots();
  // The recorded flight track: its number of points, and emptying it.
  virtual Long TrackPointCount();
  virtual void ClearTrack();
};

class EvaluationServices {
 public:
  virtual ~EvaluationServices() = default;
  // Every flight record back to zeros and empty texts.
  virtual void ClearFlightRecords();
};

// The window's pages, tips and aircraft page.
class PageServices {
 public:
  virtual ~PageServices() = default;
  // The tab bar's pictures, then the first page.
  virtual void SetupButtonBar();
  // Applies a scenario file to the window's controls; a missing file changes nothing.
  virtual void LoadScenarioData(const std::string& path);
  // The aircraft page's values into the shared speed and flap values.
  virtual void SetupAircraftValues();
  // The per-user "Show Tips at Startup" setting.
  virtual bool GetShowTipsAtStartup();
  // The tip-of-the-day window and the no-simulator help window, modal.
  virtual void ShowTipOfTheDay();
  virtual void ShowSimHelp();
};

// nullptr restores the default.
void InstallApproachServices(ApproachServices* services);
void InstallInstructorServices(InstructorServices* services);
void InstallMonitorServices(MonitorServices* services);
void InstallEvaluationServices(EvaluationServices* services);
void InstallPageServices(PageServices* services);
ApproachServices& Approach();
InstructorServices& Instructor();
MonitorServices& Monitor();
EvaluationServices& Evaluation();
PageServices& Pages();

}  // namespace vantorra::app
