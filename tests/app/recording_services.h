#pragma once
// Recording stand-ins for the subsystems around the main window: every call is written to one
// shared log, in order, so a test can read the sequence of a start-up, a connect or a disconnect.
#include <functional>
#include <string>
#include <vector>

#include "aircraft/instructor_settings.h"
#include "flight/flight_state.h"
#include "app/neighbour_services.h"
#include "instructor/sound_channels.h"
#include "monitor/fs_polling.h"
#include "monitor/seams.h"

namespace vantorra::testsupport {

using CallLog = std::vector<std::string>;

// RunwayCount answers from runways; showing the loader sets runways to runwaysAfterLoading, so
// with the defaults the count reads 0 before ShowRunwayLoader and 100 after.
class RecordingApproach final : public app::ApproachServices {
 public:
  explicit RecordingApproach(CallLog& log) : log_(log) {}
  void CreateRunwayIndex() override { log_.push_back("CreateRunwayIndex"); }
  Long RunwayCount() override { return runways; }
  void ShowRunwayLoader() override {
    log_.push_back("ShowRunwayLoader");
    runways = runwaysAfterLoading;
  }
  void EnableFSFolderControls(bool enabled) override {
    log_.push_back(std::string("EnableFSFolderControls ") + (enabled ? "on" : "off"));
    // After logging, the call is passed on to the base implementation so the real folder controls
    // still follow the session.
    ApproachServices::EnableFSFolderControls(enabled);
  }
  Long runways = 0;
  Long runwaysAfterLoading = 100;

 private:
  CallLog& log_;
};

// The sound requests of start-up and session control.
class RecordingSoundRequests final : public SoundRequests {
 public:
  explicit RecordingSoundRequests(CallLog& log) : log_(log) {}
  void PlayAlways(const std::string& name) override { log_.push_back("PlayAlways " + name); }
  void PlayAlwaysSoundRoot(const std::string& name) override { log_.push_back("PlayAlwaysSoundRoot " + name); }
  void PlayAndPurge(const std::string& name, Long id, Long interval) override {
    log_.push_back("PlayAndPurge " + name + " " + std::to_string(id) + " " + std::to_string(interval));
  }

 private:
  CallLog& log_;
};

// The volume, recorded and then set on the first audio player as the program's instructor does.
class RecordingInstructorSettings final : public aircraft::InstructorSettings {
 public:
  explicit RecordingInstructorSettings(CallLog& log) : log_(log) {}
  void SetInstructorVolume(Integer index) override {
    log_.push_back("SetInstructorVolume " + std::to_string(index));
    instructor::SetInstructorVolume(index);
  }

 private:
  CallLog& log_;
};

class RecordingInstructor final : public app::InstructorServices {
 public:
  explicit RecordingInstructor(CallLog& log) : log_(log) {}
  void InitSound() override { log_.push_back("InitSound"); }
  void SetupLocations() override { log_.push_back("SetupLocations"); }
  void InitHotkeysQWE() override { log_.push_back("InitHotkeysQWE"); }
  // Ticks are counted, not logged, so a running sound timer adds nothing to the sequences that
  // InOrder and Count check.
  void SoundTimerTick() override { ++ticks; }
  void FailThis(Long index, Byte value) override {
    // The logged number is index plus 0x20, so an index of 57418 is written as "FailThis 57450 5".
    log_.push_back("FailThis " + std::to_string(index + 0x20) + " " + std::to_string(value));
  }
  int ticks = 0;

 private:
  CallLog& log_;
};

class RecordingMonitor final : public app::MonitorServices {
 public:
  explicit RecordingMonitor(CallLog& log) : log_(log) {}
  // Through the poll's own guard, as the monitor's poll runs.
  void FSPolling() override {
    // duringPoll runs inside the guarded section, so a test can fire the poll timer again from
    // within a poll and see whether the guard lets it in.
    RunPoll([this] {
      log_.push_back("FSPolling");
      if (duringPoll) duringPoll();
    });
  }
  void ClearTouchdownSnapshots() override { log_.push_back("ClearTouchdownSnapshots"); }
  Long TrackPointCount() override { return trackPoints; }
  void ClearTrack() override {
    log_.push_back("ClearTrack");
    // Clearing resets the count, so a later TrackPointCount reads 0 until a test sets trackPoints
    // again.
    trackPoints = 0;
  }
  Long trackPoints = 0;
  // Empty by default; FSPolling checks it before calling.
  std::function<void()> duringPoll;

 private:
  CallLog& log_;
};

class RecordingEvaluation final : public app::EvaluationServices {
 public:
  explicit RecordingEvaluation(CallLog& log) : log_(log) {}
  void ClearFlightRecords() override { log_.push_back("ClearFlightRecords"); }

 private:
  CallLog& log_;
};

class RecordingPages final : public app::PageServices {
 public:
  explicit RecordingPages(CallLog& log) : log_(log) {}
  void SetupButtonBar() override { log_.push_back("SetupButtonBar"); }
  void LoadScenarioData(const std::string& path) override {
    log_.push_back("LoadScenarioData " + path);
    // onLoadScenario lets a test collect the paths the settings loader passes in, as the settings
    // round-trip test does.
    if (onLoadScenario) onLoadScenario(path);
  }
  void SetupAircraftValues() override { log_.push_back("SetupAircraftValues"); }
  bool GetShowTipsAtStartup() override { return showTips; }
  void ShowTipOfTheDay() override { log_.push_back("ShowTipOfTheDay"); }
  void ShowSimHelp() override { log_.push_back("ShowSimHelp"); }
  // Starts true, so GetShowTipsAtStartup reports tips as on unless a test clears it.
  bool showTips = true;
  std::function<void(const std::string&)> onLoadScenario;

 private:
  CallLog& log_;
};

// All five, the sound requests and the instructor's settings installed for the lifetime of a test.
class RecordingServices {
 public:
  RecordingServices()
      : approach(log), instructor(log), monitor(log), evaluation(log), pages(log), sound(log), settings(log) {
    app::InstallApproachServices(&approach);
    app::InstallInstructorServices(&instructor);
    app::InstallMonitorServices(&monitor);
    app::InstallEvaluationServices(&evaluation);
    app::InstallPageServices(&pages);
    InstallSoundRequests(&sound);
    aircraft::InstallInstructorSettings(&settings);
  }
  ~RecordingServices() {
    app::InstallApproachServices(nullptr);
    app::InstallInstructorServices(nullptr);
    app::InstallMonitorServices(nullptr);
    app::InstallEvaluationServices(nullptr);
    app::InstallPageServices(nullptr);
    InstallSoundRequests(nullptr);
    aircraft::InstallInstructorSettings(nullptr);
  }
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  // Whether the log holds these calls in this order (other calls may come between).
  bool InOrder(const std::vector<std::string>& calls) const {
    // This is a greedy subsequence match: each log entry can only advance to the next expected
    // call. For a log A, X, B, the list {A, B} matches. The list {B, A} does not, because no A
    // follows the B. An empty list always matches.
    size_t at = 0;
    for (const auto& entry : log) {
      if (at < calls.size() && entry == calls[at]) ++at;
    }
    return at == calls.size();
  }
  // Counts only entries equal to the whole string, so "FSPolling" never matches a longer entry
  // that starts with it.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& entry : log) n += entry == call;
    return n;
  }

  CallLog log;
  RecordingApproach approach;
  RecordingInstructor instructor;
  RecordingMonitor monitor;
  RecordingEvaluation evaluation;
  RecordingPages pages;
  RecordingSoundRequests sound;
  RecordingInstructorSettings settings;
};

}  // namespace vantorra::testsupport
