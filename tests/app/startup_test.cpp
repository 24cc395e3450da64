#include "app/startup.h"

#include "aircraft/instructor_settings.h"
#include "simlink/poll_image.h"

#include "app/tab_bar.h"
#include "approach/flight_plan.h"
#include "approach/landing_runway_calls.h"
#include "instructor/instructor.h"
#include "monitor/seams.h"

#include "form/main_globals.h"
#include "app/program_folder.h"
#include "app_fixture.h"
#include "core/captions.h"
#include "core/files.h"
#include "platform/file_size_limit.h"
#include "platform/qt_text.h"
#include "support/ordinary_user.h"
#include "support/resource_limit.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <optional>
#include <vector>

using namespace vantorra;
using vantorra::testsupport::AppTest;

namespace {

class Startup : public AppTest {
 protected:
  Startup() {
    // A program folder as the first start leaves it: captions, an instructor voice, the module.
    folder.Write("text/english.txt", "[Sound Files]\r\nHello.wav=Hello, pilot\r\n");
    folder.MakeFolder("Sound/Alex");
    folder.Write("fsuipc.dll", "module");
    Wire();
  }
};

}  // namespace

TEST_F(Startup, TheLoadRunsItsStepsInOrder) {
  int tipClicks = 0, planClears = 0;
  f().cmdCheckLists(0).OnClick.Connect([&] { ++tipClicks; });
  f().cmdClearFlightPlan.OnClick.Connect([&] { ++planClears; });
  flight::Flight().monitor.PollCount = 7;
  Load();
  EXPECT_TRUE(app::LoadFinished());
  EXPECT_EQ(flight::Flight().monitor.PollCount, 0) << "the flight state as the program starts";
  EXPECT_TRUE(services.InOrder({"CreateRunwayIndex", "SetupButtonBar", "SetInstructorVolume 2", "InitSound",
                                "SetupLocations", "InitHotkeysQWE", "FailThis 57450 5"}));
  EXPECT_EQ(tipClicks, 1);
  EXPECT_EQ(planClears, 1);
  EXPECT_TRUE(f().SoundTimer(0).Running());
  EXPECT_FALSE(f().SoundTimer(1).Running());
  EXPECT_TRUE(f().FSPoll.Running());
  for (auto* list : {&f().SurfaceWindSpeed(0), &f().SurfaceWindSpeed(1), &f().SurfaceWindSpeed(2), &f().Elevation(2)})
    EXPECT_EQ(list->List(list->ListCount() - 1), "RND") << list->Name() << list->Index();
  EXPECT_EQ(f().SurfaceWindSpeed(3).Text(), "45");
  EXPECT_EQ(f().MilesOut(0).Text(), "3");
  EXPECT_EQ(f().StartTime(0).Text(), "12");
  EXPECT_EQ(f().StartTime(1).Text(), "00");
  EXPECT_EQ(f().InstructorVolume.Text(), "Normal");
  EXPECT_EQ(f().lstInstructor.Items(), std::vector<std::string>{"Alex"});
  EXPECT_EQ(InstructorFolder, "");  // nothing is chosen yet
  EXPECT_EQ(Captions.Item("HELLO.WAV"), "Hello, pilot");
  EXPECT_NE(f().Label8(1).Caption().find("\r\n"), std::string::npos);
  EXPECT_TRUE(f().chkDisableSound.Checked());
  EXPECT_FALSE(f().chkCaptions.Checked());
  EXPECT_EQ(StartupTipDone, False);
}

TEST_F(Startup, TheSoundSwitchesWinOverTheStartupPilotFile) {
  folder.Write("settings.ini", "[Pilot]\r\nPilotFile=" + folder.Path("p.scn") + "\r\n");
  services.pages.onLoadScenario = [&](const std::string&) {
    f().chkDisableSound.SetValue(0);
    f().chkCaptions.SetValue(1);
  };
  Load();
  EXPECT_EQ(services.Count("LoadScenarioData " + folder.Path("p.scn")), 1);
  EXPECT_TRUE(f().chkDisableSound.Checked());
  EXPECT_FALSE(f().chkCaptions.Checked());
}

