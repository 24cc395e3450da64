#pragma once
// The instructor's tests: a main window installed, both snapshot slots empty with slot 0
// current, and the flight state as at start.
#include <gtest/gtest.h>

#include "flight/flight_state.h"
#include "form/main_form.h"
#include "simlink/snapshot_state.h"
#include "support/recording_seams.h"

namespace vantorra::testsupport {

class InstructorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form::InstallForm(&window);
    Snapshots = {};
    CurrentSlot = 0;
    PreviousSlot = 1;
    flight::ResetAtStart(flight::Flight());
  }
  void TearDown() override { form::InstallForm(nullptr); }

  form::MainForm window;
};

// The same, with the sound front ends recorded: Sounds() hands over the sound requests made since
// the last call (and forgets every event logged so far).
class InstructorSoundTest : public InstructorTest {
 protected:
  std::vector<std::string> Sounds() {
    auto out = log.Of("sound");
    log.Clear();
    return out;
  }

  SeamLog log;
  RecordingSound sound{log};
};

}  // namespace vantorra::testsupport
