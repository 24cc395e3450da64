#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/aircraft_dat.h"
#include "aircraft/aircraft_options.h"
#include "aircraft_fixture.h"
#include "form/aircraft_values.h"
#include "support/file_inode.h"
#include "support/ordinary_user.h"

namespace vantorra::testsupport {
namespace {

using aircraft::LoadAircraftSelection;
using aircraft::SaveAircraftSelection;
using aircraft::StoredWholeNumber;

class AircraftProfiles : public AircraftTest {
 protected:
  void WriteDat(const std::string& text) { folder.Write("Aircraft.dat", text); }
  std::string Dat() { return folder.Read("Aircraft.dat"); }
  // A new main window and no data files, the simulator flying the aircraft of folder `name`
  // shown with `title`.
  void FreshAircraft(const std::string& name, const std::string& title) {
    form = std::make_unique<form::MainForm>();
    form::InstallForm(form.get());
    std::filesystem::remove_all(folder.Path("Aircraft"));
    std::filesystem::remove_all(folder.Path("fsx"));
    LinkFSX(name);
    f().lblCurrentAircraft.SetCaption(title);
  }
};

TEST_F(AircraftProfiles, LookupTakesTheFirstLineOfTheKeyInAnyCase) {
  struct Case {
    const char* file;
    const char* value;
  };
  const Case cases[] = {
      {"InstructorVolume-Cessna=3\r\n", "3"},
      {"instructorvolume-CESSNA=3\r\n", "3"},
      {"InstructorVolume-Cessna 172=3\r\n", "-1"},  // a longer title is another aircraft
      {"InstructorVolume-Cessna =3\r\n", "-1"},
      {"InstructorVolume-Cessna=x\r\n", "-1"},
      {"InstructorVolume-Cessna=\r\n", "-1"},
      {"other\r\nInstructorVolume-Cessna=4\nInstructorVolume-Cessna=1\n", "4"},
      {"InstructorVolume-Cessna=1.5", "1.5"},
  };
  for (const auto& c : cases) {
    WriteDat(c.file);
    EXPECT_EQ(LoadAircraftSelection("InstructorVolume-Cessna"), c.value) << c.file;
  }
  std::filesystem::remove(folder.Path("Aircraft.dat"));
  EXPECT_EQ(LoadAircraftSelection("InstructorVolume-Cessna"), "-1");
}

TEST_F(AircraftProfiles, StoredNumbersRoundToEvenAndOutOfRangeIsNotValid) {
  const std::pair<const char*, Integer> cases[] = {{"1", 1},   {"1.4", 1},      {"1.5", 2},   {"0.5", 0}, {"2", 2},
                                                   {"x", -1},  {"40000", -1},   {"-32768", -32768}, {"1e999", -1}};
  for (const auto& [value, number] : cases) {
    WriteDat(std::string("k=") + value + "\r\n");
    EXPECT_EQ(StoredWholeNumber("k"), number) << value;
  }
}

TEST_F(AircraftProfiles, StoreRewritesEveryMatchAndKeepsOtherLines) {
  WriteDat("[not an entry]\r\nMonitorEngines-A=1\r\n  spaced = 1 \r\nmonitorengines-a=1\nMonitorEngines-AB=1\rlast");
  SaveAircraftSelection("MonitorEngines-A", 0);
  EXPECT_EQ(Dat(),
            "[not an entry]\r\nMonitorEngines-A=0\r\n  spaced = 1 \r\nMonitorEngines-A=0\r\nMonitorEngines-AB=1\r\n"
            "last\r\n");
  SaveAircraftSelection("chkOption11-A", 1);
  EXPECT_EQ(Dat().substr(Dat().size() - 17), "chkOption11-A=1\r\n");
  EXPECT_EQ(folder.EntryCount(), 1u);  // no temporary file left behind
}

TEST_F(AircraftProfiles, StoreIntoAMissingFileCreatesItWithOneLine) {
  SaveAircraftSelection("InstructorVolume-Cessna", 3);
  EXPECT_EQ(Dat(), "InstructorVolume-Cessna=3\r\n");
}

// An Aircraft.dat that cannot be read, though it could be written, is named in one box for a whole
// aircraft change, whose options then take their defaults as for an aircraft the file does not
// know. It is left as it is, what it holds being unknown: by the stores of that change, which
// say nothing more, and by an option box's store afterwards, which says that it did not save.
TEST_F(AircraftProfiles, AFileThatCannotBeReadIsNamedTheDefaultsAreUsedAndItIsLeftAsItIs) {
  namespace fs = std::filesystem;
  aircraft::ConnectAircraftHandlers();
  const std::string stored = "InstructorVolume-T=4\r\nMonitorEngines-T=1\r\n";
  WriteDat(stored);
  const std::string path = folder.Folder() + "Aircraft.dat";
  fs::permissions(path, fs::perms::owner_write);
  const std::string cannotRead = "Cannot read " + path + ": Permission denied\r\n\r\n";
  f().MonitorEngines.SetValue(1);
  f().InstructorVolume.SetListIndex(4);
  f().lblCurrentAircraft.SetCaption("T");
  {
    OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    f().AircraftChanged();
    EXPECT_EQ(f().FrameAircraft.Tag(), "");  // the change ran to its end
    EXPECT_EQ(f().InstructorVolume.ListIndex(), 2);
    EXPECT_FALSE(f().MonitorEngines.Checked());
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text,
              cannotRead + "The aircraft's stored options were not loaded: the defaults are used.");
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);

