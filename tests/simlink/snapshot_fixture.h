#pragma once
// The program state a monitored poll reads and leaves behind, cleared for a test: the snapshot
// slots, the raw blocks and the poll counts; and a heavy aircraft's weight for a snapshot.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_state.h"
#include "simlink/track_points.h"

namespace vantorra::testsupport {

inline void ResetSnapshotState() {
  Snapshots = {};
  CurrentSlot = 0;
  PreviousSlot = 1;
  ConnectPollCount = 0;
  TrackPointCount = 0;
  FsuipcBlock.fill(0);
  TcasBlock.fill(0);
}

// A zero-fuel weight that makes the aircraft heavy (above 100 x 256 lb), or none.
inline void SetHeavy(SimSnapshot& s, bool heavy = true) { s.ZeroFuelWeightHigh = heavy ? CCur(101) : Currency(); }

// A main window installed for the test, with the poll state cleared before and after.
class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&form);
    ResetSnapshotState();
  }
  void TearDown() override {
    ResetSnapshotState();
    form::InstallForm(nullptr);
  }

  form::MainForm form;
};

}  // namespace vantorra::testsupport
