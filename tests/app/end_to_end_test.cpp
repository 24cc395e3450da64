// A whole run of the program against the simulator stand-in: a fresh program folder, the link,
// a monitored session of twelve polls, Disconnect, exit, the settings read back, a second start
// that changes nothing, and a settings write killed half-way.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <map>

#include "form/main_globals.h"
#include "simlink/sim_link.h"
#include "flight/flight_state.h"
#include "app/instance_guard.h"
#include "app/program_folder.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "app/view/qt_instance_guard.h"
#include "app_fixture.h"
#include "simlink/fs_connect.h"
#include "support/program_state.h"
#include "support/resource_limit.h"
#include "support/standin.h"
#include "monitor/fs_polling.h"
#include "world_standin.h"

extern char** environ;

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

// Every file of a folder with its content, to tell whether anything was touched.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    contents[entry.path().string() + " " + std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count())] =
        bytes.str();
  }
  return contents;
}

// Runs the built program and waits for it to end; -1 when it still runs after timeoutMs.
int RunProgram(const std::vector<std::string>& arguments, int timeoutMs) {
  std::vector<std::string> args = arguments;
  args.insert(args.begin(), VANTORRA_PROGRAM_BINARY);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = -1;
  if (posix_spawn(&pid, VANTORRA_PROGRAM_BINARY, nullptr, nullptr, argv.data(), environ) != 0) return -2;
  int status = 0;
  QElapsedTimer clock;
  clock.start();
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (clock.elapsed() > timeoutMs) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(EndToEnd, ASessionAgainstTheStandIn) {
  testsupport::SimFolder simFolder;
  testsupport::FastLinkTimings();
  sim::StandInWorld world;
  const auto server = testsupport::StartServer(simFolder, {}, &world);
  ASSERT_TRUE(server);

  testsupport::TempFolder home;
  testsupport::FaultCapture capture;
  testsupport::RecordingPlacement placement;
  testsupport::ResetProgramState();
  ProgramFolder = app::ResolveProgramFolder({"vantorra", "--program-folder", home.Folder() + "program"});
  app::SetDataFolder(app::InstalledDataFolder());
  // The runway data the start-up loads for the linked simulator.
  home.Write("program/FSX.RWY",
             "27|266|N44_18_2641|W089_02_8922|3|KGRB.KGRB|695|8700|150|||ASPHALT||87|44.304401|-89.048203||KGRB|0|"
             "44.304199|-89.052002\r\n");
  view::QtInstanceGuard guard(ProgramFolder);
  app::InstallInstanceGuard(&guard);

  // Start: the window loads inside the link start-up.
  auto form = std::make_unique<form::MainForm>();
  form::InstallForm(form.get());
  app::ResetStartupState();
  app::WireMainWindow();
  InstallPlacementService(&placement);  // in place of the approach's
  app::Main();
  ASSERT_TRUE(form->Loaded());
  ASSERT_TRUE(app::LoadFinished());
  EXPECT_EQ(LinkState().Open, True);
  EXPECT_EQ(form->lblSim.Caption(), "FSX");
  // The first start reads the simulator folders from the registry, after a notice.
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text.rfind("If using FSX you MUST first connect to FSX", 0), 0u);
  capture.dialogs.shown.clear();
  EXPECT_EQ(form->lblStatus.Caption(), "Status: Monitoring FSX       [Vantorra PRO 2015 v3.0.0]");
  EXPECT_TRUE(home.Exists("program/text/english.txt"));
  EXPECT_TRUE(home.Exists("program/fsuipc.dll"));
  EXPECT_TRUE(form->FSPoll.Running());
  EXPECT_TRUE(form->cmdConnect.Enabled());

  // The settings a user makes before flying.
  form->chkStartingPosition.SetValue(1);
  form->WorseningWeather(0).SetValue(1);
  form->SurfaceWindSpeed(0).SetText("10");
  form->txtFS2004Folder.SetText(home.MakeFolder("fs9"));
  form->EndFlightWhen(1).SetValue(true);
  form->txtTransitionAltitude.SetText("5000");

  // A polled link without a session only keeps the link.
  form->FSPoll.Tick();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 0);

  form->cmdConnect.Click();
  ASSERT_EQ(form->cmdConnect.Caption(), "Disconnect");
  EXPECT_EQ(form->lblVerticalSpeed.Caption(), "1");  // Connect loaded the runway data
  ASSERT_EQ(placement.calls, std::vector<Integer>{0});
  for (int poll = 1; poll <= 12; ++poll) {
    form->FSPoll.Tick();
    EXPECT_EQ(placement.calls.size(), poll < 6 ? 1u : 2u) << "poll " << poll;
  }
  EXPECT_EQ(flight::Flight().monitor.PollCount, 12);
  EXPECT_EQ(placement.calls.back(), 2);  // the stand-in's variation, 2 degrees east
  EXPECT_EQ(form->lblFSUIPCStatus.Caption(), "OK");
  EXPECT_FALSE(form->lblClock.Caption().empty());

  form->cmdConnect.Click();
  EXPECT_EQ(form->cmdConnect.Caption(), "Connect");
  EXPECT_EQ(form->SurfaceWindSpeed(0).Text(), "12");  // the worsening-weather step
  form->FSPoll.Tick();
  EXPECT_EQ(flight::Flight().monitor.PollCount, 12);

  // Exit.
  form->Unload();
  EXPECT_TRUE(home.Exists("program/settings.ini"));
  EXPECT_TRUE(capture.dialogs.shown.empty());

  // The next start reads the same values back.
  auto next = std::make_unique<form::MainForm>();
  form::InstallForm(next.get());
  app::LoadSettingsTab();
  EXPECT_EQ(next->txtFS2004Folder.Text(), form->txtFS2004Folder.Text());
  EXPECT_EQ(next->txtFSXFolder.Text(), form->txtFSXFolder.Text());
  EXPECT_EQ(next->txtFS2002Folder.Text(), form->txtFS2002Folder.Text());
  EXPECT_EQ(next->txtFlightPlanFolder.Text(), form->txtFlightPlanFolder.Text());
  EXPECT_TRUE(next->EndFlightWhen(1).Value());
  EXPECT_EQ(next->txtTransitionAltitude.Text(), "5000");
  EXPECT_EQ(next->chkSpokenTips.Value(), form->chkSpokenTips.Value());
  EXPECT_EQ(next->chkLoadFSXPlanOnConnect.Value(), form->chkLoadFSXPlanOnConnect.Value());
  EXPECT_EQ(next->lstVoiceCommand.ListIndex(), form->lstVoiceCommand.ListIndex());

  // A second start, while this instance still runs, calls it to the front and changes no file.
  int activations = 0;
  guard.onActivateRequest = [&] { ++activations; };
  const auto before = FolderContents(home.Folder() + "program");
  // The bounds only keep a program that never ends, or a call that never comes, from hanging the
  // run: a busy machine takes many seconds to start a program.
  const int code = RunProgram({"--program-folder", home.Folder() + "program"}, 180000);
  EXPECT_GE(code, 0) << "the second instance did not end";
  QElapsedTimer clock;
  clock.start();
  while (activations == 0 && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(FolderContents(home.Folder() + "program"), before);

  // A settings write killed half-way leaves the old file whole. The writer may make no file longer
  // than 64 KiB: the signal that refuses it more ends it as a kill would, part-way through a text
  // of more than a megabyte, wherever a busy machine has got to meanwhile.
  const std::string saved = home.Read("program/settings.ini");
  const std::string folder = home.Folder() + "program";
  const auto entries = [&] {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
  };
  const int entriesBefore = entries();
  AutoLoadScenarioFileName = std::string(1024 * 1024, 's');
  const auto waited = testsupport::WaitStatusUnderFileSizeLimit(64 * 1024, [] {
    app::SaveSettingsTab();
    return 0;
  });
  EXPECT_TRUE(waited);
  const int status = waited.value_or(0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "wait status " << status;
  EXPECT_GT(entries(), entriesBefore) << "the writer left no part of its new file beside the old one";
  EXPECT_EQ(home.Read("program/settings.ini"), saved);

  form::InstallForm(nullptr);
  app::InstallInstanceGuard(nullptr);
  app::SetDataFolder("");
  server->Stop();
  testsupport::ResetProgramState();
}