    capture.dialogs.shown.clear();
    f().chkWantnoGPWS.SetValue(1);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text, cannotRead + "The aircraft's option was not saved.");
  }
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_write);
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(Dat(), stored);
  EXPECT_EQ(folder.EntryCount(), 1u);  // no temporary file
}

// An Aircraft.dat the user may not write (another user's, say): the stored options are applied at
// an aircraft change without a write, as they are stored already. A click on an option box stores
// at once: a box names the file and says that the option was not saved, and the option stands
// for this run. An aircraft change that has options to store names the file once, however many
// fail. The file stays exactly as it was.
TEST_F(AircraftProfiles, AFileThatCannotBeWrittenIsNamedAtEachStoreAndLeftWhole) {
  namespace fs = std::filesystem;
  aircraft::ConnectAircraftHandlers();
  const std::string stored = "InstructorVolume-T=4\r\nMonitorEngines-T=1\r\nMonitorLights0-T=1\r\nchkOption6-T=0\r\n";
  WriteDat(stored);
  const std::string path = folder.Folder() + "Aircraft.dat";
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(path, readOnly);
  const std::string cannotWrite = "Cannot write " + path + ": Permission denied\r\n\r\n";
  f().chkBoeing(6).SetValue(1);  // no title yet: nothing stored
  f().lblCurrentAircraft.SetCaption("T");
  {
    OrdinaryUser user(folder.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    f().AircraftChanged();
    EXPECT_EQ(f().InstructorVolume.ListIndex(), 4);
    EXPECT_TRUE(f().MonitorEngines.Checked());
    EXPECT_TRUE(f().MonitorLights(0).Checked());
    EXPECT_FALSE(f().chkBoeing(6).Checked());
    EXPECT_TRUE(capture.dialogs.shown.empty());

    f().MonitorEngines.SetValue(0);
    EXPECT_FALSE(f().MonitorEngines.Checked());
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text, cannotWrite + "The aircraft's option was not saved.");
    EXPECT_EQ(capture.dialogs.shown[0].icon, platform::MsgIcon::Exclamation);

    // A new aircraft: the light checked for T is stored as 0 under its title, and so is the
    // option box a click checks meanwhile; one box for the change.
    capture.dialogs.shown.clear();
    f().chkBoeing(11).SetValue(1);
    capture.dialogs.shown.clear();
    f().lblCurrentAircraft.SetCaption("U");
    f().AircraftChanged();
    EXPECT_EQ(f().FrameAircraft.Tag(), "");  // the change ran to its end
    EXPECT_FALSE(f().MonitorLights(0).Checked());
    EXPECT_FALSE(f().chkBoeing(11).Checked());
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text, cannotWrite + "The aircraft's options were not saved.");
  }
  EXPECT_EQ(Dat(), stored);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, readOnly);
  EXPECT_EQ(folder.EntryCount(), 1u);  // no temporary file
  EXPECT_EQ(capture.terminator.ended, 0);
}

