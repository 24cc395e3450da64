// The approach set-up against the simulator stand-in: an airport found in the simulator's runway
// data, Connect, and the aircraft held paused on final with its radios, time, wind and
// visibility set, as the stand-in holds it and as the program decodes it in its next polls.
#include <gtest/gtest.h>

#include <cmath>

#include "app/instance_guard.h"
#include "simlink/sim_link.h"
#include "flight/flight_state.h"
#include "app/program_folder.h"
#include "app/startup.h"
#include "app/view/qt_instance_guard.h"
#include "app_fixture.h"
#include "core/geodesy.h"
#include "form/main_globals.h"
#include "simlink/fs_connect.h"
#include "simlink/snapshot_state.h"
#include "support/program_state.h"
#include "support/standin.h"
#include "world_standin.h"

using namespace vantorra;

namespace {

// Runway 27 of KTST: threshold 44 N 89 W, 8000 ft long, far end to the west, field at 700 ft.
const char* const kRunway27 =
    "27|270|N44_00_0000|W089_00_0000|3|KTST.KTST|700|8000|150|108.90|ILS|ASPHALT|127.25|90|44.000000|-89.030504|"
    "Testville|Test Field|0|44.000000|-89.000000\r\n";

TEST(ApproachEndToEnd, ConnectPlacesTheAircraftOnTheChosenApproach) {
  testsupport::SimFolder simFolder;
  testsupport::FastLinkTimings();
  sim::AircraftState initial = sim::DefaultAircraft();
  initial.magneticVariationDeg = 0;
  sim::StandInWorld world(initial);
  world.SetResumeAfterPause(-1);
  const auto server = testsupport::StartServer(simFolder, {}, &world);
  ASSERT_TRUE(server);

  testsupport::TempFolder home;
  testsupport::FaultCapture capture;
  testsupport::ResetProgramState();
  ProgramFolder = app::ResolveProgramFolder({"vantorra", "--program-folder", home.Folder() + "program"});
  app::SetDataFolder(app::InstalledDataFolder());
  home.Write("fsx/AVDR2011.TXT", kRunway27);
  view::QtInstanceGuard guard(ProgramFolder);
  app::InstallInstanceGuard(&guard);

  auto form = std::make_unique<form::MainForm>();
  form::InstallForm(form.get());
  app::ResetStartupState();
  app::WireMainWindow();
  app::Main();
  ASSERT_TRUE(form->Loaded());
  ASSERT_EQ(LinkState().Open, True);
  form->txtFSXFolder.SetText(home.Folder() + "fsx/");
  capture.dialogs.shown.clear();

  form->txtFindAirport.SetText("KTST");
  form->cmdFindAirport(0).Click();
  ASSERT_EQ(form->MilesOut(1).ListCount(), 1);
  EXPECT_EQ(form->chkStartingPosition.Value(), 1);
  form->MilesOut(0).SetText("3");
  form->AutoTuneILS.SetValue(1);
  form->AutoTuneATIS.SetValue(1);
  form->AutoSetNav1OBS.SetValue(1);
  form->chkApproachStartTime.SetValue(1);
  form->StartTime(0).SetText("06");
  form->StartTime(1).SetText("45");
  form->chkSetSurfaceWind.SetValue(1);
  form->SurfaceWindSpeed(0).SetText("10");
  form->chkRelativeSurfaceWindDirection.SetValue(1);
  form->rbWindDirection(6).SetValue(true);
  form->SurfaceWindSpeed(2).SetText("05");

  form->cmdConnect.Click();
  ASSERT_EQ(form->cmdConnect.Caption(), "Disconnect");
  for (int poll = 0; poll < 9; ++poll) form->FSPoll.Tick();

  const sim::AircraftState held = world.State();
  EXPECT_TRUE(held.paused);
  EXPECT_NEAR(CalcDistance(44, -89, held.latitudeDeg, held.longitudeDeg), 3.0, 0.01);
  EXPECT_GT(CalcDistance(44, -89.030504, held.latitudeDeg, held.longitudeDeg), 4.3);
  EXPECT_NEAR(held.altitudeFt * 0.3048, 504, 0.01);
  EXPECT_NEAR(held.trueHeadingDeg, 270, 1e-6);
  EXPECT_NEAR(held.nav1Mhz, 108.90, 1e-9);
  EXPECT_NEAR(held.com2Mhz, 127.25, 1e-9);
  EXPECT_NEAR(held.nav1ObsDeg, 270, 1e-9);
  EXPECT_NEAR(held.surfaceWindSpeedKt, 10, 1e-9);
  EXPECT_NEAR(held.surfaceWindDirectionDeg, 223 * 256 / 65536.0 * 360, 1e-6);
  EXPECT_NEAR(held.visibilityMiles, 5, 1e-9);
  // 06:45 local at 89 W is 12:45 UTC.
  EXPECT_NEAR(held.zuluSeconds, 12 * 3600 + 45 * 60, 1e-6);

  // The program's own view of that aircraft in its next polls.
  for (int poll = 0; poll < 2; ++poll) form->FSPoll.Tick();
  const SimSnapshot& seen = PreviousSnapshot();  // the poll just decoded, after its swap
  EXPECT_NEAR(seen.Latitude, held.latitudeDeg, 1e-6);
  EXPECT_NEAR(seen.Longitude, held.longitudeDeg, 1e-6);
  EXPECT_EQ(seen.Altitude, 1654);
  EXPECT_EQ(seen.TrueHeading, 270);
  EXPECT_EQ(seen.Paused, True);
  EXPECT_EQ(seen.Nav1Frequency, CCur(108.90));
  EXPECT_EQ(seen.Com2, 0x2725);
  EXPECT_EQ(seen.Nav1Obs, 270);
  EXPECT_EQ(seen.SurfaceLayerWindSpeed, 10);
  EXPECT_EQ(seen.SurfaceLayerWindDirection, 314);
  EXPECT_EQ(seen.Visibility, CCur(5));
  EXPECT_EQ(seen.ZuluHour, 12);
  EXPECT_EQ(seen.ZuluMinute, 45);
  EXPECT_EQ(seen.TimeOfDay, 1);
  EXPECT_TRUE(capture.dialogs.shown.empty());

  form->cmdConnect.Click();
  form->Unload();
  form::InstallForm(nullptr);
  app::InstallInstanceGuard(nullptr);
  testsupport::ResetProgramState();
}

}  // namespace
