#pragma once
// A main window of its own, a program folder of its own, the simulator's report of the loaded
// aircraft's file, and a recording instructor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/instructor_settings.h"
#include "form/main_form.h"
#include "core/globals.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

class RecordingInstructorSettings final : public aircraft::InstructorSettings {
 public:
  bool LoadCFGData() override {
    ++cfgReads;
    return false;
  }
  void SetInstructorVolume(Integer index) override { volumes.push_back(index); }
  int cfgReads = 0;
  std::vector<Integer> volumes;
};

class AircraftTest : public ::testing::Test {
 protected:
  AircraftTest() {
    ResetProgramState();
    ProgramFolder = folder.Folder();
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    aircraft::InstallInstructorSettings(&instructor);
  }
  ~AircraftTest() override {
    aircraft::InstallInstructorSettings(nullptr);
    form::InstallForm(nullptr);
    ResetProgramState();
  }

  // The path of the aircraft's file as the simulator reports it at offset 0x3C00.
  static void ReportAircraftFile(const std::string& path) {
    std::fill_n(FsuipcBlock.begin() + (0x3C00 - kFsuipcBlockOffset), 256, Byte{0});
    std::copy(path.begin(), path.end(), FsuipcBlock.begin() + (0x3C00 - kFsuipcBlockOffset));
  }

  // An FSX whose aircraft lies in <program folder>/fsx/SimObjects/Airplanes/<name>/.
  std::string LinkFSX(const std::string& name) {
    f().lblSim.SetCaption("FSX");
    const std::string aircraftFolder = folder.Folder() + "fsx/SimObjects/Airplanes/" + name + "/";
    ReportAircraftFile(aircraftFolder + name + ".air");
    return aircraftFolder;
  }

  std::string WriteCfg(const std::string& name, const std::string& text) {
    return folder.Write("fsx/SimObjects/Airplanes/" + name + "/aircraft.cfg", text);
  }
  std::string WritePublished(const std::string& name, const std::string& text) {
    return folder.Write("Aircraft/" + name + ".avr", text);
  }
  std::string WriteUser(const std::string& name, const std::string& text) {
    return folder.Write("Aircraft/" + name + ".avu", text);
  }

  form::MainForm& f() { return *form; }

  FaultCapture capture;
  TempFolder folder{"vantorra-aircraft"};
  RecordingInstructorSettings instructor;
  std::unique_ptr<form::MainForm> form;
};

}  // namespace vantorra::testsupport