// A value stored already is not written again, whatever the case of its key or the line ends of
// the file: the file stays the very file it was.
TEST_F(AircraftProfiles, AValueStoredAlreadyIsNotWrittenAgain) {
  const char* const files[] = {"MonitorEngines-T=1\r\n", "x\nmonitorengines-t=1\nMonitorEngines-T=1", "MonitorEngines-T=1\r"};
  for (const char* file : files) {
    const std::string path = folder.Write("Aircraft.dat", file);
    const ino_t before = InodeOf(path);
    SaveAircraftSelection("MonitorEngines-T", 1);
    EXPECT_EQ(InodeOf(path), before) << file;
    EXPECT_EQ(Dat(), file);
  }
  // One line of the key with another value: every line gets the new one.
  WriteDat("MonitorEngines-T=1\r\nMonitorEngines-T=0\r\n");
  SaveAircraftSelection("MonitorEngines-T", 1);
  EXPECT_EQ(Dat(), "MonitorEngines-T=1\r\nMonitorEngines-T=1\r\n");
}

TEST_F(AircraftProfiles, OptionHandlersStoreUnderTheShownTitleOnly) {
  aircraft::ConnectAircraftHandlers();
  for (const char* title : {"", "  ", "N/A"}) {
    f().lblCurrentAircraft.SetCaption(title);
    f().chkBoeing(11).SetValue(1 - f().chkBoeing(11).Value());
    EXPECT_FALSE(folder.Exists("Aircraft.dat")) << title;
  }
  f().lblCurrentAircraft.SetCaption(" Cessna ");
  f().MonitorLights(4).SetValue(1);
  f().chkBoeing(11).SetValue(2);  // grayed counts as not checked
  f().chkWantnoGPWS.SetValue(1);
  EXPECT_EQ(Dat(), "MonitorLights4- Cessna =1\r\nchkOption11- Cessna =0\r\nInstructorGPWS- Cessna =1\r\n");
}

TEST_F(AircraftProfiles, NewAircraftTakesTheDefaultsAndStoresWhatChanged) {
  aircraft::ConnectAircraftHandlers();
  f().MonitorEngines.SetValue(1);
  f().chkBoeing(6).SetValue(1);
  f().InstructorVolume.SetListIndex(4);
  f().lblCurrentAircraft.SetCaption("Cessna 152");
  f().AircraftChanged();
  EXPECT_EQ(f().InstructorVolume.ListIndex(), 2);
  EXPECT_FALSE(f().MonitorEngines.Checked());
  EXPECT_FALSE(f().chkBoeing(6).Checked());
  EXPECT_EQ(Dat(), "MonitorEngines-Cessna 152=0\r\nchkOption6-Cessna 152=0\r\n");
  EXPECT_EQ(f().FrameAircraft.Tag(), "");
}

