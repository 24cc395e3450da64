#pragma once
// The program state a monitored poll reads and leaves behind, cleared for a test: the snapshot
// slots, the raw blocks, the poll counts and what the connect worked out about the aircraft.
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
  GroundSpacing = {};
  HeavyAircraft = False;
  FsuipcBlock.fill(0);
  TcasBlock.fill(0);
}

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