TEST_F(Startup, ASecondInstanceEndsWithoutTouchingSettings) {
  folder.Write("settings.ini", "[FS Folders]\r\nFS2004=/x/\r\n");
  guard.anotherRunning = true;
  EXPECT_THROW(Load(), ProgramEnded);
  EXPECT_EQ(DuplicateInstance, True);
  EXPECT_TRUE(f().Unloaded());
  EXPECT_EQ(guard.activations, 1);
  EXPECT_EQ(folder.Read("settings.ini"), "[FS Folders]\r\nFS2004=/x/\r\n");
  EXPECT_FALSE(f().SoundTimer(0).Running());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(Startup, UnloadSavesTheSettings) {
  Load();
  f().txtFS2004Folder.SetText("/games/fs9/");
  f().Unload();
  EXPECT_NE(folder.Read("settings.ini").find("FS2004=/games/fs9/\r\n"), std::string::npos);
}

// A settings.ini that cannot be read, though it could be written, is named in a box at the start.
// The program starts as without the file (the simulator folders from the registry, the defaults)
// and leaves the file as it is at the end: saving the defaults over it would lose the settings.
TEST_F(Startup, ASettingsFileThatCannotBeReadIsNamedAndLeftAsItIs) {
  namespace fs = std::filesystem;
  const std::string settings = "[Misc]\r\nTransitionAltitude=6000\r\n";
  const std::string path = folder.Write("settings.ini", settings);
  fs::permissions(path, fs::perms::owner_write);
  int registryReads = 0;
  f().GetFSRegistryValues.Set([&] { ++registryReads; });
  {
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    Load();
    EXPECT_TRUE(app::LoadFinished());
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text,
              "Cannot read " + path +
                  ": Permission denied\r\n\r\nThe settings were not loaded: the program starts with its defaults and "
                  "leaves the file as it is.");
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(registryReads, 1);
    EXPECT_EQ(f().txtTransitionAltitude.Text(), "18000");
    f().txtTransitionAltitude.SetText("5000");
    f().Unload();
  }
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_write);
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(folder.Read("settings.ini"), settings);
}

TEST_F(Startup, TheFirstSoundTickFinishesTheStartOnceTheLoadHasFinished) {
  AutoLoadScenarioFileName = "/s/start.scn";
  f().SoundTimer(0).SetEnabled(true);
  f().SoundTimer(0).SetInterval(125);
  f().SoundTimer(0).Tick();  // a tick before the window has loaded does no start-up work
  EXPECT_EQ(services.Count("ShowTipOfTheDay"), 0);

  folder.Write("settings.ini", "[Misc]\r\nAutoLoadScenarioFileName=/s/start.scn\r\n");
  Load();
  f().SoundTimer(0).Tick();
  f().SoundTimer(0).Tick();
  EXPECT_EQ(services.Count("LoadScenarioData /s/start.scn"), 1);
  EXPECT_EQ(services.Count("ShowTipOfTheDay"), 1);
  EXPECT_EQ(services.instructor.ticks, 3);
  EXPECT_EQ(StartupTipDone, True);
}

TEST_F(Startup, TheFirstTickLoadsRunwaysOnlyForALinkedSimulatorWithoutThem) {
  struct Case {
    const char* simulator;
    Long runways;
    bool loaderShown;
    bool scenarioLoaded;
  };
  const Case cases[] = {{"FSX", 0, true, true}, {"FSX", 12, false, false}, {"N/A", 0, false, true}};
  for (const auto& c : cases) {
    services.log.clear();
    services.approach.runways = c.runways;
    auto fresh = std::make_unique<form::MainForm>();
    form::InstallForm(fresh.get());
    app::ResetStartupState();
    app::WireMainWindow();
    Load();
    fresh->lblSim.SetCaption(c.simulator);
    AutoLoadScenarioFileName = "/s/a.scn";
    StartupTipDone = True;
    fresh->SoundTimer(0).Tick();
    EXPECT_EQ(services.Count("ShowRunwayLoader"), c.loaderShown ? 1 : 0) << c.simulator << c.runways;
    EXPECT_EQ(services.Count("LoadScenarioData /s/a.scn"), c.scenarioLoaded ? 1 : 0) << c.simulator << c.runways;
    EXPECT_EQ(services.Count("ShowTipOfTheDay"), 0);
  }
  form::InstallForm(form.get());
}