TEST_F(AircraftProfiles, StoredOptionsAreApplied) {
  aircraft::ConnectAircraftHandlers();
  WriteDat("InstructorVolume-T=7\r\nMonitorLights2-T=1\r\nchkOption0-T=2\r\nchkOption1-t=1.4\r\nchkOption11-T=40000\r\n"
           "InstructorGPWS-T=1\r\nMonitorEngines-T=0.5\r\n");
  f().chkBoeing(11).SetValue(1);
  f().lblCurrentAircraft.SetCaption("T");
  f().AircraftChanged();
  EXPECT_EQ(f().InstructorVolume.ListIndex(), 2);
  EXPECT_TRUE(f().MonitorLights(2).Checked());
  EXPECT_FALSE(f().chkBoeing(0).Checked());
  EXPECT_TRUE(f().chkBoeing(1).Checked());
  EXPECT_FALSE(f().chkBoeing(11).Checked());  // 40000 is not valid: unchecked, and stored as such
  EXPECT_TRUE(f().chkWantnoGPWS.Checked());
  EXPECT_FALSE(f().MonitorEngines.Checked());
  EXPECT_NE(Dat().find("chkOption11-T=0\r\n"), std::string::npos);
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

TEST_F(AircraftProfiles, CaptionsWithoutSoundStaySilentAfterTheStoredVolume) {
  f().InstructorVolume.OnClick.Connect([this] { instructor.SetInstructorVolume(f().InstructorVolume.ListIndex()); });
  WriteDat("InstructorVolume-T=3\r\n");
  f().lblCurrentAircraft.SetCaption("T");
  f().chkCaptions.SetValue(1);
  f().chkDisableSound.SetValue(1);
  aircraft::AircraftChanged();
  EXPECT_EQ(instructor.volumes, (std::vector<Integer>{3, -999}));

  f().chkCaptions.SetValue(0);
  WriteDat("InstructorVolume-T=1\r\n");
  aircraft::AircraftChanged();
  EXPECT_EQ(instructor.volumes, (std::vector<Integer>{3, -999, 1}));
}

// Which file each stored data source loads, with the user, published and cfg files present or not.
TEST_F(AircraftProfiles, StoredSourceDecidesTheFileAndFallsBackToWhatExists) {
  struct Case {
    const char* stored;  // nullptr: no entry
    bool user, published, cfg;
    const char* loaded;  // "avu", "avr", "cfg" or "" for none
  };
  const Case cases[] = {
      {"2", true, true, true, "avu"},       {"2", false, true, true, "avr"},  {"2", false, false, true, "cfg"},
      {"1", true, true, true, "avr"},       {"1", true, false, true, "cfg"},  {"0", true, true, true, "cfg"},
      {"0", true, true, false, "avr"},      {nullptr, true, true, true, "avr"}, {nullptr, true, false, true, "cfg"},
      {"x", false, true, true, "avr"},      {"40000", true, false, true, "cfg"}, {"2", false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "missing") + " " + std::to_string(c.user) +
                 std::to_string(c.published) + std::to_string(c.cfg));
    FreshAircraft("c172", "C172");
    WriteDat(c.stored ? std::string("C172=") + c.stored + "\r\n" : "");
    if (c.user) WriteUser("c172", "[reference speeds]\r\nIASStallCruise=41\r\n");
    if (c.published) WritePublished("c172", "[reference speeds]\r\nIASStallCruise=42\r\nIASStallLanding=33\r\n");
    if (c.cfg) WriteCfg("c172", "[reference speeds]\r\nflaps_up_stall_speed=43\r\n");
    aircraft::AircraftChanged();

    const std::string loaded = c.loaded;
    const std::string caption = f().lblCurrentFSAircraft.Caption();
    EXPECT_EQ(caption.empty() ? "" : caption.substr(caption.size() - 3), loaded);
    EXPECT_EQ(f().optUserData.Value(), loaded == "avu");
    EXPECT_EQ(f().optAviandraData.Value(), loaded == "avr");
    EXPECT_EQ(f().optFSData.Value(), loaded == "cfg");
    EXPECT_EQ(f().lblCurrentFSAircraft.Tag(), loaded.empty() ? "X" : "");
    const char* stall = loaded == "avu" ? "41" : loaded == "avr" ? "42" : loaded == "cfg" ? "43" : "88888";
    EXPECT_EQ(f().txtIASStallCruise.Text(), stall);
    // With 0 stored, the published figures survive where aircraft.cfg has no key.
    if (c.stored && std::string(c.stored) == "0" && c.published) {
      EXPECT_EQ(CurrentAircraftFigures.IASStallLanding, 33);
    }
    // The data source itself is read, never stored.
    EXPECT_EQ(Dat(), c.stored ? std::string("C172=") + c.stored + "\r\n" : "");
  }
}

