#pragma once
// Recording stand-ins for the subsystems around the main window: every call is written to one
// shared log, in order, so a test can read the sequence of a start-up, a connect or a disconnect.
#include <functional>
#include <string>
#include <vector>

#include "app/neighbour_services.h"
#include "monitor/fs_polling.h"

namespace vantorra::testsupport {

using CallLog = std::vector<std::string>;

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
    ApproachServices::EnableFSFolderControls(enabled);
  }
  Long runways = 0;
  Long runwaysAfterLoading = 100;

 private:
  CallLog& log_;
};

class RecordingInstructor final : public app::InstructorServices {
 public:
  explicit RecordingInstructor(CallLog& log) : log_(log) {}
  void PlayAlways(const std::string& name) override { log_.push_back("PlayAlways " + name); }
  void PlayAlwaysSoundRoot(const std::string& name) override { log_.push_back("PlayAlwaysSoundRoot " + name); }
  void PlayAndPurge(const std::string& name, Integer id, Long interval) override {
    log_.push_back("PlayAndPurge " + name + " " + std::to_string(id) + " " + std::to_string(interval));
  }
  void SetInstructorVolume(Integer index) override {
    log_.push_back("SetInstructorVolume " + std::to_string(index));
    InstructorServices::SetInstructorVolume(index);
  }
  void InitSound() override { log_.push_back("InitSound"); }
  void SetupLocations() override { log_.push_back("SetupLocations"); }
  void InitHotkeysQWE() override { log_.push_back("InitHotkeysQWE"); }
  void SoundTimerTick() override { ++ticks; }
  void FailThis(Long index, Byte value) override {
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
    RunPoll([this] {
      log_.push_back("FSPolling");
      if (duringPoll) duringPoll();
    });
  }
  void ResetPollCount() override { log_.push_back("ResetPollCount"); }
  void ClearTouchdownSnapshots() override { log_.push_back("ClearTouchdownSnapshots"); }
  Long TrackPointCount() override { return trackPoints; }
  void ClearTrack() override {
    log_.push_back("ClearTrack");
    trackPoints = 0;
  }
  Long trackPoints = 0;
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
    if (onLoadScenario) onLoadScenario(path);
  }
  void SetupAircraftValues() override { log_.push_back("SetupAircraftValues"); }
  bool GetShowTipsAtStartup() override { return showTips; }
  void ShowTipOfTheDay() override { log_.push_back("ShowTipOfTheDay"); }
  void ShowSimHelp() override { log_.push_back("ShowSimHelp"); }
  bool showTips = true;
  std::function<void(const std::string&)> onLoadScenario;

 private:
  CallLog& log_;
};

// All five installed for the lifetime of a test.
class RecordingServices {
 public:
  RecordingServices()
      : approach(log), instructor(log), monitor(log), evaluation(log), pages(log) {
    app::InstallApproachServices(&approach);
    app::InstallInstructorServices(&instructor);
    app::InstallMonitorServices(&monitor);
    app::InstallEvaluationServices(&evaluation);
    app::InstallPageServices(&pages);
  }
  ~RecordingServices() {
    app::InstallApproachServices(nullptr);
    app::InstallInstructorServices(nullptr);
    app::InstallMonitorServices(nullptr);
    app::InstallEvaluationServices(nullptr);
    app::InstallPageServices(nullptr);
  }
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  // Whether the log holds these calls in this order (other calls may come between).
  bool InOrder(const std::vector<std::string>& calls) const {
    size_t at = 0;
    for (const auto& entry : log) {
      if (at < calls.size() && entry == calls[at]) ++at;
    }
    return at == calls.size();
  }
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
};

}  // namespace vantorra::testsupport
