#pragma once
// A monitored session against the stand-in: a main window, the program's poll state reset,
// recording seams, the stand-in's server with its world on a clock the test moves, in a simulator
// folder of the test's own, and the link opened by a first poll.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "flight/flight_state.h"
#include "form/main_form.h"
#include "core/globals.h"
#include "monitor/fs_polling.h"
#include "simlink/fs_connect.h"
#include "simlink/poll_image.h"
#include "support/standin.h"
#include "simlink/sim_link.h"
#include "simlink/snapshot_fixture.h"
#include "simlink/snapshot_state.h"
#include "support/fault_capture.h"
#include "support/program_state.h"
#include "support/recording_seams.h"
#include "support/temp_folder.h"
#include "world_standin.h"

namespace vantorra::testsupport {

class MonitoredSession : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(form.get());
    form->AircraftChanged.Set([] {});  // the aircraft page is not under test here
    ResetSimLinkState();
    ResetProgramState();
    ProgramFolder = programFolder.Folder();
    FastLinkTimings();
    world = std::make_unique<sim::StandInWorld>(sim::DefaultAircraft(), [this] { return clock.load(); });
    server = StartServer(folder, {}, world.get());
    ASSERT_TRUE(server);
  }

  void TearDown() override {
    CloseSimLink();
    server->Stop();
    SetSimLinkTimingsForTest({});
    ResetSimLinkState();
    ResetProgramState();
    form::InstallForm(nullptr);
  }

  // The first poll opens the link; then Connect starts monitoring.
  void LinkAndConnect() {
    FSPolling();
    ASSERT_EQ(LinkState().Open, True) << form->lblFSUIPCStatus.Caption();
    form->cmdConnect.SetCaption("Disconnect");
  }

  FaultCapture capture;  // a trapped failure ends the test with ProgramEnded
  RecordingSeams seams;
  SimFolder folder;
  TempFolder programFolder{"vprogram"};
  std::unique_ptr<form::MainForm> form = std::make_unique<form::MainForm>();
  std::atomic<double> clock{0};
  std::unique_ptr<sim::StandInWorld> world;
  std::unique_ptr<sim::SimServer> server;
};

}  // namespace vantorra::testsupport