// The user's data file that cannot be read is named in a box and passed over as a missing one:
// the published figures are loaded in its place.
TEST_F(AircraftProfiles, AUserDataFileThatCannotBeReadIsNamedAndThePublishedOneLoads) {
  FreshAircraft("c172", "C172");
  WriteDat("C172=2\r\n");
  const std::string user = WriteUser("c172", "[reference speeds]\r\nIASStallCruise=41\r\n");
  WritePublished("c172", "[reference speeds]\r\nIASStallCruise=42\r\n");
  std::filesystem::permissions(user, std::filesystem::perms::none);
  OrdinaryUser ordinary(folder.Root());
  if (!ordinary.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
  aircraft::AircraftChanged();
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_EQ(capture.dialogs.shown[0].text,
            "Cannot read " + user + ": Permission denied\r\n\r\nThe aircraft's figures were not loaded from it.");
  EXPECT_TRUE(f().optAviandraData.Value());
  EXPECT_EQ(f().txtIASStallCruise.Text(), "42");
  EXPECT_EQ(Dat(), "C172=2\r\n");
}

TEST_F(AircraftProfiles, NoLoadKeepsThePageAndTheOptions) {
  LinkFSX("c172");
  f().optAviandraData.SetValue(true);
  f().txtIASStallCruise.SetText("47");
  f().lblCurrentAircraft.SetCaption("C172");
  aircraft::AircraftChanged();
  EXPECT_TRUE(f().optAviandraData.Value());
  EXPECT_EQ(f().txtIASStallCruise.Text(), "47");
  EXPECT_EQ(CurrentAircraftFigures.IASStallCruise, 47);
  EXPECT_EQ(instructor.cfgReads, 2);  // the published file, then aircraft.cfg
}

// No data file and no figures in aircraft.cfg: the speed checks have nothing to judge by, and the
// window's line says so, without a box, until an aircraft with figures is loaded.
TEST_F(AircraftProfiles, AnAircraftWithoutFiguresIsToldOnTheWindowLineUntilFiguresCome) {
  const std::string silent = "No performance data for Mystery Jet: speed checks are off";
  struct Step {
    const char* published;  // the published data file, nullptr for none
    const char* cfg;        // aircraft.cfg, nullptr for none
    const char* line;       // what the line says, "" hidden
  };
  const Step steps[] = {
      {nullptr, nullptr, silent.c_str()},
      {nullptr, "[flaps.0]\r\nflaps-position.1=10\r\n", silent.c_str()},
      {nullptr, "[reference speeds]\r\nflaps_up_stall_speed=48\r\n", ""},
      {"[reference speeds]\r\nIASStallLanding=40\r\n", nullptr, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.published ? step.published : "-") + " / " + (step.cfg ? step.cfg : "-"));
    FreshAircraft("mystery", "Mystery Jet ");
    if (step.published) WritePublished("mystery", step.published);
    if (step.cfg) WriteCfg("mystery", step.cfg);
    aircraft::AircraftChanged();
    EXPECT_EQ(f().lblPerformanceData.Caption(), step.line);
    EXPECT_EQ(f().lblPerformanceData.Visible(), *step.line != '\0');
  }
  // In one window: the line stays through a second load without figures, and goes once a data
  // file with them is there.
  FreshAircraft("mystery", "Mystery Jet");
  aircraft::AircraftChanged();
  aircraft::AircraftChanged();
  EXPECT_EQ(f().lblPerformanceData.Caption(), silent);
  WritePublished("mystery", "[reference speeds]\r\nIASStallCruise=50\r\n");
  aircraft::AircraftChanged();
  EXPECT_EQ(f().lblPerformanceData.Caption(), "");
  EXPECT_FALSE(f().lblPerformanceData.Visible());
  EXPECT_TRUE(capture.dialogs.shown.empty());
}

}  // namespace
}  // namespace vantorra::testsupport
