// The status labels of a monitored poll.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "simlink/status_labels.h"
#include "snapshot_fixture.h"
#include "support/fault_capture.h"

namespace vantorra {
namespace {

class StatusLabels : public testsupport::SnapshotTest {};

TEST_F(StatusLabels, ShowTheAircraftTheLinkAndTheClock) {
  SimSnapshot& now = Snapshots[0];
  now.AircraftTitle = "Stand-in Cessna 172";
  now.ZuluHour = 7;
  now.ZuluMinute = 3;
  now.ClockSecond = 9;
  now.Paused = True;  // the labels follow the simulator while it is paused too
  form.lblFSUIPCStatus.SetCaption("Failed Process - IPC timed out all retries");
  UpdateStats(now);
  EXPECT_EQ(form.lblCurrentAircraft.Caption(), "Stand-in Cessna 172");
  EXPECT_EQ(form.lblFSUIPCStatus.Caption(), "OK");
  EXPECT_EQ(form.lblClock.Caption(), "07:03:09");
}

TEST_F(StatusLabels, ClockText) {
  EXPECT_EQ(ClockLabelText(0, 0, 0), "00:00:00");
  EXPECT_EQ(ClockLabelText(23, 59, 59), "23:59:59");
  EXPECT_EQ(ClockLabelText(200, 5, 100), "200:05:100");
}

TEST_F(StatusLabels, FailureIsReportedUnderItsOwnName) {
  testsupport::FaultCapture capture;
  form::InstallForm(nullptr);  // no main window to show them on
  EXPECT_THROW(UpdateStats(SimSnapshot{}), ProgramEnded);
  ASSERT_EQ(capture.dialogs.shown.size(), 1u);
  EXPECT_NE(capture.dialogs.shown[0].text.find("Location: UpdateStats"), std::string::npos) << capture.dialogs.shown[0].text;
}

}  // namespace
}  // namespace vantorra
