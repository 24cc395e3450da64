#pragma once
// The program in this process, started and connected against a scripted stand-in on a thread of
// its own, whose clock moves half a second with each poll; a program folder of its own under home.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/instance_guard.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/qt_instance_guard.h"
#include "app_fixture.h"
#include "core/request_log.h"
#include "simlink/fs_connect.h"
#include "simlink/sim_link.h"
#include "support/program_state.h"
#include "support/standin.h"
#include "world_standin.h"

namespace vantorra::testsupport {

class StandInProgram : public ::testing::Test {
 protected:
  // Writes the program folder's files before the start (home's "program/" folder).
  void Start(const std::string& scriptText, sim::ServerOptions options = {}) {
    FastLinkTimings();
    std::string error;
    auto script = sim::ParseFlightScript(scriptText, error);
    ASSERT_TRUE(script) << error;
    // The world reads its time from the fixture's now, so its clock moves only when Poll advances
    // it.
    world = std::make_unique<sim::StandInWorld>(sim::DefaultAircraft(), [this] { return now; });
    world->PlayScript(*script);
    server = StartServer(simFolder, options, world.get());
    ASSERT_TRUE(server);

    // Program state is reset before the folder is resolved so nothing from an earlier test carries
    // into this start.
    ResetProgramState();
    ProgramFolder = app::ResolveProgramFolder({"vantorra", "--program-folder", home.Folder() + "program"});
    app::SetDataFolder(app::InstalledDataFolder());
    home.Write("program/FSX.RWY",
               "27|266|N44_18_2641|W089_02_8922|3|KGRB.KGRB|695|8700|150|||ASPHALT||87|44.304401|-89.048203||KGRB|0|"
               "44.304199|-89.052002\r\n");
    guard = std::make_unique<view::QtInstanceGuard>(ProgramFolder);
    app::InstallInstanceGuard(guard.get());
    Requests().Clear();

    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    app::ResetStartupState();
    app::WireMainWindow();
    InstallPlacementService(&placement);
    app::Main();
    ASSERT_TRUE(form->Loaded());
    ASSERT_EQ(LinkState().Open, True);
    form->chkStartingPosition.SetValue(0);
    form->cmdConnect.Click();
    ASSERT_EQ(form->cmdConnect.Caption(), "Disconnect");
  }

  void TearDown() override {
    if (form) {
      // Clicking the button again while it reads "Disconnect" closes the link before the window
      // unloads.
      form->cmdConnect.Click();
      form->Unload();
    }
    form::InstallForm(nullptr);
    app::InstallInstanceGuard(nullptr);
    InstallPlacementService(nullptr);
    app::SetDataFolder("");
    if (server) server->Stop();
    ResetProgramState();
  }

  void Poll(int polls = 1) {
    for (int i = 0; i < polls; ++i) {
      // The clock moves before the tick so the poll sees the new time; for example, Poll(4) moves
      // it by 2 seconds.
      now += 0.5;
      form->FSPoll.Tick();
    }
  }

  SimFolder simFolder;
  TempFolder home;
  FaultCapture capture;
  RecordingPlacement placement;
  double now = 0;
  std::unique_ptr<sim::StandInWorld> world;
  std::unique_ptr<sim::SimServer> server;
  std::unique_ptr<view::QtInstanceGuard> guard;
  std::unique_ptr<form::MainForm> form;
};

}  // namespace vantorra::testsupport
