#pragma once
// A fresh main window wired as the program wires it, a program folder of its own, the recording
// neighbours, and the fault capture. Tests connect the handlers they need (Wire for the whole
// program, whose Load then runs at the form's first use).
#include <gtest/gtest.h>

#include <memory>

#include "form/main_form.h"
#include "flight/flight_state.h"
#include "form/main_globals.h"
#include "app/instance_guard.h"
#include "app/main_handlers.h"
#include "app/session_control.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "core/globals.h"
#include "recording_services.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/recording_placement.h"
#include "support/temp_folder.h"

namespace vantorra::testsupport {

class ScriptedInstanceGuard final : public app::InstanceGuard {
 public:
  bool AnotherInstanceRunning() override { return anotherRunning; }
  void ActivateRunningInstance() override { ++activations; }
  bool anotherRunning = false;
  int activations = 0;
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    ResetProgramState();
    ProgramFolder = folder.Folder();
    app::InstallInstanceGuard(&guard);
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    app::ResetStartupState();
  }
  ~AppTest() override {
    form::InstallForm(nullptr);
    app::InstallInstanceGuard(nullptr);
    app::SetDataFolder("");
    ResetProgramState();
  }

  // Connects every handler as the program does, with the recording placement, sound requests and
  // instructor's settings in place of the program's; the next use of the form then loads it.
  void Wire() {
    app::WireMainWindow();
    InstallPlacementService(&placement);
    InstallSoundRequests(&services.sound);
    aircraft::InstallInstructorSettings(&services.settings);
  }
  // Connects the window's handlers without its Load handler, for tests of single handlers.
  void ConnectHandlersOnly() {
    app::ConnectMainHandlers();
    app::ConnectSessionHandlers();
  }
  // The form's Load, as the link start-up's first use of the window runs it.
  void Load() { form::frmMain(); }
  form::MainForm& f() { return *form; }

  FaultCapture capture;
  RecordingServices services;
  RecordingPlacement placement;
  ScriptedInstanceGuard guard;
  TempFolder folder;
  std::unique_ptr<form::MainForm> form;
};

}  // namespace vantorra::testsupport
