#pragma once
// The poll's state cleared for a test, and a heavy aircraft's weight for a snapshot.
#include <gtest/gtest.h>

#include "form/main_form.h"
#include "simlink/poll_image.h"
#include "simlink/snapshot_state.h"
#include "support/program_state.h"

namespace vantorra::testsupport {

// A zero-fuel weight that makes the aircraft heavy (above 100 x 256 lb), or none.
inline void SetHeavy(SimSnapshot& s, bool heavy = true) { s.ZeroFuelWeightHigh = heavy ? CCur(101) : Currency(); }

// A main window installed for the test, with the program's state put back before and after.
class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&form);
    ResetProgramState();
  }
  void TearDown() override {
    ResetProgramState();
    form::InstallForm(nullptr);
  }

  form::MainForm form;
};

}  // namespace vantorra::testsupport
