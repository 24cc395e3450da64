// Files of the aircraft being flown that fail during a flight against the simulator stand-in, run
// as an ordinary user: Aircraft.dat that cannot be written when an option or the instructor's
// volume changes, and an aircraft.cfg that cannot be read. Each is named in a box, and the flight
// goes on being monitored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flight/flight_state.h"
#include "instructor/instructor.h"
#include "standin_program.h"
#include "support/file_inode.h"
#include "support/ordinary_user.h"

using namespace vantorra;

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

class FileFailuresInFlight : public testsupport::StandInProgram {
 protected:
  // Parked on the ground at Green Bay, engines running, in an aircraft whose folder lies in home.
  void StartTrainer() {
    Start("0 lat=44.30 lon=-89.00 alt=700 ground=700 hdg=270 ias=0 on_ground=1 zulu=14:05:00 engines=1 running_1=1 "
          "title=Trainer air_file=\"" + TrainerFolder() + "trainer.air\"\n");
    capture.dialogs.shown.clear();  // the first start's notice
  }
  std::string TrainerFolder() const { return home.Folder() + "fsx/SimObjects/Airplanes/Trainer/"; }

  // The flight is still monitored: the polls count on, the session open, the program not ended.
  void ExpectTheFlightGoesOn() {
    const Long before = flight::Flight().monitor.PollCount;
    Poll(20);
    EXPECT_EQ(flight::Flight().monitor.PollCount, before + 20);
    EXPECT_EQ(form->cmdConnect.Caption(), "Disconnect");
    EXPECT_EQ(capture.terminator.ended, 0);
  }
};

// Aircraft.dat, read-only: the stored volume and option are set at the first ready poll without a
// write, as they are stored already. An option clicked 15 s into the flight and the volume changed
// later are each named in a box; both stand for the flight, and the file stays as it was.
TEST_F(FileFailuresInFlight, AnAircraftDatThatCannotBeWrittenIsNamedAtEachChange) {
  const std::string stored = "InstructorVolume-Trainer=3\r\nMonitorEngines-Trainer=1\r\n";
  const std::string dat = home.Write("program/Aircraft.dat", stored);
  fs::permissions(dat, kReadOnly);
  const ino_t inode = testsupport::InodeOf(dat);
  StartTrainer();
  Poll(30);
  ASSERT_EQ(form->lblCurrentAircraft.Caption(), "Trainer");
  EXPECT_EQ(form->InstructorVolume.ListIndex(), 3);
  EXPECT_TRUE(form->MonitorEngines.Checked());
  EXPECT_EQ(testsupport::InodeOf(dat), inode);
  EXPECT_TRUE(capture.dialogs.shown.empty());

  {
    testsupport::OrdinaryUser user(home.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    form->MonitorEngines.SetValue(0);
    Poll(70);
    form->InstructorVolume.SetListIndex(1);
  }
  const std::string notSaved = "Cannot write " + dat + ": Permission denied\r\n\r\nThe aircraft's option was not saved.";
  ASSERT_EQ(capture.dialogs.shown.size(), 2u);
  EXPECT_EQ(capture.dialogs.shown[0].text, notSaved);
  EXPECT_EQ(capture.dialogs.shown[1].text, notSaved);
  EXPECT_FALSE(form->MonitorEngines.Checked());
  EXPECT_EQ(form->WaveEx(0).Amplification(), -5);  // "Quiet"
  ExpectTheFlightGoesOn();
  EXPECT_EQ(home.Read("program/Aircraft.dat"), stored);
  EXPECT_EQ(fs::status(dat).permissions() & fs::perms::all, kReadOnly);
}

// The aircraft's aircraft.cfg, unreadable: named in one box at each Connect, not at every poll;
// the aircraft's data are those of an aircraft without the file (the window's defaults here, no
// data file of the program's naming it), and the instructor keeps the figures it had.
TEST_F(FileFailuresInFlight, AnAircraftCfgThatCannotBeReadIsNamedOncePerConnect) {
  const std::string cfg = home.Write("fsx/SimObjects/Airplanes/Trainer/aircraft.cfg",
                                     "[fltsim.0]\r\ndescription=Maximum Range 500 nm\r\n"
                                     "[reference speeds]\r\nflaps_up_stall_speed=43\r\n");
  fs::permissions(cfg, fs::perms::none);
  instructor::ProgramInstructor().cfgFigures = {1, 2, 3};
  StartTrainer();
  {
    testsupport::OrdinaryUser user(home.Root());
    if (!user.Active()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
    Poll(20);
    ASSERT_EQ(capture.dialogs.shown.size(), 1u);
    EXPECT_EQ(capture.dialogs.shown[0].text, "Cannot read " + cfg +
                                                 ": Permission denied\r\n\r\nThe aircraft's data are taken as for an "
                                                 "aircraft without this file.");
    EXPECT_EQ(form->txtIASStallCruise.Text(), "88888");
    EXPECT_EQ(form->lblCurrentFSAircraft.Tag(), "X");
    EXPECT_EQ(instructor::ProgramInstructor().cfgFigures, (instructor::CfgFigures{1, 2, 3}));
    ExpectTheFlightGoesOn();

    form->cmdConnect.Click();
    form->cmdConnect.Click();
    ASSERT_EQ(form->cmdConnect.Caption(), "Disconnect");
    Poll(20);
  }
  ASSERT_EQ(capture.dialogs.shown.size(), 2u);
  EXPECT_EQ(capture.dialogs.shown[1].text, capture.dialogs.shown[0].text);
  ExpectTheFlightGoesOn();
}

}  // namespace