TEST_F(Startup, TheModuleGoesIntoTheOlderSimulatorsThatLackIt) {
  const std::string fs9 = folder.MakeFolder("fs9");
  folder.MakeFolder("fs9/modules");
  const std::string fs2002 = folder.MakeFolder("fs2002");  // no modules folder: nothing to do
  form::frmMain();
  capture.dialogs.shown.clear();  // the first start's notice before the folders are read from the registry
  f().txtFS2004Folder.SetText(fs9);
  f().txtFS2002Folder.SetText(fs2002);
  EXPECT_TRUE(app::InstallFSUIPCModule());
  EXPECT_EQ(folder.Read("fs9/modules/fsuipc.dll"), "module");
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Vantorra PRO 2015 is now configured to communicate with Flight Simulator 2004. Please restart both "
            "applications!");
  // Present now: nothing more to copy or say.
  EXPECT_TRUE(app::InstallFSUIPCModule());
  EXPECT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_FALSE(folder.Exists("fs2002/modules"));
}

TEST_F(Startup, AFailedModuleCopyIsShownAndTheStartGoesOn) {
  folder.MakeFolder("fs9/modules");
  folder.Write("settings.ini", "[FS Folders]\r\nFS2004=" + folder.Path("fs9") + "\r\n");
  std::filesystem::remove(folder.Path("fsuipc.dll"));  // nothing to copy: the copy fails
  Load();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  const std::string& text = capture.dialogs.shown[0].text;
  EXPECT_EQ(text.rfind("Vantorra PRO 2015 could not write a copy of the file FSUIPC.DLL into \r\n" + folder.Path("fs9") +
                           "/modules\r\n\r\nThis operation is necessary if you are using FS2004 or FS2002.",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("quoting the exact folder name(s) shown above."), std::string::npos);
  EXPECT_TRUE(app::LoadFinished());
  EXPECT_FALSE(f().Unloaded());
  EXPECT_TRUE(f().FSPoll.Running());
}

TEST_F(Startup, NoFoldersNoCopyNoMessage) {
  form::frmMain();
  capture.dialogs.shown.clear();  // the first start's notice before the folders are read from the registry
  EXPECT_TRUE(app::InstallFSUIPCModule());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(Startup, AFirstStartFillsTheProgramFolderWithoutOverwriting) {
  testsupport::TempFolder data;
  data.Write("tips.txt", "shipped tips");
  data.Write("text/english.txt", "[Sound Files]\r\nA.wav=shipped\r\n");
  data.Write("Sound/Alex/a.wav", "RIFF");
  folder.Write("tips.txt", "the user's own tips");
  app::FillProgramFolder(folder.Folder() + "new/", data.Folder());
  EXPECT_EQ(folder.Read("new/tips.txt"), "shipped tips");
  EXPECT_EQ(folder.Read("new/Sound/Alex/a.wav"), "RIFF");
  app::FillProgramFolder(folder.Folder(), data.Folder());
  EXPECT_EQ(folder.Read("tips.txt"), "the user's own tips");
  EXPECT_EQ(folder.Read("text/english.txt"), "[Sound Files]\r\nHello.wav=Hello, pilot\r\n");

  // The shipped data itself fills a program folder the Load can start from.
  app::SetDataFolder(app::InstalledDataFolder());
  testsupport::TempFolder fresh;
  ProgramFolder = fresh.Folder() + "home/";
  Load();
  EXPECT_TRUE(fresh.Exists("home/fsuipc.dll"));
  EXPECT_TRUE(fresh.Exists("home/tips.txt"));
  EXPECT_GT(Captions.Count(), 0);
  EXPECT_GT(f().lstInstructor.ListCount(), 0);
  EXPECT_FALSE(f().lstInstructor.List(0).empty());
}

// Under a file-size limit (ulimit -f; a full disk fails the same writes) the files past it are
// not copied; a folder that cannot be made is named once, its files not tried; the user's own
// files, never overwritten, are no failure.
TEST(ProgramFolder, FillingItReturnsWhatCouldNotBeCopied) {
  testsupport::TempFolder data;
  data.Write("tips.txt", "shipped tips");
  data.Write("Scenarios/KGRB 06.scn", "[pilot]\r\nname=Dana Whitfield\r\n");
  data.Write("Scenarios/KOSH 27 downwind.scn", "[pilot]\r\n");
  data.Write("Sound/Alex/Hello.wav", std::string(8192, 'R'));
  data.Write("Sound/Alex/Short.wav", "RIFF");
  testsupport::TempFolder home;
  home.Write("tips.txt", "the user's own tips");
  home.Write("Scenarios", "a file where the folder would be");
  const std::string folder = home.Folder();

  std::vector<std::string> failures;
  platform::FailWritesPastTheFileSizeLimit();  // as the program does
  {
    testsupport::ResourceLimit smallFiles(RLIMIT_FSIZE, 4096);
    failures = app::FillProgramFolder(folder, data.Folder());
  }
  const std::error_code blocked = std::make_error_code(std::errc::not_a_directory);
  ASSERT_EQ(failures.size(), 2u) << testing::PrintToString(failures);
  EXPECT_EQ(failures[0], "Cannot create the folder " + folder + "Scenarios: " + blocked.message());
  EXPECT_EQ(failures[1], "Cannot write " + folder + "Sound/Alex/Hello.wav: File too large");
  EXPECT_EQ(home.Read("tips.txt"), "the user's own tips");
  EXPECT_EQ(home.Read("Sound/Alex/Short.wav"), "RIFF");
  EXPECT_FALSE(home.Exists("Sound/Alex/Hello.wav"));
  const auto entries = std::distance(std::filesystem::directory_iterator(home.Path("Sound/Alex")),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1) << "a temporary file was left beside the copy";

  // The next start, without the limit, copies what is still missing.
  EXPECT_EQ(app::FillProgramFolder(folder, data.Folder()), std::vector<std::string>{failures[0]});
  EXPECT_EQ(home.Read("Sound/Alex/Hello.wav"), std::string(8192, 'R'));
}

// The box names the first twelve failures as the writes gave them and counts the rest.
TEST(ProgramFolder, TheUncopiedFilesBoxNamesTheFirstTwelve) {
  std::vector<std::string> failures;
  for (char c = 'a'; c <= 'n'; ++c) failures.push_back(std::string("Cannot write /home/") + c + ".wav: File too large");
  const std::string closing = "\r\nThese files that come with " + ProductTitle +
                              " were not copied into its program folder. The next start copies what is still missing.";
  EXPECT_EQ(app::UncopiedFilesText({failures[0]}), failures[0] + "\r\n" + closing);
  std::string twelve;
  for (size_t i = 0; i < 12; ++i) twelve += failures[i] + "\r\n";
  EXPECT_EQ(app::UncopiedFilesText(failures), twelve + "... and 2 more.\r\n" + closing);
}

// A first start that cannot copy the sample scenarios says which, as a failed save does, and
// still starts.
TEST_F(Startup, AFirstStartThatCannotCopyTheSamplesSaysWhich) {
  testsupport::TempFolder data;
  data.Write("text/english.txt", "[Sound Files]\r\nHello.wav=Hello, pilot\r\n");
  data.Write("Sound/Alex/Hello.wav", "RIFF");
  data.Write("Scenarios/KGRB 06.scn", std::string(8192, ';'));
  data.Write("Scenarios/KOSH 27 downwind.scn", std::string(8192, ';'));
  app::SetDataFolder(data.Folder());
  testsupport::TempFolder fresh;
  ProgramFolder = fresh.Folder() + "home/";
  platform::FailWritesPastTheFileSizeLimit();  // as the program does
  {
    testsupport::ResourceLimit smallFiles(RLIMIT_FSIZE, 4096);
    Load();
  }
  EXPECT_TRUE(app::LoadFinished());
  EXPECT_TRUE(fresh.Exists("home/text/english.txt"));
  EXPECT_FALSE(fresh.Exists("home/Scenarios/KGRB 06.scn"));
  const std::vector<std::string> failures = {"Cannot write " + ProgramFolder + "Scenarios/KGRB 06.scn: File too large",
                                             "Cannot write " + ProgramFolder +
                                                 "Scenarios/KOSH 27 downwind.scn: File too large"};
  const auto box = std::find_if(capture.dialogs.shown.begin(), capture.dialogs.shown.end(),
                                [&](const auto& shown) { return shown.text == app::UncopiedFilesText(failures); });
  ASSERT_NE(box, capture.dialogs.shown.end()) << "no box named the samples";
  EXPECT_EQ(box->icon, platform::MsgIcon::Exclamation);
}

TEST(ProgramFolder, ComesFromTheArgumentThenTheEnvironment) {
  testsupport::TempFolder folder;
  const std::string home = folder.Folder();
  setenv("VANTORRA_HOME", (home + "env").c_str(), 1);
  EXPECT_EQ(app::ResolveProgramFolder({"vantorra", "--program-folder", home + "arg"}), home + "arg/");
  EXPECT_EQ(app::ResolveProgramFolder({"vantorra"}), home + "env/");
  unsetenv("VANTORRA_HOME");
  setenv("XDG_DATA_HOME", (home + "xdg").c_str(), 1);
  EXPECT_EQ(app::ResolveProgramFolder({"vantorra"}), home + "xdg/vantorra/");
  unsetenv("XDG_DATA_HOME");
  const std::string userHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", (home + "user").c_str(), 1);
  EXPECT_EQ(app::ResolveProgramFolder({"vantorra"}), home + "user/.local/share/vantorra/");
  setenv("HOME", userHome.c_str(), 1);
}

// A program folder that cannot be made (a file stands where one of its folders would be) or
// written in is reported when the program starts, naming it.
TEST_F(Startup, AProgramFolderThatCannotBeUsedIsReportedAtTheStart) {
  folder.Write("blocker", "a file, not a folder");
  struct Case {
    std::string programFolder;
    std::string report;
  };
  const std::string readOnly = folder.MakeFolder("read-only");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const Case cases[] = {{folder.Folder() + "blocker/program/", "Cannot create the program folder "},
                        {readOnly, "Cannot write in the program folder "}};
  {
    // As the user who runs the program: the superuser writes in a read-only folder all the same.
    testsupport::OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    for (const Case& c : cases) {
      EXPECT_EQ(app::ProgramFolderProblem(c.programFolder), c.report + c.programFolder + ": " +
                                                                 (c.report.find("create") != std::string::npos
                                                                      ? "Not a directory"
                                                                      : "Permission denied"));
    }
    EXPECT_EQ(app::ProgramFolderProblem(folder.Folder() + "fresh/"), std::nullopt);
    EXPECT_TRUE(folder.Exists("fresh"));
  }

  ProgramFolder = cases[0].programFolder;
  Load();
  bool reported = false;
  for (const auto& shown : capture.dialogs.shown)
    reported = reported || shown.text.rfind("Cannot create the program folder " + ProgramFolder + ": ", 0) == 0;
  EXPECT_TRUE(reported);
  EXPECT_TRUE(app::LoadFinished());
}

// A folder name from the environment that Windows-1252 cannot spell keeps its bytes: files are
// written into it and the window shows it as it is.
TEST(ProgramFolder, ANameOutsideWindows1252KeepsItsBytes) {
  testsupport::TempFolder home;
  const std::string cyrillic = home.Folder() + "\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82";
  setenv("VANTORRA_HOME", cyrillic.c_str(), 1);
  const std::string programFolder = app::ResolveProgramFolder({"vantorra"});
  unsetenv("VANTORRA_HOME");
  EXPECT_EQ(programFolder, cyrillic + "/");
  testsupport::TempFolder data;
  data.Write("tips.txt", "shipped tips");
  app::FillProgramFolder(programFolder, data.Folder());
  EXPECT_TRUE(std::filesystem::exists(cyrillic + "/tips.txt"));
  WriteFile(programFolder + "settings.ini", "[Misc]\r\n");
  EXPECT_TRUE(std::filesystem::exists(cyrillic + "/settings.ini"));
  EXPECT_EQ(ToQt(programFolder + "settings.ini"), QString::fromUtf8((cyrillic + "/settings.ini").c_str()));
  EXPECT_EQ(FromQt(ToQt(programFolder + "\xE9t\xE9")), programFolder + "\xE9t\xE9");  // program text around it
  EXPECT_FALSE(std::filesystem::exists(home.Folder() + "?????"));
  ForgetFileSystemNames();
}

TEST_F(Startup, TheVolumeIsAppliedThenStoredAndTheAircraftChangeIsWired) {
  Load();
  EXPECT_TRUE(f().AircraftChanged.IsSet());
  f().lblCurrentAircraft.SetCaption("N/A");
  f().InstructorVolume.SetListIndex(4);
  EXPECT_EQ(services.log.back(), "SetInstructorVolume 4");
  EXPECT_FALSE(folder.Exists("Aircraft.dat"));  // applied, but no aircraft to store it for

  f().lblCurrentAircraft.SetCaption("Cessna");
  f().InstructorVolume.SetListIndex(3);
  EXPECT_EQ(services.log.back(), "SetInstructorVolume 3");
  EXPECT_EQ(folder.Read("Aircraft.dat"), "InstructorVolume-Cessna=3\r\n");

  // A pilot reading captions with the sound off: the stored volume's Click is silenced again.
  f().chkCaptions.SetValue(1);
  f().InstructorVolume.SetListIndex(0);
  folder.Write("Aircraft.dat", "InstructorVolume-Cessna=3\r\n");
  services.log.clear();
  f().AircraftChanged();
  EXPECT_TRUE(services.InOrder({"SetInstructorVolume 3", "SetInstructorVolume -999"}));
  EXPECT_EQ(services.log.back(), "SetInstructorVolume -999");
}

// The program's wiring reaches the window's own handlers: a press on a tab switches the page and
// a tips button puts its text.
TEST_F(Startup, WiringConnectsTheTabBarAndTheTipsButtons) {
  Load();
  app::SetupButtonBar();  // the recording page services stand in for it during the load
  Integer pressed = 2;
  f().ButtonBar(5).OnStateChange(pressed);
  EXPECT_TRUE(f().FrameStats.Visible());
  EXPECT_FALSE(f().FrameInfo.Visible());
  f().cmdCheckLists(1).Click();
  EXPECT_TRUE(f().cmdCheckLists(1).FontBold());
  EXPECT_FALSE(f().txtCheckList.Text().empty());
}

// The monitor's calls reach the flight-plan frame.
// One instructor answers the poll, the evaluation and the approach set-up.
TEST_F(Startup, TheOneInstructorIsWiredWhereverItIsCalled) {
  InstructorCalls& instructor = instructor::ProgramInstructor();
  EXPECT_EQ(&CurrentInstructorCalls(), &instructor);
  EXPECT_EQ(&approach::CurrentLandingRunwayCalls(), static_cast<approach::LandingRunwayCalls*>(&instructor));
}

// The program's wiring as it is, without the recording instructor's settings in its place.
using ProgramWiring = AppTest;

TEST_F(ProgramWiring, TheAircraftProfilesHaveTheInstructorReadTheAircraftCfg) {
  app::WireMainWindow();
  const std::string aircraftFolder = folder.Folder() + "fsx/SimObjects/Airplanes/c172/";
  folder.Write("fsx/SimObjects/Airplanes/c172/aircraft.cfg",
               "[General]\r\nperformance=\"Maximum Range\\n696 nm\\nService Ceiling\\n13,500 ft\\n"
               "Fuel Capacity\\n56 U.S. gal\"\r\n");
  const std::string reported = aircraftFolder + "c172.air";
  std::copy(reported.begin(), reported.end(), FsuipcBlock.begin() + (0x3C00 - kFsuipcBlockOffset));
  f().lblSim.SetCaption("FSX");
  instructor::Instructor& instructor = instructor::ProgramInstructor();
  instructor.cfgFigures = {};
  EXPECT_TRUE(aircraft::CurrentInstructorSettings().LoadCFGData());
  EXPECT_EQ(instructor.cfgFigures, (instructor::CfgFigures{696, 13500, 56}));
  f().lblSim.SetCaption("");
  EXPECT_FALSE(aircraft::CurrentInstructorSettings().LoadCFGData()) << "no simulator linked, nothing is read";
  instructor.cfgFigures = {};
  aircraft::InstallInstructorSettings(nullptr);
}

TEST_F(Startup, TheFlightPlanCallsReachTheFrame) {
  Load();
  auto& plan = approach::FlightPlan();
  plan.LandingRunway.Name = "09";
  f().lblFlightPlanInfo.SetTag("Departure: A\r\nDestination: B");
  CurrentFlightPlanCalls().ShowLandingRunwayInfo();
  EXPECT_EQ(f().lblFlightPlanInfo.Caption().rfind("Departure: A\r\nDestination: B  Rwy:09, Hdg:0", 0), 0u);
  f().lblSim.SetCaption("FS2004");
  CurrentFlightPlanCalls().LoadFSXFlightPlan("button");
  ASSERT_FALSE(capture.dialogs.shown.empty());
  EXPECT_EQ(capture.dialogs.shown.back().text,
            "Please load Flight Simulator X before attempting to read FSX's flight plan.");
  approach::ClearFlightPlan();
}
